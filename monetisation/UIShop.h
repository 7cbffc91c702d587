#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"

// The shop screen. So far only its instance and the place that sent the player to it (kept for the
// shop's purchase analytics); the shop itself comes with the monetisation screens.
class UIShop : public lf::Component {
  public:
    // The live shop screen, none when there is none.
    static UIShop* Instance() { return instance.Get(); }

    std::string comeFrom;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<UIShop> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<UIShop>& instance = State().instance;
};
