#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"

namespace lf {

// What both forms of a skeleton share: the data asset, the skin, mirroring, colour, time scale and the
// animation state. Initialize builds a fresh state (tracks and listeners dropped) with the initial skin,
// mirroring and starting animation.
class SkeletonCore {
  public:
    std::shared_ptr<const SkeletonData> data;
    std::string initialSkinName;  // empty: the data's default skin
    bool initialFlipX = false;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    Color color = Color::White();

    SkeletonCore() = default;
    // A copy (for Instantiate) takes the settings above, not the running state: it starts afresh.
    SkeletonCore(const SkeletonCore& other)
        : data(other.data),
          initialSkinName(other.initialSkinName),
          initialFlipX(other.initialFlipX),
          startingAnimation(other.startingAnimation),
          startingLoop(other.startingLoop),
          timeScale(other.timeScale),
          color(other.color) {}
    SkeletonCore& operator=(const SkeletonCore&) = delete;

    void Initialize();
    bool Valid() const { return state_ != nullptr; }
    AnimationState* State() { return state_.get(); }
    const AnimationState* State() const { return state_.get(); }

    // Unknown skins are logged and leave the skin as it was.
    bool SetSkin(std::string_view skin);
    const std::string& Skin() const { return skin_; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    // Every frame for every figure on the board, hence here.
    void Update(float delta) {
        if (state_) state_->Update(delta * timeScale);
    }
    // "<data name>:<animation on track 0>" (or only the name when nothing plays).
    std::string Label() const;

  private:
    std::unique_ptr<AnimationState> state_;
    std::string skin_;
    bool flipX_ = false;
};

}  // namespace lf
