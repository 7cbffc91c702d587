#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/events/GameEvent.h"

namespace lf {
class Text;
class Transform;
}  // namespace lf
class HeroSkillBehaviour;
class StageConfig;
class Toucher;

// The battle interface of one battle scene: its counters (energy, waves), its buttons, and the entry
// through which the battle reaches the screen. A component of the scene's interface object; Instance()
// is set when it wakes and cleared when it goes. So far it keeps the counters, the enemy entry point,
// the two skill buttons and the quick-next-round switch; the floating texts, banners, rings and result
// routing join it with the battle interface.
class UIManager : public lf::Component {
  public:
    static UIManager* Instance();

    UIManager() = default;
    UIManager(const UIManager& other);

    lf::Ref<lf::Text> txtEnergy;
    lf::Ref<lf::Text> txtWave;
    lf::Ref<Toucher> skl01;
    lf::Ref<Toucher> skl02;
    // Energy below zero is shown in this colour.
    lf::Color colorRed{1, 0.23137255f, 0.23137255f, 1};
    lf::Vector3 worldEnterPosition;
    bool activeQuickNextRound = false;
    bool quickNextRoundShown = false;
    // Listeners of the quick-next-round button.
    GameEvent<> onQuickNextRoundUse{"UIManager.onQuickNextRoundUse"};
    // The round progress bar's last start: begin and final time.
    float progressBegin = 0;
    float progressFinal = 0;
    bool disableReturnBtn = false;

    void Init(const StageConfig& useConfig, bool disableHeroSkill, bool disableReturnBtn,
              bool disableItemSkill, bool disableBtnSpeed);
    void UpdateEnergyText(float energy);
    void UpdateWaveText(int roundNow, int roundMax);
    void SetHeroSkill(HeroSkillBehaviour* skl1, HeroSkillBehaviour* skl2);
    void CloseHeroSkill2();
    void ActiveQuickNextRound(bool set);
    void SetQuickNextRound(bool set);
    void SetProgressGo(float beginTime, float finalTime);
    void FlagEnemyBegin(lf::Vector3 worldPosition, int faceTo);
    // The first-pause prompt: the seats blink until the first press.
    void StageFirstPause();

  protected:
    void Awake() override;
    void OnDestroy() override;
};
