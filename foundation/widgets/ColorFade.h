#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// Fades its image in (IsToDark) or out over 0.8 s of game time when it starts; the image takes no
// touches while it fades.
class ColorFade : public lf::Component {
  public:
    bool IsToDark = false;
    lf::Ref<lf::Image> tempImg;

    ColorFade() = default;
    ColorFade(const ColorFade& other) : Component(other), IsToDark(other.IsToDark) {}

  protected:
    void Start() override;
};
