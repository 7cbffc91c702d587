/*
 * Binds a view's children to typed references by path, and lets them go again on release.
 */
#include "foundation/windows/UITestPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UITestPanel::OnAwake(lf::GameObject* view) {
    // A null view leaves earlier references untouched.
    if (!view) return;
    lf::Transform& root = view->GetTransform();
    auto find = [&](const char* path) -> lf::GameObject* {
        lf::Transform* t = root.Find(path);
        return t ? &t->GetGameObject() : nullptr;
    };
    if (lf::GameObject* go = find("Test_img")) Test_img = go->GetComponent<lf::Image>();
    if (lf::GameObject* go = find("Test_btn")) Test_btn = go->GetComponent<lf::Button>();
    if (lf::GameObject* go = find("Test_btn/Test_txt")) Test_txt = go->GetComponent<lf::Text>();
    // Assigned without a check, so a missing child clears this reference, while the three above
    // keep their old value.
    Test_go = find("Test_go");
}

void UITestPanel::OnRelease() {
    Test_img = nullptr;
    Test_btn = nullptr;
    Test_txt = nullptr;
    Test_go = nullptr;
}
