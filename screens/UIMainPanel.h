#pragma once

#include "engine/core/Component.h"

// The menu's five-page main panel. So far only the shop jump that the lack-of-currency tip uses; the
// pages, page control and counters come with the menu screens.
class UIMainPanel : public lf::Component {
  public:
    // Moves the panel to the shop page and scrolls the shop to its diamond offers. Until the pages exist
    // there is no page to move to: the request is logged.
    virtual void OnGetDiamondClick();
};
