#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonCore.h"

namespace lf {

// The interface form of a skeleton: the same core as SkeletonAnimation, animated in Update on game time
// or, with `unscaledTime`, on real time (so it moves in paused windows). It does not draw itself in the
// world; the interface canvas draws it as a labelled figure from Label().
class SkeletonGraphic : public Component {
  public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other);

    SkeletonCore& Core() { return core_; }
    const SkeletonCore& Core() const { return core_; }
    AnimationState* State() { return core_.State(); }
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { core_.data = std::move(data); }
    const std::shared_ptr<const SkeletonData>& GetSkeletonData() const { return core_.data; }
    void Initialize(bool overwrite = true);
    bool SetSkin(std::string_view skin) { return core_.SetSkin(skin); }
    void SetFlipX(bool flip) { core_.SetFlipX(flip); }
    bool FlipX() const { return core_.FlipX(); }
    std::string Label() const { return core_.Label(); }

    bool unscaledTime = false;
    bool grey = false;  // drawn through the grey material

  protected:
    void Awake() override;
    void Update() override;

  private:
    SkeletonCore core_;
};

}  // namespace lf
