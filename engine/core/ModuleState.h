#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace lf {

// The static state of an engine module: made on first use and put back to a fresh T by every
// Engine::Reset, so each test starts from a clean module. Give each module its own T, with a default
// member initialiser for each field: `state = T{}` is the whole reset.
//
// A state that holds something outside itself (a listener registered elsewhere) lets go of it in a member
// `void Release()`, called just before the state is renewed.
template <class T>
T& ModuleState() {
    static T state;
    [[maybe_unused]] static const bool hooked = (Engine::AddResetHandler([] {
                                                     if constexpr (requires { state.Release(); })
                                                         state.Release();
                                                     state = T{};
                                                 }),
                                                 true);
    return state;
}

template <class T>
struct EnabledComponents {
    std::vector<T*> items;
};

// The enabled components of one kind, in the order they were enabled, for a module that walks them each
// frame: each adds itself in OnEnable and leaves in OnDisable, so the list never holds a destroyed one.
// Empty again after each reset.
template <class T>
std::vector<T*>& EnabledList() {
    return ModuleState<EnabledComponents<T>>().items;
}

}  // namespace lf
