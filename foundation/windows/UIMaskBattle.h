#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Text;
}

// The battle's purchase waiting mask (FUIMaskBuy): stays while the purchase flag Global::inPurchase is
// set, however long, and closes 0.4 seconds of real time after it drops (also while the battle is paused).
class UIMaskBattle : public UIBase {
  public:
    static constexpr float kCloseDelay = 0.4f;

    lf::Ref<lf::Text> txtMsg;

    // Does not call the base: shows, comes in front and starts waiting.
    void Init(Callback callback, std::vector<std::any> args) override;
    // The base close (pops the battle stack, close sound), then hides.
    void OnClose() override;

  private:
    lf::Routine Wait();
    lf::RoutineHandle routine_;
};
