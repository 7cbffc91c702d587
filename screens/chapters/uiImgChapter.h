#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lf {
class Image;
class Outline;
class Text;
}  // namespace lf

// One of the carousel's six chapter marks: the shown chapter's number on an open or a locked background,
// and a ring around the selected one. Its parts are found below its object when it wakes: "imgBg",
// "imgFg", "imgSelect", "txt" (with its outline).
class uiImgChapter : public lf::Component {
  public:
    lf::Ref<lf::Image> imgBg, imgFg, imgSelect;
    lf::Ref<lf::Text> txt;
    lf::Ref<lf::Outline> outLine;
    // Number and outline colours: open, selected, locked.
    std::vector<lf::Color> colors;
    bool isLock = false;

    // Shown chapter n: its number, its lock from the progress, then the normal look.
    void Init(int n);
    void SetNormal();
    void SetSelected();

  protected:
    void Awake() override;

  private:
    void Wake();
    void Colour(std::size_t number, std::size_t outline);
};
