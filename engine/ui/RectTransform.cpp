/*
 * Turns anchors, pivot, size delta and anchored position into a size and a local position under
 * the parent, and tells the canvas update what changed. Setters that can change a size raise one
 * shared count, which makes every kept size out of date; sizes are worked out again when next
 * read. Placing writes the local position and remembers it, so a later difference shows a move
 * made from outside. Changes leave marks on the element and a trail on its ancestors, which
 * LayoutRebuilder follows down and clears. The lists of components are kept too, and tied to the
 * object's components version.
 */
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace lf {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

struct Marks {
    // While set, changes and moves leave no marks. The rebuilder sets it during its run, so that
    // the layouts' own writes do not ask for another run.
    bool held = false;
};

Marks& M() {
    return ModuleState<Marks>();
}

// The count of changes that may have changed a size. Never put back, not even by a reset: a count once
// handed out must not come again for a kept size.
uint64_t& SizeChanges() {
    static uint64_t changes = 1;
    return changes;
}

}  // namespace

// The kept component lists are not taken over, as they point to the other object's components.
RectTransform::RectTransform(const RectTransform& other, int) : Transform(other) {
    anchorMin_ = other.anchorMin_, anchorMax_ = other.anchorMax_, pivot_ = other.pivot_;
    sizeDelta_ = other.sizeDelta_, anchoredPosition_ = other.anchoredPosition_;
    placedLocal_ = other.placedLocal_, driven_ = other.driven_, drivenSize_ = other.drivenSize_;
    noticesMoves_ = true;
}

void RectTransform::SetMarksHeld(bool held) {
    M().held = held;
}

void RectTransform::MarkLayoutDirty() {
    if (M().held) return;
    layoutDirty_ = true;
    MarkParents();
}

void RectTransform::MarkParents() {
    for (Transform* t = Parent(); t; t = t->Parent()) {
        RectTransform* rt = t->AsRectTransform();
        // An ancestor already flagged has its own ancestors flagged too, so the climb can stop
        // there; this holds only while flags are cleared from the top down.
        if (!rt || rt->dirtyBelow_) break;
        rt->dirtyBelow_ = true;
    }
}

void MarkLayoutOf(const Component& component) {
    // A setter may run before the component has an object; there is nothing to mark then.
    if (!component.HasGameObject()) return;
    if (RectTransform* rt = component.GetTransform().AsRectTransform()) rt->MarkLayoutDirty();
}

void RectTransform::Moved() {
    // Place writes the local position itself, and that write must not count as a move from
    // outside.
    if (placing_ || M().held) return;
    movedMark_ = true;
    MarkParents();
}

Vector2 RectTransform::ParentSize() const {
    // A driven rectangle takes its size from outside, so its parent plays no part.
    if (driven_) return {};
    if (auto* parent = (Parent() ? Parent()->AsRectTransform() : nullptr)) return parent->Size();
    return {};
}

