#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

class UIPrepareProp;

// The pre-battle window's two prop slots, the children "prop0" and "prop1": the player's PropOne and
// PropThree counts. Filled by the window at each opening and again on WhenPropBuy, which the prop shop
// sends when it closes, so a window still open under the shop shows what was bought. The registration
// lives as long as the object.
class UIPreparePropPin : public lf::Component, public IMsgReceiver {
  public:
    std::array<lf::Ref<UIPrepareProp>, 2> props;

    void Init(const QMsgDispatcher::ParamList& = {});

    UIPreparePropPin() = default;
    // A copy (of the template) takes no registration: each slot row registers when it wakes.
    UIPreparePropPin(const UIPreparePropPin& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void OnDestroy() override;
};
