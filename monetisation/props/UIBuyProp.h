#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "foundation/windows/UIBase.h"

class PrefabBase;
class UIPorpBuy;
namespace lf {
class Button;
class Text;
class Transform;
}  // namespace lf

// The pre-battle prop shop UIBuyProp (2312), a menu window opened without arguments: one row per entry of
// the tuning's fightPreparePropList, taken from the interface pool "ABPrefab/UI/UIGame/PropBuy" at each
// opening and returned at its close, and the diamond counter counting to the profile's diamonds after
// each purchase (0.4 s of real time). Its close writes the profile and sends WhenPropBuy.
class UIBuyProp : public UIBase {
  public:
    static constexpr float kCounterTime = 0.4f;

    lf::Ref<lf::Text> txtGetMoreProp;
    lf::Ref<lf::Button> btnClose;
    lf::Ref<lf::Text> txtCurrDiamond;
    lf::Ref<lf::Transform> aniTrans;
    lf::Ref<lf::Transform> mTransParent;
    std::vector<lf::Ref<PrefabBase>> mPbList;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // Counts the diamond counter from what it shows to the profile's diamonds.
    void CounterAni();

    UIBuyProp() = default;
    // A copy (of the template) takes the parts, not the subscription: each window subscribes when it wakes.
    UIBuyProp(const UIBuyProp& other)
        : UIBase(other),
          txtGetMoreProp(other.txtGetMoreProp),
          btnClose(other.btnClose),
          txtCurrDiamond(other.txtCurrDiamond),
          aniTrans(other.aniTrans),
          mTransParent(other.mTransParent) {}

  protected:
    // In place of the base's creation step: the counter follows WhenDiamondChanged, the label, the close.
    void OnCreate() override;

  private:
    lf::Subscription diamondChanged_;
};
