#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/pools/PrefabBase.h"

class PurchaseButtonBattleGetDiamond;
namespace lf {
class Image;
class Text;
class Transform;
}  // namespace lf

// One diamond pack of the battle's diamond window (5008), a pooled item of
// "ABPrefab/ScenePrefab/UIBuyDia/moneyItemInGame": the pack's diamonds, its icon ("shop_" and the token
// + 33 of the main atlas) and the battle's purchase button bound to the pack's product. After a granted
// purchase it calls its window's action with its own transform. Parts, found by name when it is made:
// "imgIcon", "txtCount", "buttonDiamond".
class MoneyItemInGame : public PrefabBase {
  public:
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtCount;
    lf::Ref<PurchaseButtonBattleGetDiamond> buttonDiamond;

    // token: the pack's index in GlobalConfig::ShopMoneyToDiamond (a PurchaseToken).
    void Init(int token, std::function<void(lf::Transform*)> action);

    MoneyItemInGame() = default;
    MoneyItemInGame(const MoneyItemInGame& other) : PrefabBase(other) {}

  protected:
    void Awake() override;

  private:
    void FindParts();
};
