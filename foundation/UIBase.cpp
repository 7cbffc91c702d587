/*
 * Base opening call: ignores both arguments and activates the window's object.
 */
#include "foundation/UIBase.h"

#include "engine/core/GameObject.h"

void UIBase::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    (void)args;
    GetGameObject().SetActive(true);
}
