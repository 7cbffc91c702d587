#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/records/FightPrepareProp.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// One row of the pre-battle prop shop (a pooled item "PropBuy" of "ABPrefab/UI/UIGame"): a pack of one
// battle prop for diamonds, added to the stock at once. The row never writes the profile; its window
// writes it when it closes. Too few diamonds: the lack sound and the diamond shortage tip, nothing else.
class UIPorpBuy : public PrefabBase {
  public:
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtCount;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Button> btnBuy;
    lf::Ref<lf::Text> txtPrice;
    lf::Ref<lf::Text> txtSellCount;
    lf::Ref<lf::Image> mImgResourceIcon;
    PropType propType = PropType::None;
    FightPrepareProp prepareProp;
    std::function<void()> ac;

    void Init(const FightPrepareProp& prop, std::function<void()> action);
    // PropOne "gb_13", PropThree "gb_15" of the general atlas; none for any other kind.
    static std::shared_ptr<const lf::Sprite> GetPropSprite(PropType type);
    void OnBtnBuyClick();

    UIPorpBuy() = default;
    UIPorpBuy(const UIPorpBuy& other) : PrefabBase(other) {}

  protected:
    void Awake() override;

  private:
    void FindParts();
};
