/*
 * Guards the daily mode's entry and starts its battle. Init hides the object while the mode is
 * locked and otherwise passes on to the base class; a press of the fight button turns the saved
 * daily map into a chapter, a stage and a configuration for the scene.
 */
#include "screens/climb/UIDaily.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/log/LogHelper.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

void UIDaily::RegisterClickEvents() {
    btnFight = TemplateParts::Find<lf::Button>(GetTransform(), "btnFight");
    if (lf::Button* fight = btnFight.Get()) fight->OnClick().AddListener(*this, [this] { OnFightClick(); });
}

void UIDaily::Init(Callback callback, std::vector<std::any> args) {
    // The return comes before UIBase::Init, so a locked entry drops its callback and arguments.
    if (!SaveData::DailySystemIsUnlock()) {
        LogHelper::Log("日常模块未解锁,退出");
        GetGameObject().SetActive(false);
        return;
    }
    int index = 0, mapIndex = 0;
    SaveData::GetDailyStatus(index, mapIndex);
    LogHelper::Log("当前日常任务进度是 : " + std::to_string(index));
    UIBase::Init(std::move(callback), std::move(args));
}

void UIDaily::OnFightClick() {
    Helper::SoundCommonDown();
    int index = 0, mapIndex = 0;
    // The status is read again at the press, not kept from Init, so the map is the one saved at
    // that moment.
    SaveData::GetDailyStatus(index, mapIndex);
    int chapter = 0, stage = 0;
    std::shared_ptr<const StageConfig> config = Global::GetStageConfigWithMap(mapIndex, chapter, stage);
    // The daily battle takes the climb flag, as the climb entry does.
    SceneMgr::LoadScene("DailyStage", chapter, stage, true, true, config);
}
