#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lf {
class CanvasGroup;
class Text;
}  // namespace lf

// One toast line: its text (the child "txtMsg") and its opacity group (on its own object), found when the
// line wakes.
class UIMsgShow : public lf::Component {
  public:
    lf::Ref<lf::Text> txtMsg;
    lf::Ref<lf::CanvasGroup> canvasGroup;

    // Moves the line in front of its siblings and shows the text (not cut).
    void Init(std::string_view text);

  protected:
    void Awake() override;
};
