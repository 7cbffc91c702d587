#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

namespace lf {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class Image;
class RectTransform;
}  // namespace lf

// The game page's folding group of side buttons (settings, fortune wheel, enemy archive). It starts
// closed: its buttons invisible and the folder at height 0. `btnShow` opens it: the folder grows to hold
// the buttons in 0.15 s a button while they fade in one after another 0.1 s apart; closing runs the other
// way. Both run on real time, with `btnShow` not interactable meanwhile. `imgRed` is the fortune wheel's
// red dot. Its parts are found below its object when it wakes: "layOut" (the folder's grid, on
// "transFolder"), "transFolder", "btnShow", "transFolder/btnSetting", "btnShow/imgRed".
class BtnFolderControl : public lf::Component, public IMsgReceiver {
  public:
    static constexpr float kGrowPerButton = 0.15f;
    static constexpr float kStep = 0.1f;

    lf::Ref<lf::GridLayoutGroup> layOut;
    lf::Ref<lf::RectTransform> transFolder;
    lf::Ref<lf::Button> btnShow;
    lf::Ref<lf::Button> btnSetting;
    lf::Ref<lf::Image> imgRed;
    std::vector<lf::Ref<lf::CanvasGroup>> grops;
    bool isClosed = true;
    int btnNum = 0;
    // Init came before the folder was active: the closing runs when it wakes.
    bool hidePending = false;

    // The last folder created; none when it is gone.
    static BtnFolderControl* Instance() { return State().instance.Get(); }

    // Keeps the folded buttons active now, makes them invisible, the folder flat, and closes it.
    void Init();
    void CheckRed(const QMsgDispatcher::ParamList& = {});
    lf::Routine Show();
    lf::Routine Hide();
    int GetEnableBtnNum();
    // The folder's height with every kept button shown.
    float OpenHeight() const;

    BtnFolderControl() = default;
    BtnFolderControl(const BtnFolderControl& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    // Idempotent: Init may come from the page's creation, before this folder has woken.
    void FindParts();
    void SetHeight(float height);
    float Height() const;

    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<BtnFolderControl> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
