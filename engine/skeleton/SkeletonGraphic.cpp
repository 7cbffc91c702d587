#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace lf {

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other)
    : Component(other), unscaledTime(other.unscaledTime), grey(other.grey) {
    core_.data = other.core_.data;
    core_.initialSkinName = other.core_.initialSkinName;
    core_.initialFlipX = other.core_.initialFlipX;
    core_.startingAnimation = other.core_.startingAnimation;
    core_.startingLoop = other.core_.startingLoop;
    core_.timeScale = other.core_.timeScale;
    core_.color = other.core_.color;
}

void SkeletonGraphic::Initialize(bool overwrite) {
    if (core_.Valid() && !overwrite) return;
    core_.Initialize();
}

void SkeletonGraphic::Awake() {
    Initialize(false);
}

void SkeletonGraphic::Update() {
    core_.Update(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace lf
