/*
 * Turns a map number into the globally selected stage or, when the map has no configuration,
 * leaves the battle for the menu; a caller tries the first and falls back on the second.
 */
#include "battle/modes/ModeMaps.h"

#include <memory>

#include "battle/stage/TimeScaler.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"

bool ModeMaps::SelectStage(int map) {
    int chapter = 0, stage = 0;
    std::shared_ptr<const StageConfig> config = Global::GetStageConfigWithMap(map, chapter, stage);
    // Global::SetSelecteStage is not reached on failure, so this function leaves the earlier
    // selection in place.
    if (!config) return false;
    Global::SetSelecteStage(chapter, stage, config, true, true);
    return true;
}

void ModeMaps::BackToMenuWithoutStage(int map) {
    if (PoolManager* pool = PoolManager::Instance()) pool->end = true;
    lf::Debug::LogError(lf::TextFormat::Format("关卡{0}配置不存在", map));
    TimeScaler::ClearTimeScale();
    SceneMgr::LoadScene("UIScene");
}
