#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class Image;
}

// Dresses a window's background in one hero's art (the hero-unlock window): the background and three
// decorations from the main atlas, each at its native size. The girl, and any other value, leaves them
// as they are. Its parts are found below its object when it wakes: "imgBG", "imgDes1" to "imgDes3".
class UIBGControl : public lf::Component {
  public:
    lf::Ref<lf::Image> imgBG, imgDes1, imgDes2, imgDes3;

    void Init(HeroClass heroClass);

  protected:
    void Awake() override;
};
