#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "foundation/records/PropType.h"
#include "foundation/windows/UIBase.h"

class UIGiftBuyProp;
namespace lf {
class Button;
class Text;
class Transform;
}  // namespace lf

// The emergency prop gift FUIEmergencyBuy (5011), a battle window opened by a prop button tapped with
// none of its prop left (argument: that PropType). It sells the product PropGift: the props of the
// tuning's emergencyGiftContent (granted by the store's grant) and the battle energy of its third entry
// (added here, after the sale). The battle is paused under the window's own id while it is open and
// resumed when its close animation ends. Everything it waits for runs on real time, the store's price
// included, since the paused battle's game time does not move.
class UIGiftBuyPanel : public UIBase {
  public:
    static constexpr const char* kItemBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kItemName = "uiGiftBuyItem";
    // How often the price wait asks the store, in seconds of real time.
    static constexpr float kPricePoll = 0.05f;
    static constexpr int kEnergyIcons = 5;

    lf::Ref<lf::Transform> aniTrans;
    lf::Ref<lf::Button> btnGet;
    lf::Ref<lf::Text> txtPrice;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> transParent;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDes;
    PropType pType = PropType::None;
    lf::AnimationCurve itemAppear = lf::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float itemAniTime = 0.25f;
    float aniBetween = 0.1f;
    lf::AnimationCurve btnAppear = lf::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float btnAniTime = 0.3f;
    std::vector<lf::Ref<UIGiftBuyProp>> props;
    lf::RoutineHandle getGiftPrice;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;
    void OnBeforeDestroy() override;

  private:
    void ShowPrice();
    void ShowStorePrice();
    lf::Routine GetGiftPrice();
    void PopIn();
    lf::Routine ItemsAppear();
    void OnBuyClick();
    lf::Routine PurchaseRoutine();
    void Succeeded();
    // Counts the openings, so that the end of an earlier close leaves a window opened again alone.
    int openings_ = 0;
};
