#pragma once

#include "battle/results/BattleResultWindow.h"
#include "battle/results/NormalBattleResult.h"
#include "engine/core/Ref.h"

namespace lf {
class Button;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace lf

// The defeat window of a normal or challenge battle (5002 FUIDefeat_Normal). It answers the result's
// ChooseAction with 1 (restart) or 0 (the menu, also after the hero or talent shortcut, which first choose
// the page the menu opens on). The guide's flags hide one end button (the other is centred) and the
// shortcuts, or grey out the talent shortcut. It shows the battle gold credited and writes nothing.
// Its parts are found by name when it is created: "BG", "mHeroAnimation", "imgDefeat", "mTxtGold",
// "mBtnExit" and "mBtnRestart" (each with a label), "mTransNeedStrong" with "txtStrong", "mBtnHero"
// and "mBtnTalent" (labels "txtStrongHero", "txtStrongTalent"; red dots "mObjHeroRed", "mObjTalentRed").
class UIBattleDefeat : public BattleResultWindow {
  public:
    lf::Ref<lf::SkeletonGraphic> mHeroAnimation;
    lf::Ref<lf::Button> mBtnExit;
    lf::Ref<lf::Button> mBtnRestart;
    lf::Ref<lf::Transform> mTransNeedStrong;
    lf::Ref<lf::Button> mBtnHero;
    lf::Ref<lf::GameObject> mObjHeroRed;
    lf::Ref<lf::Button> mBtnTalent;
    lf::Ref<lf::GameObject> mObjTalentRed;
    lf::Ref<lf::Text> mTxtGold;
    NormalBattleResult mNormalBattleResult;
    lf::Ref<lf::Text> txtStrong;
    lf::Ref<lf::Text> txtStrongHero;
    lf::Ref<lf::Text> txtStrongTalent;
    lf::Ref<lf::Text> txtReturnMenu;
    lf::Ref<lf::Text> txtRestart;
    lf::Ref<lf::Image> imgDefeat;

    // args: [NormalBattleResult].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;

    void OnExitClick();
    void OnRestartClick();
    // Set the menu's first page (-1 heroes, 1 talents), then press the way back to the menu.
    void OnHeroClick();
    void OnTalentClick();

  private:
    void FindParts();
};
