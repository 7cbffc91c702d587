#include "engine/skeleton/SkeletonGraphic.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace lf {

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
    if (item.color.a <= 0) return;
    item.quad = QuadOf(rt->GetRect(), *context.canvas);
    if (core_.FlipX()) {
        std::swap(item.quad.corners[0], item.quad.corners[1]);
        std::swap(item.quad.corners[2], item.quad.corners[3]);
    }
    item.label = core_.Label();
    item.grey = grey;
    context.list->Add(std::move(item));
}

void SkeletonGraphic::Update() {
    core_.Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace lf