namespace {

// Which of the layout's kinds a component's class is, learnt once per class. A dynamic cast searches the
// class's bases (a failed one all of them), and every element made in a battle (a floating number, a
// health bar) reads its components once: the casts are then made only for the kinds the class is.
enum LayoutKind : uint8_t { kSizes = 1, kFitter = 2, kGroup = 4, kElement = 8 };

uint8_t LayoutKindsOf(Component& c) {
    // Keyed by the class's type information; a class known twice (one per loaded library) only learns
    // the same answer twice.
    static std::unordered_map<const std::type_info*, uint8_t> known;
    // On a reference to a polymorphic object, typeid gives its actual class, not Component.
    const std::type_info* type = &typeid(c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    const uint8_t kinds = (dynamic_cast<const ILayoutElement*>(&c) ? kSizes : 0) |
                          (dynamic_cast<ContentSizeFitter*>(&c) ? kFitter : 0) |
                          (dynamic_cast<LayoutGroup*>(&c) ? kGroup : 0) |
                          (dynamic_cast<LayoutElement*>(&c) ? kElement : 0);
    known.emplace(type, kinds);
    return kinds;
}

}  // namespace

// Disabled components are listed as well, since enabling one need not change the components
// version; users of the lists check Alive and Enabled themselves. A disabled layout group
// therefore still counts in hasLayout_.
void RectTransform::ReadLayoutComponentsNow() const {
    const GameObject& go = GetGameObject();
    layoutReadFrom_ = &go;
    layoutReadVersion_ = go.ComponentsVersion();
    hasLayout_ = false;
    hasLayoutElement_ = false;
    layoutSources_.clear();
    layoutElements_.clear();
    fitters_.clear();
    groups_.clear();
    for (const auto& c : go.Components()) {
        const uint8_t kinds = LayoutKindsOf(*c);
        if (kinds == 0) continue;
        if (kinds & kSizes)
            layoutSources_.emplace_back(c.get(), dynamic_cast<const ILayoutElement*>(c.get()));
        if (kinds & kFitter) fitters_.push_back(dynamic_cast<ContentSizeFitter*>(c.get()));
        if (kinds & kGroup) groups_.push_back(dynamic_cast<LayoutGroup*>(c.get()));
        if (kinds & kElement) layoutElements_.push_back(dynamic_cast<LayoutElement*>(c.get()));
    }
    hasLayout_ = !fitters_.empty() || !groups_.empty();
    hasLayoutElement_ = !layoutElements_.empty();
}

void RectTransform::ReadParts(const GameObject& go, CanvasParts& out) {
    out = {};
    for (const auto& c : go.Components()) {
        Component* component = c.get();
        // The tests are independent, so a component that is of two kinds goes into both lists.
        if (auto* x = dynamic_cast<Canvas*>(component)) out.canvases.push_back(x);
        if (auto* x = dynamic_cast<CanvasGroup*>(component)) out.groups.push_back(x);
        if (auto* x = dynamic_cast<Mask*>(component)) out.masks.push_back(x);
        if (auto* x = dynamic_cast<RectMask2D*>(component)) out.rectMasks.push_back(x);
        if (auto* x = dynamic_cast<Graphic*>(component)) out.graphics.push_back(x);
    }
}

const RectTransform::CanvasParts& RectTransform::Parts() const {
    const GameObject& go = GetGameObject();
    // The object is compared along with its version, since two objects can have equal versions.
    // The returned reference is refilled in place by the first call after a change, so do not hold
    // it across one.
    if (partsReadFrom_ != &go || partsReadVersion_ != go.ComponentsVersion()) {
        partsReadFrom_ = &go;
        partsReadVersion_ = go.ComponentsVersion();
        ReadParts(go, parts_);
    }
    return parts_;
}

bool RectTransform::HasLayoutComponents() const {
    ReadLayoutComponents();
    return hasLayout_;
}

const std::vector<std::pair<const Component*, const ILayoutElement*>>& RectTransform::LayoutSources() const {
    ReadLayoutComponents();
    return layoutSources_;
}

const std::vector<LayoutElement*>& RectTransform::LayoutElements() const {
    ReadLayoutComponents();
    return layoutElements_;
}

const std::vector<ContentSizeFitter*>& RectTransform::Fitters() const {
    ReadLayoutComponents();
    return fitters_;
}

const std::vector<LayoutGroup*>& RectTransform::Groups() const {
    ReadLayoutComponents();
    return groups_;
}

bool RectTransform::HasLayoutElement() const {
    ReadLayoutComponents();
    return hasLayoutElement_;
}

void RectTransform::SizesChanged() {
    // One count serves all rectangles because a size can depend on every ancestor's; this avoids a
    // walk down to the children.
    ++SizeChanges();
}

Vector2 RectTransform::KeptSize() const {
    if (keptAt_ != SizeChanges()) {
        // With a parent 200 wide, anchors 0 to 1 and a size delta of -20 give 180. With both
        // anchors equal the parent's share is 0 and the size delta is the size itself.
        keptSize_ = driven_ ? drivenSize_ : Mul(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
        keptAt_ = SizeChanges();
    }
    return keptSize_;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = KeptSize();
    // The rectangle is measured from the pivot: 100 wide with pivot 0.25, it starts at x = -25.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    if (driven_) return {};
    auto* parent = (Parent() ? Parent()->AsRectTransform() : nullptr);
    if (!parent) return {};
    Rect pr = parent->GetRect();
    Vector2 ps{pr.width, pr.height};
    // The pivot picks a point between the two anchors. In a parent 200 wide with pivot 0.5,
    // anchors 0 and 0.5 and an own pivot of 0.5 give 0.25, so x = -100 + 50 = -50.
    Vector2 at{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
               anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return Vector2{pr.x, pr.y} + Mul(ps, at);
}

// If it was placed at local x 10 with anchored x 40 and something then set local x to 15, this
// returns 45.
Vector2 RectTransform::AnchoredPosition() const {
    // An outside move of the local position counts as a move of the anchored position.
    return anchoredPosition_ + (LocalPosition().XY() - placedLocal_);
}

void RectTransform::Refresh() {
    // A driven rectangle is left where it is; its present position becomes the one that later
    // moves are measured from.
    if (driven_) {
        placedLocal_ = LocalPosition().XY();
        return;
    }
    // The outside move must be taken in before Place, which overwrites both positions it is worked
    // out from.
    anchoredPosition_ = AnchoredPosition();
    Place();
}

void RectTransform::Place() {
    Vector2 local = AnchorReference() + anchoredPosition_;
    placing_ = true;
    SetLocalPosition({local.x, local.y, LocalPosition().z});
    placing_ = false;
    placedLocal_ = local;
}

// An outside move not yet taken in is dropped here, as the place comes from v alone. A driven
// rectangle only stores the value.
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v != anchoredPosition_) MarkLayoutDirty();
    anchoredPosition_ = v;
    if (!driven_) Place();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Taking in an outside move first keeps it through the placing below. The anchored position
    // itself stays, so the element moves along with its anchors.
    anchoredPosition_ = AnchoredPosition();
    if (v != anchorMin_) {
        // The count may go up before the field is written only because nothing reads a size in
        // between; a read here would keep the old size under the new count.
        SizesChanged();
        MarkLayoutDirty();
    }
    anchorMin_ = v;
    Place();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchoredPosition_ = AnchoredPosition();
    if (v != anchorMax_) {
        SizesChanged();
        MarkLayoutDirty();
    }
    anchorMax_ = v;
    Place();
}

// Setting both anchors together marks and places once, with no placing from a half-changed pair.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchoredPosition_ = AnchoredPosition();
    if (min != anchorMin_ || max != anchorMax_) {
        SizesChanged();
        MarkLayoutDirty();
    }
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
}

