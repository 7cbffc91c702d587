#pragma once

#include "foundation/windows/UIBase.h"

// The stage download's mask (DownloadMask): a dim layer over the menu that takes every touch while a
// stage download runs; the download opens it and closes it when it ends. Its close is silent.
class UIDownloadMask : public UIBase {
  public:
    // No tall-screen fit or other base creation steps.
    void OnCreate() override {}
    // Base Init (show), in front of its siblings.
    void Init(Callback callback, std::vector<std::any> args) override;
    // Off the stack and hidden.
    void OnClose() override;
    void PlayeSound() override {}
};
