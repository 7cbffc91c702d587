#pragma once

#include "engine/core/Component.h"

namespace lf {

// Clips the children to this object's rectangle (drawing and pointer hits). The graphic on the object
// itself is drawn only when showMaskGraphic is set; it still takes hits either way.
class Mask : public Component {
  public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace lf
