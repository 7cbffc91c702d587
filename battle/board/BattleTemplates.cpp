#include "battle/board/BattleTemplates.h"

#include "battle/board/EffectTemplates.h"
#include "towers/core/TowerTemplates.h"
#include "units/enemies/EnemyTemplates.h"
#include "units/hero/HeroTemplates.h"

void BattleTemplates::RegisterAll() {
    TowerTemplates::RegisterAll();
    EnemyTemplates::RegisterAll();
    HeroTemplates::RegisterAll();
    EffectTemplates::RegisterAll();
}
