#pragma once

#include <climits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/records/HeroClass.h"
#include "foundation/windows/UIBase.h"

class PageControl;
class PurchaseButtonBuySkin;
namespace lf {
class Button;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace lf

// The skin window ChangeSuit (2101), a menu window opened with a hero and the skin to show first (the
// hero detail with the worn skin, a skin icon with its skin). One page per skin of the hero, as many as
// the hero's list in the skin table holds: page minindex + k shows skin k, the pages numbered around 0.
// Each arrival on a page shows the skin's name and attack bonus and its button: wear an owned one, buy a
// store skin, or the battle-pass note. Every close sends WhenHeroSuitChanged.
class UIChangeSuit : public UIBase {
  public:
    static constexpr const char* kFigureBundle = "ABPrefab/UI/UIHero";
    static constexpr const char* kFigureName = "HeroAni";
    static constexpr float kPageWidth = 700;

    lf::Ref<lf::Transform> transCenter;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> trans;
    lf::Ref<PageControl> pageControl;
    lf::Ref<lf::Button> btnSkipToShop;
    lf::Ref<lf::Text> txtPrice;
    lf::Ref<lf::Text> txtSkinShow;
    lf::Ref<PurchaseButtonBuySkin> btnBuySkinByMoney;
    lf::Ref<lf::Button> btnSure;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtPropAdd;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Text> txtExit;
    lf::Ref<lf::Text> txtSure;
    std::vector<lf::Ref<lf::Transform>> transPoints;
    lf::Ref<lf::Button> btnLeft;
    lf::Ref<lf::Button> btnRight;
    lf::Ref<lf::Image> imgBg;
    std::vector<lf::Ref<lf::SkeletonGraphic>> graphicList;
    int tempSuit = INT_MIN;
    lf::RoutineHandle getPrice;
    HeroClass currShowHero = HeroClass::None;
    int skinIndex = 0;
    int skinCount = 3;
    int tempIndex = 0;
    int minindex = 0;
    int maxIndex = 0;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // The slide step: skin k arrives on the page.
    void ShowSkin(int k);
    // The hero's store skin product; None (logged "未知错误") for a hero without one.
    static PurchaseToken GetToken(HeroClass hero);
    // The first and last page of `count` skins.
    static int MinPage(int count) { return -(count / 2); }
    static int MaxPage(int count) { return count / 2 - (count % 2 == 0 ? 1 : 0); }

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;

  private:
    lf::Routine PriceRoutine();
    void EnsurePages();
    void SetButtons(int k);
    void AfterPurchase();
    void Step(int by);
};
