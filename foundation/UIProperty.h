#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "foundation/UIBase.h"

// The cache entry of one created window.
struct UIProperty {
    std::string name;
    lf::Ref<lf::GameObject> obj;
    lf::Ref<UIBase> uiScript;
    lf::DateTime dateTime;
    bool inUse = false;
};
