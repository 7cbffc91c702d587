/*
 * Steps a skeleton's animation and draws it as one quad within its interface rectangle. Awake
 * builds the core's state once, Update advances it by scaled or unscaled time, and Populate fits
 * the picture, mirrors the quad and adds one item to the draw list.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace lf {

// The copied core starts without an animation state; Awake or Initialize must build it.
SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Graphic(other), unscaledTime(other.unscaledTime), grey(other.grey), core_(other.core_) {}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (core_.Valid() && !overwrite) return;
    core_.Initialize();
}

void SkeletonGraphic::Awake() {
    Initialize(false);
}

void SkeletonGraphic::Populate(const GraphicDrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (!rt || !context.canvas || !core_.data) return;
    DrawItem item = BaseItem(context, DrawItem::Kind::Sprite);
    item.color = item.color * core_.color;
    // Tested after both colours are multiplied, so either one can hide the figure.
    if (item.color.a <= 0) return;
    Rect rect = rt->GetRect();
    // A picture keeps its proportions inside the rectangle, centred across and standing on its bottom.
    if (const Sprite* picture = core_.data->picture.get();
        picture && picture->size.x > 0 && picture->size.y > 0) {
        // A 100 by 200 picture in a 300 by 200 rectangle scales by 1, and the 200 units left over
        // put 100 on each side.
        const float scale = std::min(rect.width / picture->size.x, rect.height / picture->size.y);
        const float width = picture->size.x * scale, height = picture->size.y * scale;
        rect = {rect.x + (rect.width - width) / 2, rect.y, width, height};
    }
    item.quad = QuadOf(rect, *context.canvas);
    // Swapping each horizontal pair of corners mirrors the picture while the covered area stays
    // the same.
    if (core_.FlipX()) {
        std::swap(item.quad.corners[0], item.quad.corners[1]);
        std::swap(item.quad.corners[2], item.quad.corners[3]);
    }
    item.sprite = core_.data->picture;
    item.label = core_.Label();
    item.grey = grey;
    context.list->Add(std::move(item));
}

void SkeletonGraphic::Update() {
    core_.Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace lf
