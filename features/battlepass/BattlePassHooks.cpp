#include "features/battlepass/BattlePassHooks.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/battlepass/BattlePassEntry.h"
#include "features/battlepass/BattlePassTemplates.h"
#include "foundation/events/GameHooks.h"

void BattlePassHooks::Register() {
    BattlePassTemplates::RegisterAll();
    GameHooks& hooks = GameHooks::Get();
    hooks.BattlePassEntryInit.Register([](lf::GameObject& object, int chapter) {
        if (BattlePassEntry* entry = BattlePassEntry::Attach(object)) entry->Init(chapter);
    });
    // A missing table reads as one without rows, so no points are added or rolled for its pass.
    hooks.BattlePassLevelCount.Register(
        [](BattlePassType pass) -> std::optional<int> { return BPCCenter::GetBPC(pass)->GetPassCount(); });
}
