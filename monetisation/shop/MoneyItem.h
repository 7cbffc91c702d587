#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/pools/PrefabBase.h"

class PurchaseButtonDiamond;
namespace lf {
class Image;
class Text;
class Transform;
}  // namespace lf

// A diamond pack of the shop (pooled "ABPrefab/UI/UIShop/moneyItem"): entry `token` of the tuning's
// ShopMoneyToDiamond, its icon "shop_" + (token + 33) of the main atlas and a store button for the
// token; a bought pack flies its diamonds from the icon.
class MoneyItem : public PrefabBase {
  public:
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtCount;
    lf::Ref<PurchaseButtonDiamond> buttonDiamond;

    using PrefabBase::Init;
    void Init(int token, std::function<void(lf::Transform*)> action);

    // The icon of a pack: "shop_33" for token 0.
    static std::string IconName(int token);
    // The diamonds of entry `token` of ShopMoneyToDiamond in default number form; "0" past the list.
    static std::string CountText(int token);

  protected:
    void Awake() override;

  private:
    void FindParts();
};
