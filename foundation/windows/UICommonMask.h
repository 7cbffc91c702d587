#pragma once

#include "engine/core/Ref.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Text;
}

// The menu's purchase waiting mask (CommonMask): blocks input while a store purchase runs and closes,
// silently, on the message PurChaseOver. It keeps the window below it visible.
class UICommonMask : public UIBase, public IMsgReceiver {
  public:
    // The child "txtMsg", found when the window is created.
    lf::Ref<lf::Text> txtMsg;

    // Only registers for PurChaseOver: no tall-screen fit or other base creation steps.
    void OnCreate() override;
    // Base Init (show), in front of its siblings, an empty message.
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnBeforeDestroy() override;
    // Silent.
    void PlayeSound() override {}
    bool IsNotClose() const override { return true; }

  private:
    void OnPurchaseOver(const QMsgDispatcher::ParamList& params);
};