void RectTransform::SetPivot(Vector2 v) {
    anchoredPosition_ = AnchoredPosition();
    // The size does not depend on the pivot, so kept sizes stay valid. The mark is still needed,
    // because the corner that children are placed from moves with the pivot.
    if (v != pivot_) MarkLayoutDirty();
    pivot_ = v;
    Place();
}

// No placing is needed: the element's own position depends on its parent and anchors, not on its
// size, so it grows around its pivot.
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v != sizeDelta_) {
        SizesChanged();
        MarkLayoutDirty();
    }
    sizeDelta_ = v;
}

Vector2 RectTransform::OffsetMin() const {
    // This is the lower left corner measured from the minimum anchor. With size delta 100, pivot
    // 0.5 and anchored position 20 it is -30, and OffsetMax is 70.
    return AnchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta_, Vector2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The change must be read before the size delta is touched. Moving the minimum from -30 to -10
    // makes the size delta 80 and the anchored position 30, so the maximum stays at 70.
    Vector2 change = v - OffsetMin();
    SizesChanged();
    MarkLayoutDirty();
    sizeDelta_ -= change;
    SetAnchoredPosition(AnchoredPosition() + Mul(change, Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - OffsetMax();
    SizesChanged();
    MarkLayoutDirty();
    sizeDelta_ += change;
    // The pivot's share of the change goes into the position, which holds the minimum corner
    // still: raising the maximum from 70 to 90 gives size delta 120 and position 30, and the
    // minimum remains -30.
    SetAnchoredPosition(AnchoredPosition() + Mul(change, pivot_));
}

void RectTransform::Stretch() {
    SizesChanged();
    MarkLayoutDirty();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
}

// The size delta makes up the difference to the anchors' span: for 150 in a parent 200 wide with
// anchors 0 to 1 it becomes -50. The pivot stays in place.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parent = ParentSize();
    SizesChanged();
    MarkLayoutDirty();
    if (axis == Axis::Horizontal)
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;
    Vector2 pos = AnchoredPosition();
    SizesChanged();
    MarkLayoutDirty();
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = far ? 1.0f : 0.0f;
        sizeDelta_.x = size;
        // The position is that of the pivot, measured from the chosen edge. Inset 10, size 50 and
        // pivot 0.5 give 35 from the left edge and -35 from the right one. The other axis keeps
        // its anchors, size and position.
        pos.x = far ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = far ? 1.0f : 0.0f;
        sizeDelta_.y = size;
        pos.y = far ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    SetAnchoredPosition(pos);
}

void RectTransform::SetAlongAxisFromCorner(int axis, float pos, float size) {
    // A move from outside is taken in first, as SetAnchors takes it.
    const Vector2 before = AnchoredPosition();
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, p = before;
    if (axis == 0) {
        amin.x = amax.x = 0;
        // A negative size keeps the size delta, which is the whole size now that the two anchors
        // coincide.
        if (size >= 0) sd.x = size;
        p.x = pos + sd.x * pivot_.x;
    } else {
        amin.y = amax.y = 1;
        if (size >= 0) sd.y = size;
        // Layouts count down from the top while y points up, hence the minus: pos 10, size 40 and
        // pivot 0.5 give -10 - 20 = -30.
        p.y = -pos - sd.y * (1 - pivot_.y);
    }
    // A change of position alone leaves kept sizes valid, so it only marks.
    if (amin != anchorMin_ || amax != anchorMax_ || sd != sizeDelta_) SizesChanged();
    if (amin != anchorMin_ || amax != anchorMax_ || sd != sizeDelta_ || p != before) MarkLayoutDirty();
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    // A canvas's root stays where its new anchors put it (SetAnchoredPosition does not place it).
    anchoredPosition_ = driven_ ? before : p;
    Place();
    // This matters for a driven rectangle, whose new position is stored only after the placing;
    // otherwise it writes the same value again.
    anchoredPosition_ = p;
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = GetRect();
    // Clockwise from the bottom left, with y up.
    out[0] = {r.XMin(), r.YMin(), 0};
    out[1] = {r.XMin(), r.YMax(), 0};
    out[2] = {r.XMax(), r.YMax(), 0};
    out[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i)
        out[i] = TransformPoint(out[i]);
}

void RectTransform::SetDrivenSize(bool driven, Vector2 size) {
    if (driven != driven_ || size != drivenSize_) {
        SizesChanged();
        MarkLayoutDirty();
    }
    driven_ = driven;
    drivenSize_ = size;
    // Moves made before the size was driven are not counted as moves from outside.
    if (driven) placedLocal_ = LocalPosition().XY();
}

}  // namespace lf
