#include "monetisation/UIShop.h"

#include "engine/core/Engine.h"

void UIShop::Awake() {
    instance = this;
}

void UIShop::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}
