#pragma once

#include "engine/core/Ref.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf

// A view binding of four named children of a view object; nothing uses it.
class UITestPanel {
  public:
    lf::Ref<lf::Image> Test_img;
    lf::Ref<lf::Button> Test_btn;
    lf::Ref<lf::Text> Test_txt;
    lf::Ref<lf::GameObject> Test_go;

    // Finds "Test_img", "Test_btn", "Test_btn/Test_txt" and "Test_go" below `view`.
    void OnAwake(lf::GameObject* view);
    // Drops the four references.
    void OnRelease();
};
