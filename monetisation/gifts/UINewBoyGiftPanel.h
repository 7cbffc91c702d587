#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

class EnergyAnimControler;
class PurchaseButtonNewBoyGift;
class UINewBoyGiftItem;
namespace lf {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace lf

// The new-player gift UINewBoyGiftPanel (2309), a menu window: one purchase for the whole profile of the
// product NewBoyGift, the gold, diamonds and props of the tuning's newBoyGiftContent, its four items at
// fixed places. The store's grant gives the contents and marks the gift bought in the same write; after
// the sale the window tells the game page (NewBoyGiftCanGet), flies coins and diamonds to the menu's
// counters (the flights go on under "CommonPanel" after the window has gone) and closes.
class UINewBoyGiftPanel : public UIBase {
  public:
    static constexpr const char* kItemBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kItemName = "uiNewBoyGiftItem";
    static constexpr const char* kFlyBundle = "ABPrefab/UI/UIShop";
    static constexpr int kCoins = 6;
    static constexpr int kDiamonds = 5;

    lf::Ref<lf::Button> btnExit;
    lf::Ref<PurchaseButtonNewBoyGift> btnGet;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Transform> transParent;
    lf::Ref<lf::Transform> tranAni;
    lf::Ref<lf::Transform> transSecondCanvas;
    std::array<lf::Ref<EnergyAnimControler>, 2> eneryAnis;
    std::array<lf::Ref<lf::GameObject>, 2> prefabs;
    lf::Ref<lf::GameObject> prefabGiftItem;
    std::array<lf::Ref<lf::RectTransform>, 2> targetTrans;
    std::vector<lf::Ref<UINewBoyGiftItem>> giftItems;
    const std::array<lf::Vector3, 4> giftPos{{{-45, 80, 0}, {145, 80, 0}, {-140, -70, 0}, {50, -70, 0}}};

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // The steps after the store has sold the gift (the purchase button's success action).
    void Bought();

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;

  private:
    void FindCounters();
    void Fly(size_t which, int count, bool gold);
};
