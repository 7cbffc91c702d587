#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

// The base of every window. So far only the opening call; the window set-up, close and sound steps come
// with the window framework.
class UIBase : public lf::Component {
  public:
    using Callback = std::function<void(std::vector<std::any>)>;

    // Hands the window its arguments, boxed, in the order the window defines. Base: shows the window.
    virtual void Init(Callback callback, std::vector<std::any> args);
};
