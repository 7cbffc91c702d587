/*
 * Makes a finite set of cells look endless by comparing the content's height with valuePoint and
 * moving an end cell to the other side after each full step of movementLimit. Drag events set the
 * direction that both the switch and the snap depend on. Update stays idle until Init has run,
 * then handles the snap before the switch, so a snap's movement is seen in the same frame.
 * SetCellToFirstSibling reuses the same end-cell moves to bring a chosen cell to a position.
 */
#include "foundation/widgets/ScrollLoop.h"

#include <cmath>
#include <limits>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

using namespace lf;

namespace {
bool Approximately(float a, float b) {
    // The tolerance grows with the values but never falls below 1e-5: near 1000 they may differ by
    // just under 0.001.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
}  // namespace

ScrollLoop::ScrollLoop(const ScrollLoop& other)
    : Component(other),
      RunOnStart(other.RunOnStart),
      offestCellCount(other.offestCellCount),
      enableAdsorb(other.enableAdsorb),
      adsorbLimit(other.adsorbLimit),
      adsorbSpeed(other.adsorbSpeed) {}

void ScrollLoop::Start() {
    if (RunOnStart) Init();
}

float ScrollLoop::ContentY() const {
    return sContent ? sContent->LocalPosition().y : 0;
}

void ScrollLoop::Init() {
    if (!sRect) sRect = GetGameObject().GetComponent<ScrollRect>();
    if (!sContent && sRect) sContent = sRect->Content();
    if (sContent) {
        if (!sGrid) sGrid = sContent->GetGameObject().GetComponent<GridLayoutGroup>();
        if (!sSizeFitter) sSizeFitter = sContent->GetGameObject().GetComponent<ContentSizeFitter>();
    }
    if (sGrid) {
        childHeight = sGrid->CellSize().y;
        childSpacing = sGrid->Spacing().y;
    }
    movementLimit = childHeight + childSpacing;
    // With the content at 0, cells of 100, spacing 10 and a count of 1, the reference height
    // starts at 110.
    valuePoint = ContentY() + movementLimit * offestCellCount;
    if (RunOnStart) {
        StartCoroutine([](ScrollLoop* self) -> Routine {
            // The wait leaves the grid and size fitter in charge for the first second, so the
            // cells can be laid out before their positions are handled by hand.
            co_await WaitForSeconds{1};
            self->GetControl();
        }(this));
    } else {
        GetControl();
    }
    inited = true;
}

void ScrollLoop::GetControl() {
    if (sRect) sRect->SetMovementType(ScrollRect::MovementType::Unrestricted);
    // An enabled grid would put the cells back into its own layout and undo the moves made here.
    if (sGrid) sGrid->SetEnabled(false);
    if (sSizeFitter) sSizeFitter->SetVerticalFit(ContentSizeFitter::FitMode::Unconstrained);
}

void ScrollLoop::TakeDirection() {
    float vy = sRect ? sRect->Velocity().y : 0;
    // 1 means the content moves up, -1 down, and 0 at rest.
    lastMoveDir = Approximately(vy, 0) ? 0 : (vy > 0 ? 1 : -1);
}

void ScrollLoop::OnBeginDrag(PointerEventData&) {
    // Arms one snap per drag: CheckAdsorb clears needCheck as soon as it starts one.
    needCheck = inDrag = Draged = true;
    lastMoveDir = 0;
}

void ScrollLoop::OnDrag(PointerEventData&) {
    TakeDirection();
}

void ScrollLoop::OnEndDrag(PointerEventData&) {
    inDrag = false;
    TakeDirection();
}

void ScrollLoop::Update() {
    if (!inited) return;
    if (enableAdsorb && !inDrag) {
        if (adsorbing)
            AdsorbStep();
        else
            CheckAdsorb();
    }
    CheckSwitch();
}

void ScrollLoop::CheckAdsorb() {
    if (!needCheck || !sRect || !sContent) return;
    if (std::fabs(sRect->Velocity().y) >= adsorbLimit) return;
    // Update turns to AdsorbStep from the next frame. The target lies one movementLimit from
    // valuePoint in the direction of travel, which is also the distance at which CheckSwitch moves
    // a cell.
    adsorbing = true;
    needCheck = false;
    sRect->StopMovement();
    // Without a direction the previous target stays.
    if (lastMoveDir == -1)
        adsorbTarget = {sContent->LocalPosition().x, valuePoint - movementLimit, 0};
    else if (lastMoveDir == 1)
        adsorbTarget = {sContent->LocalPosition().x, valuePoint + movementLimit, 0};
}

void ScrollLoop::AdsorbStep() {
    if (inDrag) {
        adsorbing = false;
        return;
    }
    if (!sContent) return;
    Vector3 p = sContent->LocalPosition();
    float gap = adsorbTarget.y - p.y;
    if (std::fabs(gap) >= 0.5f) {
        // A gap of 20 closes by 7.5, 7.5 and 5 in successive frames; anything under 0.5 is set
        // exactly below.
        float step = std::min(std::fabs(gap), 7.5f);
        sContent->SetLocalPosition({p.x, p.y + (gap > 0 ? step : -step), p.z});
        return;
    }
    sContent->SetLocalPosition({p.x, adsorbTarget.y, p.z});
    // Without a direction CheckSwitch does nothing until a drag gives a new one.
    lastMoveDir = 0;
    adsorbing = false;
    if (!adsorbAc || !targetTr) return;
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    Vector3 mark = targetTr->GetTransform().Position();
    for (Transform* child : sContent->Children()) {
        // World positions are compared because the marker need not share the cells' parent, and
        // squared distances are enough to rank them.
        Vector3 c = child->Position();
        float d = (c.x - mark.x) * (c.x - mark.x) + (c.y - mark.y) * (c.y - mark.y) +
                  (c.z - mark.z) * (c.z - mark.z);
        if (d < best) {
            best = d;
            nearest = &child->GetGameObject();
        }
    }
    if (nearest) adsorbAc(nearest);
}

void ScrollLoop::FirstToLast() {
    int n = sContent->ChildCount();
    if (n < 2) return;
    Transform* first = sContent->GetChild(0);
    Transform* last = sContent->GetChild(n - 1);
    Vector3 p = first->LocalPosition();
    // The cell goes one step below the last and becomes the last sibling, so sibling order keeps
    // matching height order: a last cell at -330 and a step of 110 give -440.
    first->SetLocalPosition({p.x, last->LocalPosition().y - (childHeight + childSpacing), p.z});
    first->SetAsLastSibling();
}

void ScrollLoop::LastToFirst() {
    int n = sContent->ChildCount();
    if (n < 2) return;
    Transform* first = sContent->GetChild(0);
    Transform* last = sContent->GetChild(n - 1);
    Vector3 p = last->LocalPosition();
    last->SetLocalPosition({p.x, first->LocalPosition().y + (childHeight + childSpacing), p.z});
    last->SetAsFirstSibling();
}

void ScrollLoop::CheckSwitch() {
    if (lastMoveDir == 0 || !sContent || movementLimit <= 0) return;
    float y = ContentY();
    float gap = std::fabs(y - valuePoint);
    // The approximate test lets a content position that is a rounding error short of a full step
    // count as arrived.
    if (gap < movementLimit && !Approximately(gap, movementLimit)) return;
    if (y > valuePoint) {
        FirstToLast();
        // The reference moves by the same step as the cell: content at 225 against 110 with a step
        // of 110 switches once and leaves 220.
        valuePoint += movementLimit;
    } else {
        LastToFirst();
        valuePoint -= movementLimit;
    }
}

void ScrollLoop::SetCellToFirstSibling(int index, int to) {
    if (!sContent) return;
    // Stays -1 when no such cell exists, which makes Reposition return without moving anything.
    theIndex = -1;
    if (Transform* cell = sContent->Find("btnHero" + std::to_string(index)))
        theIndex = cell->GetSiblingIndex();
    toIndex = Draged ? to + 1 : to;
    Reposition();
}

void ScrollLoop::Reposition() {
    if (!enableAdsorb || !sContent || theIndex < 0) return;
    float step = childHeight + childSpacing;
    int up = theIndex - toIndex;
    int down = toIndex - theIndex;
    if (up > 0) {
        // The shift makes up for the rotation that follows, so the same slots stay filled. From
        // index 3 to 1 with a step of 110, each cell rises 220 and the first two go to the bottom,
        // leaving the wanted cell in the old slot 1.
        for (Transform* child : sContent->Children()) {
            Vector3 p = child->LocalPosition();
            child->SetLocalPosition({p.x, p.y + step * static_cast<float>(up), p.z});
        }
        for (int i = 0; i < up; ++i)
            FirstToLast();
    } else if (down > 0) {
        // The mirror case: from index 1 to 3 the cells sink 220 and the last two go to the top.
        for (Transform* child : sContent->Children()) {
            Vector3 p = child->LocalPosition();
            child->SetLocalPosition({p.x, p.y - step * static_cast<float>(down), p.z});
        }
        for (int i = 0; i < down; ++i)
            LastToFirst();
    }
}
