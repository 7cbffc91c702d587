/*
 * Keeps the one component that the battle's windows talk to. Register stores it in module state as
 * a plain component reference, Current casts it back to the host interface on each call, and
 * Require adds a warning when there is none.
 */
#include "battle/results/BattleWindowHost.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"

namespace {

// The registration, renewed at every engine reset.
struct HostState {
    lf::Ref<lf::Component> host;
};

HostState& State() {
    return lf::ModuleState<HostState>();
}

}  // namespace

void BattleWindowHost::Register(lf::Component& host) {
    if (!dynamic_cast<BattleWindowHost*>(&host)) {
        lf::Debug::LogError("BattleWindowHost.Register: the component on '" + host.GetGameObject().Name() +
                            "' is no BattleWindowHost; refused");
        return;
    }
    State().host = &host;
}

void BattleWindowHost::Unregister(const lf::Component& host) {
    // The identity check keeps an old host that signs off late from dropping the one registered
    // after it.
    if (State().host.Get() == &host) State().host = nullptr;
}

BattleWindowHost* BattleWindowHost::Current() {
    lf::Component* host = State().host.Get();
    return host ? dynamic_cast<BattleWindowHost*>(host) : nullptr;
}

BattleWindowHost* BattleWindowHost::Require(const std::string& who, const char* what) {
    BattleWindowHost* host = Current();
    if (!host) lf::Debug::LogWarning(who + ": no battle is registered for " + what);
    return host;
}
