#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/windows/UIBase.h"

class ADButtonGetEnergy;
class StageConfig;
class UIPreparePropPin;
namespace lf {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace lf

// The pre-battle window (2311 UIPrepareFightMain), opened for one stage with [StageConfig, real chapter,
// real stage]: the stage's shown number, its stars and its barrier and challenge marks, the start energy
// with the video offer of more, the two prop slots, and the fight buttons (the boss one on boss stages
// only), which load "NormalStage", or "ChallengeStage" in challenge mode. A stage without a configuration
// shows no energy, and its fight is left to the scene manager, which logs the missing stage and loads
// nothing. Its parts are found below "transBg" when it is created.
class UIPrepareFight : public UIBase {
  public:
    static constexpr float kEnergyCountTime = 1.5f;
    static constexpr float kBuffPadding = 10;

    lf::Ref<ADButtonGetEnergy> btnADButtonGetEnergy;
    lf::Ref<UIPreparePropPin> preparePin;
    lf::Ref<lf::Button> btnFight, btnBossFight, btnExit;
    lf::Ref<lf::Transform> transBg;
    std::vector<lf::Ref<lf::GameObject>> objStars;
    lf::Ref<lf::GameObject> objChallenge;
    lf::Ref<lf::Image> imgAllClear;
    lf::Ref<lf::Text> txtTitleStage, txtPropHave, txtFight, txtBossFight, txtBuff;
    lf::Ref<lf::RectTransform> rect;
    lf::Ref<lf::Text> txtEnergy, txtBuffShow;
    int currChapter = 0;
    int currStage = 0;
    std::shared_ptr<const StageConfig> currConfig;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnFightClick();
    void SetBaseShow();
    void SetStaticText();
    // After a watched energy video: the energy counts up to its raised value in 1.5 s of real time.
    void EnergyAni();
    lf::Routine SetTxtBuffSize();

  protected:
    // In place of the base's creation step: the parts, the buttons and the static texts.
    void OnCreate() override;

  private:
    void FindParts();
};
