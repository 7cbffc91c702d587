/*
 * Keeps a strip's position and page index in step across tweened page changes, drag previews and
 * the spring back. SetPage and Move finish a running tween, run the action registered for the page
 * and start a tween whose completion renews tempRectPos, the rest position previews are measured
 * from. SetSkewing offsets the strip while no tween is counted in isMoving, and FixedUpdate
 * shrinks that offset once the direction is None again.
 */
#include "foundation/widgets/PageControl.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/log/LogHelper.h"

using namespace lf;

PageControl::PageControl(const PageControl& other)
    : Component(other),
      changeWidth(other.changeWidth),
      originalIndex(other.originalIndex),
      limitPercent(other.limitPercent),
      speed(other.speed) {}

Vector2 PageControl::StripPos() const {
    if (!rect) return {};
    Vector3 p = rect->LocalPosition();
    return {p.x, p.y};
}

void PageControl::SetStripPos(Vector2 p) {
    if (!rect) return;
    rect->SetLocalPosition({p.x, p.y, rect->LocalPosition().z});
}

std::pair<int, int> PageControl::GetPageMaxAndMinIndex() {
    childCount = rect ? rect->ChildCount() : 0;
    // Integer halving puts the extra page of an even count on the negative side: five children
    // give -2 to 2, four give -2 to 1.
    int half = childCount / 2;
    maxIndex = childCount % 2 == 0 ? half - 1 : half;
    minIndex = -half;
    return {minIndex, maxIndex};
}

void PageControl::SetOriginalStatus() {
    GetPageMaxAndMinIndex();
    if (!rect) return;
    // The start page is placed at the main panel's fixed page width.
    if (originalIndex != INT_MIN) SetStripPos({-720.0f * static_cast<float>(originalIndex), StripPos().y});
    // Child i stands for page minIndex + i, so with five pages of width 720 the first child sits
    // at -1440 and the third at 0.
    for (int i = 0; i < rect->ChildCount(); ++i) {
        Transform* child = rect->GetChild(i);
        Vector3 p = child->LocalPosition();
        child->SetLocalPosition({changeWidth * static_cast<float>(minIndex + i), p.y, 0});
    }
}

void PageControl::RunEntry(int page) {
    auto it = UIInits.find(page);
    if (it != UIInits.end() && it->second) it->second();
}

void PageControl::CompleteRunning() {
    if (isMoving > 0 && rect && Tweens::IsTweening(rect.Get())) Tweens::Complete(rect.Get());
}

void PageControl::SetPage(int target) {
    if (target == INT_MIN) target = minIndex;
    CompleteRunning();
    // Set after CompleteRunning, so a completion handler fired there cannot leave the count
    // lowered for the new tween.
    isMoving = 1;
    RunEntry(target);
    if (!rect) return;
    // The tween can outlive this component, so the handler holds a Ref and tests it before
    // touching any field.
    Ref<PageControl> self(this);
    Tweens::LocalMoveX(rect.Get(), -changeWidth * static_cast<float>(target), 0.35f)
        .OnComplete([self, target] {
            if (!self) return;
            self->isMoving -= 1;
            self->tempRectPos = self->StripPos();
            // The index changes only on arrival here, whereas Move changes it at once so that
            // quick repeated moves count on from the new page.
            self->currIndex = target;
        });
}

bool PageControl::Move(Dir dir) {
    if (dir == Dir::None) return true;
    if (dir == Dir::Right && currIndex <= minIndex) {
        SetSkewing(Dir::None, 0);
        LogHelper::Log("最左了");
        return false;
    }
    if (dir == Dir::Left && currIndex >= maxIndex) {
        SetSkewing(Dir::None, 0);
        LogHelper::Log("最右了");
        return false;
    }
    int next = dir == Dir::Right ? currIndex - 1 : currIndex + 1;
    RunEntry(next);
    CompleteRunning();
    isMoving = 1;
    currIndex = next;
    if (rect) {
        Ref<PageControl> self(this);
        Tweens::LocalMoveX(rect.Get(), -changeWidth * static_cast<float>(next), 0.35f).OnComplete([self] {
            if (!self) return;
            self->isMoving -= 1;
            self->tempRectPos = self->StripPos();
        });
    }
    return true;
}

void PageControl::SetSkewing(Dir dir, float fraction) {
    if (isMoving > 0) return;
    if (dir == Dir::None) {
        lastD = Dir::None;
        return;
    }
    // With limitPercent 0.7 and a width of 720, the strip strays at most 504 units from its rest
    // position.
    float p = std::min(limitPercent, fraction);
    Vector2 offset{p * changeWidth, 0};
    SetStripPos(dir == Dir::Right ? tempRectPos + offset : tempRectPos - offset);
    skePercent = p;
    lastD = dir;
}

void PageControl::FixedUpdate() {
    if (lastD != Dir::None || skePercent <= 0) return;
    skePercent = std::max(0.0f, skePercent - Time::FixedDeltaTime * speed);
    float x = StripPos().x;
    if (x == tempRectPos.x) return;
    // The direction is already cleared by now, so the side is read from where the strip stands. At
    // speed 0.7 an offset of 0.7 pages takes about a second to vanish.
    float side = x > tempRectPos.x ? 1.0f : -1.0f;
    SetStripPos({tempRectPos.x + side * skePercent * changeWidth, StripPos().y});
}
