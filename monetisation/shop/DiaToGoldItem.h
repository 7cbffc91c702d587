#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "foundation/pools/PrefabBase.h"

namespace lf {
class Button;
class Image;
class Text;
class Transform;
}  // namespace lf

// One gold bundle of the shop (pooled "ABPrefab/UI/UIShop/DiaToGoldItem"): entry `index` of the tuning's
// sellGoldList for entry `index` of consumDiaForCoin diamonds. Exactly the price is enough; too few
// diamonds show the diamond tip and change nothing.
class DiaToGoldItem : public PrefabBase {
  public:
    static constexpr const char* kMethod = "钻石买金币";
    static constexpr const char* kShortageFrom = "商城买金币";

    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtGetGold;
    lf::Ref<lf::Button> btnSelf;
    lf::Ref<lf::Text> txtConsumeDia;
    int index = 0;
    std::function<void(lf::Transform*)> getAniAc;

    using PrefabBase::Init;
    void Init(int index, std::function<void(lf::Transform*)> action);
    void OnSelfBtnClick();

  protected:
    void Awake() override;

  private:
    void FindParts();
    bool bound_ = false;
};
