#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/windows/UIBase.h"

class MoneyItemInGame;
namespace lf {
class Button;
class Text;
class Transform;
}  // namespace lf

// The battle's diamond window (5008 FUIBuyDia): the store's diamond packs inside a battle, opened by the
// revive offer when the player lacks diamonds, with the place of the shortage ("战斗内复活"), which the
// packs' purchase buttons report with a bought pack. The rows are made once per window object from the
// pool "ABPrefab/ScenePrefab/UIBuyDia/moneyItemInGame", one per entry of GlobalConfig::ShopMoneyToDiamond,
// and bound again at later openings. The diamond counter counts to the profile's diamonds in 0.4 s of
// real time after each purchase. Its exit closes it and sends WhenDiamondChanged. Parts, found by name
// below "aniTrans" when it is created: "txtTitle", "diamonds/txtDiaNow", "transMoneyItemParent", "btnExit".
class UIBuyDiaInGame : public UIBase {
  public:
    static constexpr float kCountTime = 0.4f;

    // The window object woken last; none outside a battle that opened it.
    static UIBuyDiaInGame* Instance();

    lf::Ref<lf::Transform> aniTrans;
    lf::Ref<lf::Transform> transMoneyItemParent;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDiaNow;
    lf::Ref<lf::Button> btnExit;
    std::function<void(lf::Transform*)> tempAc;
    std::vector<lf::Ref<MoneyItemInGame>> moneyToDiamondScript;
    std::string comeFrom;
    bool init = false;

    // args: [std::string comeFrom].
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;
    // The exit: off the stack, WhenDiamondChanged, the closing animation, then hidden.
    void Close();
    // The counter counted from what it shows to the profile's diamonds.
    void CountDiamonds();

  private:
    struct RunState {
        lf::Ref<UIBuyDiaInGame> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    lf::TweenHandle count_;
};
