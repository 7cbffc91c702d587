#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonCore.h"
#include "engine/ui/Graphic.h"

namespace lf {

// The interface form of a skeleton: the same core as SkeletonAnimation, animated in Update on game time
// or, with `unscaledTime`, on real time (so it moves in paused windows). It is a graphic of its canvas:
// drawn in its canvas's pass, in sibling order, over its rectangle, as a labelled figure
// ("<skeleton>:<animation>", from Label()) tinted by the graphic's colour, the core's colour and the canvas
// groups' alpha, mirrored with FlipX and grey with `grey`. Without data it draws nothing. It takes no
// pointer hits unless SetRaycastTarget(true).
class SkeletonGraphic : public Graphic {
  public:
    SkeletonGraphic() { SetRaycastTarget(false); }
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

    void Populate(const GraphicDrawContext& context) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    SkeletonCore core_;
};

}  // namespace lf
