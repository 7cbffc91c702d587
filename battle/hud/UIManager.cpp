#include "battle/hud/UIManager.h"

#include <cmath>
#include <string>

#include "battle/hud/Toucher.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/ui/Text.h"

namespace {

// The battle interface of the running scene, renewed at every engine reset.
struct UIManagerState {
    lf::Ref<UIManager> instance;
};

UIManagerState& State() {
    return lf::ModuleState<UIManagerState>();
}

}  // namespace

UIManager* UIManager::Instance() {
    return State().instance.Get();
}

UIManager::UIManager(const UIManager& other)
    : lf::Component(other),
      txtEnergy(other.txtEnergy),
      txtWave(other.txtWave),
      skl01(other.skl01),
      skl02(other.skl02) {}

void UIManager::Awake() {
    State().instance = this;
}

void UIManager::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

void UIManager::Init(const StageConfig& useConfig, bool disableHeroSkill, bool disableReturn,
                     bool disableItemSkill, bool disableBtnSpeed) {
    (void)useConfig;
    (void)disableItemSkill;
    (void)disableBtnSpeed;
    disableReturnBtn = disableReturn;
    if (disableHeroSkill) SetHeroSkill(nullptr, nullptr);
}

void UIManager::UpdateEnergyText(float energy) {
    if (!txtEnergy) return;
    // Shown truncated, in red below zero.
    txtEnergy->SetText(std::to_string(static_cast<int>(std::trunc(energy))));
    txtEnergy->SetColor(energy < 0 ? colorRed : lf::Color::White());
}

void UIManager::UpdateWaveText(int roundNow, int roundMax) {
    if (txtWave) txtWave->SetText(std::to_string(roundNow) + "/" + std::to_string(roundMax));
}

void UIManager::SetHeroSkill(HeroSkillBehaviour* skl1, HeroSkillBehaviour* skl2) {
    if (skl01) skl01->Init(skl1);
    if (skl02) skl02->Init(skl2);
}

void UIManager::CloseHeroSkill2() {
    if (skl02) skl02->GetGameObject().SetActive(false);
}

void UIManager::ActiveQuickNextRound(bool set) {
    activeQuickNextRound = set;
}

void UIManager::SetQuickNextRound(bool set) {
    if (activeQuickNextRound) quickNextRoundShown = set;
}

void UIManager::SetProgressGo(float beginTime, float finalTime) {
    progressBegin = beginTime;
    progressFinal = finalTime;
}

void UIManager::StageFirstPause() {
    if (StageManager* stage = StageManager::Instance()) stage->SetSeatAlphaLoop();
}

void UIManager::FlagEnemyBegin(lf::Vector3 worldPosition, int faceTo) {
    (void)faceTo;
    worldEnterPosition = worldPosition;
}
