#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows or hides the exit button of its screen.
class SetExit : public lf::Component {
  public:
    lf::Ref<lf::GameObject> objExit;

    void SetUse() {
        if (objExit) objExit->SetActive(true);
    }
    void SetUnuse() {
        if (objExit) objExit->SetActive(false);
    }
};
