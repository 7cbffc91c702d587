#include "monetisation/UIShop.h"

#include "engine/core/Engine.h"

lf::Ref<UIShop> UIShop::instance;
bool UIShop::resetHooked = (lf::Engine::AddResetHandler(&UIShop::Reset), true);

void UIShop::Reset() {
    instance = nullptr;
}

void UIShop::Awake() {
    instance = this;
}

void UIShop::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}
