#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/WindowStack.h"

class UIConfig;

// The cache entry of one created window.
struct UIProperty {
    // The member name of the window's id ("Chapter").
    std::string name;
    lf::Ref<lf::GameObject> obj;
    lf::Ref<UIBase> uiScript;
    // When the window was last opened.
    lf::DateTime dateTime;
    // From opening until the window is popped off the stack.
    bool inUse = false;

    // Whether the window's object and component still live.
    bool Alive() const { return obj && uiScript; }

    // Looks `id` up in the registry and creates the window from its template under `parent`, stamped
    // now and in use. Nothing when the registry lacks the id (logged "信息错误" when `logMissing`), when
    // its template is not built (logged) or when the template has no window component (logged).
    static std::shared_ptr<UIProperty> Create(UIConfig* config, int id, std::string_view name,
                                              lf::Transform* parent, bool logMissing = true);

    // A stacked window of a manager's cache, ready to push: the cached one stamped now and in use, or a
    // new one made from its template under `parent` and cached. A cached window whose object went some
    // other way (destroyed from outside) leaves the cache and the stack and is made again. Nothing when it
    // cannot be made.
    static std::shared_ptr<UIProperty> Acquire(std::map<CommonUI, std::shared_ptr<UIProperty>>& cache,
                                               WindowStack& stack, UIConfig* config, CommonUI id,
                                               lf::Transform* parent);
};
