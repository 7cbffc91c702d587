#pragma once

#include <functional>
#include <vector>

#include "battle/results/BattleResultWindow.h"
#include "battle/results/NormalBattleResult.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace lf {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace lf

class UICardControl;

// The victory window of a normal or challenge battle (5001 FUIVictory_Normal): the hero's victory
// animation, the stars one by one, the gold counted up (doubled by the gold-double buff, raised by the
// chapter's pass), the first-clear battle-pass points, and the card draw. When the draw is over the
// return-to-menu and next-stage buttons fade in; pressing one answers 0 or 1 (it never closes itself).
// The gold and the stage result are settled by the battle before it opens; the window grants the cards
// it reveals and the first-clear points. Everything moves on real time, whatever the battle's time scale.
// Parts below "transParent" (see the template in ResultTemplates): "imgVictory", "heroAnimation",
// "Stars/imgStar0" to "imgStar2", "transGoldPin" with "txtGold" and "tranDoubleGold" ("txtDouble"),
// "transBPPin" with "imgBattlePass" and "txtBPReward", "txtHeroLv", "cardControl" (its "btnGetAll" with
// "txtGetAll"), "objButtonFolder" with "btnReturnMenu" ("txtReturnMenu", "rectLineReturnMenu") and
// "btnNextStage" ("txtNextStage", "rectLineNextStage").
class UIBattleCardVictory : public BattleResultWindow {
  public:
    static constexpr float kGoldDelay = 0.7f;
    static constexpr float kCountTime = 1;
    static constexpr float kAfterCount = 1.2f;
    static constexpr float kDoubleMarkTime = 0.2f;
    static constexpr float kAfterDouble = 2;
    static constexpr float kPassDelay = 0.8f;
    static constexpr float kPassCountTime = 0.5f;
    static constexpr float kStarShrink = 0.3f;
    static constexpr float kStarGap = 0.1f;
    static constexpr float kButtonsDelay = 1;
    static constexpr float kButtonFade = 1;

    std::vector<lf::Ref<lf::Image>> imgStars;
    lf::Ref<lf::Image> imgVictory;
    lf::Ref<lf::SkeletonGraphic> heroAnimation;
    lf::Ref<lf::Transform> transBPPin;
    lf::Ref<lf::Image> imgBattlePass;
    lf::Ref<lf::Text> txtBPReward;
    lf::Ref<lf::Transform> transGoldPin;
    lf::Ref<lf::Text> txtGold;
    lf::Ref<lf::Transform> tranDoubleGold;
    lf::Ref<lf::Text> txtHeroLv;
    lf::Ref<UICardControl> cardControl;
    lf::Ref<lf::Button> btnReturnMenu;
    lf::Ref<lf::RectTransform> rectLineReturnMenu;
    lf::Ref<lf::Text> txtReturnMenu;
    lf::Ref<lf::Button> btnNextStage;
    lf::Ref<lf::RectTransform> rectLineNextStage;
    lf::Ref<lf::Text> txtNextStage;
    lf::Ref<lf::CanvasGroup> objButtonFolder;
    lf::Ref<lf::Text> txtGetAll;
    lf::Ref<lf::Text> txtDouble;
    bool allowAD = false;
    std::function<void()> showGuideCallback;
    bool disableReturnBtn = false;

    // The open victory window; none while none lives.
    static UIBattleCardVictory* Instance();

    // args: [NormalBattleResult].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;
    // Shows the end buttons (the draw calls it when it is over): hidden and unusable, then after 1 second
    // of real time each fades in over 1 second and becomes usable (the guide's callback between them).
    void SetBtnShow();
    // Presses next-stage.
    void NextStage();
    void OnReturnMenuClick();
    void OnNextStageClick();
    // A linear count of txt from `from` to `to` over `duration` of real time, writing "+" and the value.
    lf::TweenHandle SetTxtAni(lf::Text* txt, int from, int to, float duration);

  protected:
    void OnBeforeDestroy() override;

  private:
    void FindParts();
    void LayOutButtons(const NormalBattleResult& result);
    void FirstPassPoints(bool firstPass);
    lf::Routine StarAni(int stars);
    lf::Routine GoldAni(int gold, bool isDouble);
    lf::Routine PassPointsAni(int points);
    lf::Routine ShowOtherButton();
    std::vector<lf::RoutineHandle> routines_;
};
