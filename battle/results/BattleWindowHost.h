#pragma once

#include <string>

#include "engine/core/Math.h"
#include "foundation/records/AwardType.h"

namespace lf {
class Component;
}

// What the battle's windows ask of the running battle: the settings window's restart and leave with the
// two questions their analytics and confirmation need, and the battle interface's toast and reward tip.
// The battle registers one live component that implements it (the battle controller, or a small adapter
// on the battle scene that forwards to the controller and the battle interface); the windows reach it
// through Current() and never include the controller. The registration is the component's life: it ends
// when the component is destroyed, so a second battle starts with nothing of the first.
//
// What the battle wires (StageManager for the first four, UIManager for the last two):
//   Restart        -> StageManager::Restart       (settings window's restart button)
//   ExitWhenPause  -> StageManager::ExitWhenPause (settings window's leave, and leave-anyway)
//   IsInOneMinute  -> StageManager::IsInOneMinute (restart and leave analytics)
//   InFirst        -> StageManager::inFirst       (no round started yet: a climb or daily leave needs no
//                                                  confirmation)
//   ShowCommonMsg  -> UIManager::ShowCommonMsg    (the climb defeat window's no-video toast, the
//                                                  time-not-ready toast in battle)
//   ShowPropTips   -> UIManager::ShowPropTips     (a card or award icon tapped in a battle)
class BattleWindowHost {
  public:
    virtual ~BattleWindowHost() = default;

    virtual void Restart() = 0;
    virtual void ExitWhenPause() = 0;
    virtual bool IsInOneMinute() = 0;
    virtual bool InFirst() = 0;
    virtual void ShowCommonMsg(const std::string& msg) = 0;
    virtual void ShowPropTips(lf::Vector3 pos, AwardType awardType, const std::string& rewardThing) = 0;

    // Makes `host` the running battle's host (replacing an earlier one). A component that does not
    // implement BattleWindowHost is refused with an error.
    static void Register(lf::Component& host);
    // Ends the registration when `host` is the registered one (its OnDestroy may call it; its
    // destruction ends it anyway).
    static void Unregister(const lf::Component& host);
    // The live host; none (no battle, or its host destroyed).
    static BattleWindowHost* Current();
    // Current(), or none with the warning "<who>: no battle is registered for <what>".
    static BattleWindowHost* Require(const std::string& who, const char* what);
};
