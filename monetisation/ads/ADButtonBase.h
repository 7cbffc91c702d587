#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace lf {
class Button;
}  // namespace lf

// A rewarded-ad button whose uses are decided by the window that holds it (one use per window, or a
// small count a subclass keeps). The button is the Button on the component's own object. A tap, once
// the server time is known, plays a rewarded video; the button stays unusable while the video plays and
// after one closed early, until its window sets it up again. After a video watched to the end it is
// usable again, the subclass grants its prize (ProvidePrize) and the window's action runs. With no video
// ready the tap shows the network message (the menu's common message in the menu scene, the battle's
// toast elsewhere) and asks the native side for one. The videos are polled a frame at a time, so a paused
// battle does not hold the answer back.
class ADButtonBase : public lf::Component {
  public:
    lf::Ref<lf::Button> btnAD;
    // Run after a video watched to the end; may be empty.
    std::function<void()> action;

    // Called by the holding window each time it shows the button: keeps the action, reports the button
    // as shown while it is usable, and asks the native side for a video when none is ready.
    virtual void Init(std::function<void()> act);
    virtual void PointADButtonShow() {}
    virtual void PointADButtonClick() {}
    virtual void ProvidePrize() {}
    // The button usable or not.
    virtual void SetEnable(bool enable);

    bool Interactable() const;

  protected:
    void Awake() override;
    // Finds the button and binds its tap, once; the holding window may set the button up before the
    // object has woken (an inactive object).
    void FindParts();
    // Not usable and greyed, or usable in its normal look.
    void SetGrey();
    void SetNormal();

  private:
    // The button's interactable flag alone, whatever a subclass's SetEnable adds to it.
    void SetInteractable(bool interactable);
    void OnTap();
    lf::Routine VideoRoutine();
    bool bound_ = false;
};
