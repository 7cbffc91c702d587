#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lf {
class Button;
}

// The optional language-pick scene before the start scene: records the chosen default language and
// loads "FowardScene".
class BeforceFowardScene : public lf::Component {
  public:
    lf::Ref<lf::Button> btnChinese;
    lf::Ref<lf::Button> btnEnglish;

    void Choose(lf::SystemLanguage language);

  protected:
    void Start() override;
};
