// The battle interface's routing of a finished battle to its result window, with the blur behind it.
#include <any>
#include <memory>

#include "battle/hud/UIManager.h"
#include "battle/modes/DailyBattleResult.h"
#include "battle/results/BattleResultWindow.h"
#include "battle/results/ClimbBattleResult.h"
#include "battle/results/NormalBattleResult.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/audio/AudioController.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/widgets/GaussianBlur.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIBase.h"

namespace {

// The result windows read their record by value (its answer callback shares the battle's answer).
template <class Result>
std::any Boxed(const std::shared_ptr<Result>& result) {
    return result ? std::any(*result) : std::any();
}

}  // namespace

void UIManager::Blur() {
    if (endCanvas) endCanvas->GetGameObject().SetActive(true);
    if (cameraEnd) cameraEnd->GetGameObject().SetActive(true);
    for (lf::Camera* camera : {cameraMain.Get(), cameraAbove.Get()})
        if (camera && !camera->GetGameObject().GetComponent<GaussianBlur>())
            camera->GetGameObject().AddComponent<GaussianBlur>();
}

UIBase* UIManager::OpenResult(int id, std::any record) {
    UIBase* window = FUIManager::OpenUI(static_cast<CommonUI>(id), true);
    if (!window) return nullptr;
    window->Init(nullptr, {std::move(record)});
    // A result window that could not read its record holds no answer callback and will never answer: the
    // battle is told no window opened, so it answers for it instead of waiting for ever.
    if (auto* result = dynamic_cast<BattleResultWindow*>(window); result && !result->AwaitsAnswer()) {
        lf::Debug::LogWarning(result->WindowLabel() +
                              ": took no result to answer; the battle answers for it");
        return nullptr;
    }
    return window;
}

UIBase* UIManager::NormalModelWin(std::shared_ptr<NormalBattleResult> result) {
    Blur();
    AudioController::Instance()->BGMPlay(AudioName::BGM_win, 1, false);
    return OpenResult(static_cast<int>(CommonUI::FUIVictory_Normal), Boxed(result));
}

UIBase* UIManager::NormalModelDefeat(std::shared_ptr<NormalBattleResult> result) {
    Blur();
    AudioController::Instance()->BGMPlay(AudioName::BGM_lose, 1, false);
    return OpenResult(static_cast<int>(CommonUI::FUIDefeat_Normal), Boxed(result));
}

UIBase* UIManager::ClimbModelWin(std::shared_ptr<ClimbBattleResult> result) {
    Blur();
    AudioController::Instance()->BGMPlay(AudioName::BGM_win, 1, false);
    return OpenResult(static_cast<int>(CommonUI::FUIVictory_Climb), Boxed(result));
}

UIBase* UIManager::ClimbModelDefeat(std::shared_ptr<ClimbBattleResult> result) {
    Blur();
    AudioController::Instance()->BGMPlay(AudioName::BGM_lose, 1, false);
    return OpenResult(static_cast<int>(CommonUI::FUIDefeat_Climb), Boxed(result));
}

void UIManager::OpenWinPineDailyModel(int dailyIndexNow, bool hasNextStage, bool isDiamondChest,
                                      const ChestInfo& awardInfo, std::function<void(int)> chooseCallBack) {
    Blur();
    AudioController::Instance()->BGMPlay(AudioName::BGM_win, 1, false);
    auto result = std::make_shared<DailyBattleResult>();
    result->IsVictory = true;
    result->DailyIndex = dailyIndexNow;
    result->HasNextStage = hasNextStage;
    result->IsDiamondChest = isDiamondChest;
    result->AwardInfo = awardInfo;
    result->ChooseAction = chooseCallBack;
    // Without its window the battle goes back to the menu, so that its routine, which waits for the
    // choice, ends.
    if (!OpenResult(static_cast<int>(CommonUI::FUIResult_Daily), result) && chooseCallBack) chooseCallBack(0);
}

void UIManager::OpenDefeatPineDailyModel(int dailyIndexNow, std::function<void(int)> chooseCallBack) {
    Blur();
    AudioController::Instance()->BGMPlay(AudioName::BGM_lose, 1, false);
    auto result = std::make_shared<DailyBattleResult>();
    result->DailyIndex = dailyIndexNow;
    result->ChooseAction = chooseCallBack;
    if (!OpenResult(static_cast<int>(CommonUI::FUIResult_Daily), result) && chooseCallBack) chooseCallBack(0);
}
