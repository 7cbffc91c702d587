#pragma once

#include <array>
#include <string>

#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/windows/UIBase.h"

class EnergyAnimControler;
class ShopBoxLeft;
class ShopBoxRight;
class ShopFreeDiamond;
class UIShopDiamondToGold;
class UIShopMoneyToDiamond;
class UIShopMoneyToSkin;
class UISkinPack;
class UISpSell;
namespace lf {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace lf

// The shop page of the main panel (page key -2; the registry's first-level window 1, template "UIShop"
// of "ABPrefab/UI/UIShop"): one long scroll of sections, top to bottom the free diamonds, the pack of
// every hero and skin, the chest row, the special sale, diamonds to gold, money to diamonds and money to
// skins. The chest row and the sale are shown once the talent system is open (guides GG10 and GG11). The
// sections are built at the first Init; later Inits only report the shown video offers. The skin section
// is hidden once every purchasable skin is owned, the pack once every hero is owned too, and the
// sections below close the gap (again on SkinUnlock).
class UIShop : public UIBase, public IMsgReceiver {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIShop";
    static constexpr const char* kTemplate = "UIShop";
    // comeFrom when the player pages to the shop himself, and after a purchase.
    static constexpr const char* kSelfEntered = "自发进入商城";
    static constexpr const char* kBrowsing = "物品已购买，闲逛中";
    static constexpr float kScrollSeconds = 0.4f;

    // The live shop page, none when there is none.
    static UIShop* Instance() { return instance.Get(); }

    // Why the player is in the shop, reported with its purchases.
    std::string comeFrom;
    bool isInit = false;
    lf::Ref<lf::RectTransform> contentRect;
    lf::Ref<lf::RectTransform> itemParent;
    lf::Ref<ShopFreeDiamond> shopFreeDiamond;
    lf::Ref<UISkinPack> shopSkinPack;
    lf::Ref<ShopBoxLeft> shopBoxLeft;
    lf::Ref<ShopBoxRight> shopBoxRight;
    lf::Ref<UISpSell> uiSpSell;
    lf::Ref<UIShopDiamondToGold> uiShopDiamondToGold;
    lf::Ref<UIShopMoneyToDiamond> uiShopMoneyToDiamond;
    lf::Ref<UIShopMoneyToSkin> uiShopMoneyToSkin;
    lf::Ref<EnergyAnimControler> eneryAni;
    // The fly icons "UICoin" and "UIDia", and the main panel's gold and diamond icons they fly to.
    std::array<lf::Ref<lf::GameObject>, 2> prefabs;
    std::array<lf::Ref<lf::Transform>, 2> targetTrans;
    lf::Ref<lf::GameObject> objLock;
    lf::Ref<lf::Text> txtGold;
    lf::Ref<lf::Text> txtUnOpen;
    lf::TweenHandle scrolling;

    // Builds the sections on the first call; afterwards reports the video offers shown.
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;

    // The main panel's jumps, once it shows this page: gold and diamonds scroll to the currency offers,
    // the skin pack to the top, each in 0.4 s.
    void OnGetGoldClick();
    void OnGetDiamondClick();
    void OnGetSkinPackClick();
    // The scroll position of the currency offers: the visible area's height less (screen height / screen
    // width x the design width - 330).
    float GetDiamondEndPos() const;

    // Hides the sections with nothing left to sell and stacks the shown ones from the top.
    void SetContent();
    // Coins or diamonds flying from `from` to the main panel's counters.
    void SetGoldAni(lf::Transform* from);
    void SetDiamondAni(lf::Transform* from);

  protected:
    void OnDestroy() override;

  private:
    void FindParts();
    void OnSkinUnlock(const QMsgDispatcher::ParamList& params);
    void Fly(int kind, lf::Transform* from, int count);
    bool registered_ = false;

    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<UIShop> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<UIShop>& instance = State().instance;
};
