/*
 * Sets off the registration of the battle's template families one after another, and gives them a
 * folder scan to learn which ids exist. The scan looks one level below the parent, keeps the
 * folders that hold "<asset>.json", and sorts their names because a directory iterator promises no
 * order.
 */
#include "battle/board/BattleTemplates.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "battle/board/EffectTemplates.h"
#include "battle/hud/InfoPanelTemplates.h"
#include "battle/modes/ModeTemplates.h"
#include "battle/results/ResultTemplates.h"
#include "engine/assets/AssetStore.h"
#include "towers/core/TowerTemplates.h"
#include "towers/talents/TalentTemplates.h"
#include "units/enemies/EnemyTemplates.h"
#include "units/hero/HeroTemplates.h"
#include "units/props/ItemTemplates.h"

std::vector<std::string> BattleTemplates::BundlesHolding(const std::string& parent,
                                                         const std::string& asset) {
    std::vector<std::string> ids;
    // With the error code, a parent folder that does not exist yields an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(lf::AssetStore::BundleDir(parent), ec)) {
        if (entry.is_directory(ec) && std::filesystem::is_regular_file(entry.path() / (asset + ".json"), ec))
            ids.push_back(entry.path().filename().string());
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

void BattleTemplates::RegisterAll() {
    TowerTemplates::RegisterAll();
    EnemyTemplates::RegisterAll();
    HeroTemplates::RegisterAll();
    EffectTemplates::RegisterAll();
    ItemTemplates::RegisterAll();
    TalentTemplates::RegisterAll();
    ResultTemplates::RegisterAll();
    ModeTemplates::RegisterAll();
    InfoPanelTemplates::RegisterAll();
}
