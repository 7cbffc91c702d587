#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/bridge/PurchaseToken.h"
#include "foundation/records/Award.h"

class DiaToGoldItem;
class MoneyItem;
class SkinItem;
namespace lf {
class GameObject;
class Text;
class Transform;
}  // namespace lf

// The shop's lists of offers, each a section of the page: its rows made once and kept for the life of
// the page.

// Four gold bundles for diamonds, rows of the pool "ABPrefab/UI/UIShop/DiaToGoldItem" taken when the
// section is created.
class UIShopDiamondToGold : public lf::Component {
  public:
    static constexpr int kRows = 4;
    lf::Ref<lf::Transform> transParent;
    std::vector<lf::Ref<DiaToGoldItem>> diaToGoldItems;

    void Create();
    void Init(std::function<void(lf::Transform*)> action);
};

// One diamond pack per entry of the tuning's ShopMoneyToDiamond (the entry's index is the store token),
// rows of the pool "ABPrefab/UI/UIShop/moneyItem", set up on the first Init only.
class UIShopMoneyToDiamond : public lf::Component {
  public:
    lf::Ref<lf::Transform> transMoneyItemParent;
    lf::Ref<lf::Text> txtDiamond;
    std::function<void(lf::Transform*)> tempAc;
    std::vector<lf::Ref<MoneyItem>> moneyToDiamondScript;
    bool haveInit = false;

    void Create();
    void Init(std::function<void(lf::Transform*)> action);
};

// The five single skins for money, rows of the template "MoneyToSkinItem" of "ABPrefab/UI/UIShop", made
// on the first Init only.
class UIShopMoneyToSkin : public lf::Component {
  public:
    lf::Ref<lf::Transform> transMoneyToSkinParent;
    lf::Ref<lf::Text> txtDiamond;
    std::vector<lf::Ref<SkinItem>> moneyToSkinScript;
    std::array<PurchaseToken, 5> tokens = {PurchaseToken::GirlSkinOne, PurchaseToken::Hero2SkinOne,
                                           PurchaseToken::Hero3SkinOne, PurchaseToken::Hero4SkinTwo,
                                           PurchaseToken::Hero5SkinOne};
    std::array<Award, 5> skinReward = {
        Award(AwardType::Skin, 0, "Girl_1"), Award(AwardType::Skin, 0, "Hero2_1"),
        Award(AwardType::Skin, 0, "Hero3_1"), Award(AwardType::Skin, 0, "Hero4_2"),
        Award(AwardType::Skin, 0, "Hero5_1")};
    lf::Ref<lf::GameObject> objPrefab;
    bool haveInit = false;

    void Create();
    void Init();
};
