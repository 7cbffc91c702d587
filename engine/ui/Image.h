#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace lf {

// A sprite (or, without one, a rounded panel) over the rectangle, in a colour. Filled images show a part
// of the rectangle (fillAmount) from an edge or as a clockwise or anticlockwise sweep; sliced images keep
// the sprite's border; preserveAspect fits the sprite's proportions inside the rectangle; grey draws
// through the grey material. The preferred size is the sprite's native size.
class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left.

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) {
        sprite_ = std::move(sprite);
        MarkLayoutOf(*this);
    }
    Type GetType() const { return type_; }
    void SetType(Type type) {
        type_ = type;
        MarkLayoutOf(*this);
    }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) {
        preserveAspect_ = v;
        MarkLayoutOf(*this);
    }
    bool Grey() const { return grey_; }
    void SetGrey(bool v) { grey_ = v; }

    // Sizes the rectangle to the sprite's size in pixels (nothing without a sprite).
    void SetNativeSize();

    void Populate(const GraphicDrawContext& context) override;

    float PreferredWidth() const override { return sprite_ ? sprite_->size.x : 0; }
    float PreferredHeight() const override { return sprite_ ? sprite_->size.y : 0; }
    bool SizesFollowRect() const override { return false; }

  private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool grey_ = false;
};

}  // namespace lf
