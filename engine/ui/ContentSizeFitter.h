#pragma once

#include "engine/core/Component.h"

namespace lf {

// Sizes its own rectangle to the min or preferred size of the layout elements on the object (a layout
// group's children, a text's lines), per axis.
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return fit_[0]; }
    FitMode VerticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

    // Applies the fit on one axis (0: width, 1: height); the canvas update calls it.
    void Fit(int axis);

  private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace lf
