#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// The menu's gold and diamond counters with their plus buttons (every stacked window closes, then the
// main panel moves to the shop's offers). Init writes both counters at once; a change rolls a counter to
// the saved balance in 1 s of real time; a counter of more than 4 characters uses best-fit sizing. Its
// parts are found below its object when it wakes: "txtDiamond", "txtGold", "btnGetGold",
// "btnGetDiamond".
class UIResources : public lf::Component, public IMsgReceiver {
  public:
    static constexpr int kBestFitLimit = 4;

    lf::Ref<lf::Text> txtDiamond, txtGold;
    lf::Ref<lf::Button> btnGetGold, btnGetDiamond;

    void Init();
    void FreshGold(const QMsgDispatcher::ParamList& = {});
    void FreshDiamond(const QMsgDispatcher::ParamList& = {});
    // A balance changed while the menu is open: announce it (WhenGoldChanged / WhenDiamondChanged with
    // the new balance) and roll the counter to it.
    void UpdateGold();
    void UpdateDiamond();

    UIResources() = default;
    UIResources(const UIResources& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void OnDestroy() override;
};
