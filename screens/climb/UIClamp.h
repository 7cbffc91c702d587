#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace lf

// The climb window (2305 Climp): the player's floor of the climb tower, the floors left to the next
// diamond chest with a bar, the chest that every ten cleared floors earn (claimed once each: granted,
// shown in the chest window 3503 and written at once), and the fight, which loads "ClimbStage" on the
// saved climb map. Recomputed from the profile at every opening. Its parts are found below "transBg" when
// it is created.
class UIClamp : public UIBase {
  public:
    static constexpr int kFloorsPerChest = 10;
    static constexpr float kBarWidth = 285;
    static constexpr float kBarHeight = 20;
    static constexpr float kFadeTime = 1;
    static constexpr float kFadeBackTime = 0.2f;
    static constexpr const char* kFadeId = "fade";
    static constexpr const char* kChestMethod = "爬塔奖励的钻石宝箱";

    lf::Ref<lf::Button> btnExit, btnAward, btnFight;
    lf::Ref<lf::Text> txtStage, txtNeedStage, txtTips, txtStart;
    lf::Ref<lf::RectTransform> rectFg;
    lf::Ref<lf::GameObject> objPrizeBg;
    lf::Ref<lf::Transform> transBg;
    int leftAward = 0;
    int currAward = 0;
    int leftStage = 0;
    int currStage = 0;
    lf::TweenHandle t1;

    void Init(Callback callback, std::vector<std::any> args) override;
    void RegisterClickEvents() override;
    void OnClose() override;
    void SetStageStatus();
    void RefreshView();
    void OnChestClick();
    void OnFightClick();

    UIClamp() = default;
    UIClamp(const UIClamp& other) : UIBase(other) {}

  protected:
    void OnCreate() override;

  private:
    void FindParts();
};
