/*
 * Steps a skeleton's animation on game time and draws it as one flat quad in world space. Awake
 * builds the core's animation state if there is none, Update advances it, and Submit puts the
 * core's picture, colour, mirroring and label into one draw item. Drawing needs only the data
 * asset, while stepping does nothing until the state exists.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace lf {

// The copied core carries settings but no animation state, so the copy needs its own Awake or
// Initialize before it can animate.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other),
      Drawable(other),
      figureSize(other.figureSize),
      sortingLayer(other.sortingLayer),
      sortingOrder(other.sortingOrder),
      core_(other.core_) {}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (core_.Valid() && !overwrite) return;
    core_.Initialize();
}

void SkeletonAnimation::Awake() {
    Initialize(false);
}

void SkeletonAnimation::Update() {
    core_.Update(Time::DeltaTime());
}

void SkeletonAnimation::OnEnable() {
    RenderSystem::Register(this);
}
void SkeletonAnimation::OnDisable() {
    RenderSystem::Unregister(this);
}

void SkeletonAnimation::Submit(DrawList& list, const View& view) {
    if (!core_.data) return;
    const Transform& t = GetTransform();
    // A picture keeps its proportions: as wide or as tall as the figure allows, standing on its base.
    Vector2 box = figureSize;
    if (const Sprite* picture = core_.data->picture.get();
        picture && picture->size.x > 0 && picture->size.y > 0) {
        // The smaller ratio fits both ways: a 200 by 100 picture in a 1 by 1.5 figure scales by
        // 0.005 to 1 by 0.5.
        const float scale = std::min(figureSize.x / picture->size.x, figureSize.y / picture->size.y);
        box = {picture->size.x * scale, picture->size.y * scale};
    }
    float half = box.x / 2;
    // Swapping the signs of the two x values mirrors the quad about the object's position.
    float left = core_.FlipX() ? half : -half, right = -left;
    Vector3 corners[4] = {{left, box.y, 0}, {right, box.y, 0}, {right, 0, 0}, {left, 0, 0}};
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.layer = SortingLayer::ValueOf(sortingLayer);
    item.order = sortingOrder;
    for (int i = 0; i < 4; ++i)
        item.quad.corners[i] = view.WorldToScreen(t.TransformPoint(corners[i]).XY());
    item.color = core_.color;
    item.sprite = core_.data->picture;
    item.label = core_.Label();
    list.Add(std::move(item));
}

}  // namespace lf
