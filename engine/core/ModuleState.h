#pragma once

#include "engine/core/Engine.h"

namespace lf {

// The static state of an engine module: made on first use and put back to a fresh T by every
// Engine::Reset, so each test starts from a clean module. Give each module its own T.
template <class T>
T& ModuleState() {
    static T state;
    [[maybe_unused]] static const bool hooked = (Engine::AddResetHandler([] { state = T{}; }), true);
    return state;
}

}  // namespace lf
