#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"

namespace lf {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace lf

// The chapter bar, the older way into a chapter: the selected chapter's art, localised name and progress,
// and a button opening the chapter picker (2301, by id). At its first frame and at each Init it chooses
// the chapter after the battle that just ended, as the carousel does, but stores it and writes the
// profile; on WhenSelectChapterChange it shows the profile's selected chapter again. Its parts are found
// below its object when it wakes: "btnChoseChapter", "txtChapter", "txtStage"; the icon "IconChapter1" is
// copied under the button.
class UIChangeChapter : public lf::Component {
  public:
    lf::Ref<lf::Button> btnChoseChapter;
    lf::Ref<lf::Text> txtChapter, txtStage;
    lf::Ref<lf::SkeletonGraphic> skeleton;

    void Init();
    void GetBaseData();
    // The profile's selected chapter and half: its art, name and progress.
    void Show();

    UIChangeChapter() = default;
    // A copy holds no subscription of its own until it wakes.
    UIChangeChapter(const UIChangeChapter& other) : lf::Component(other) {}

  protected:
    void Awake() override;
    void Start() override;

  private:
    lf::Subscription chapterChanged_;
};
