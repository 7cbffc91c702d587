#pragma once

#include "engine/core/Component.h"

// Developer switch: the key D toggles the download test switch of the chapter list.
class UIIputManager : public lf::Component {
  protected:
    void Update() override;
};
