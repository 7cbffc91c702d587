#pragma once

#include <functional>

#include "foundation/records/EndAni.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Image;
class SkeletonGraphic;
}  // namespace lf

// The base of the windows that answer a battle result with one int through the result's ChooseAction
// (victory, defeat and the climb's two). They never close themselves and do not refuse a second press:
// the battle acts on the first answer it sees. A window closed (by anyone) or destroyed before it gave
// its final answer answers 0, the way back to the menu, so that no battle routine waits for ever; the
// log says so.
class BattleResultWindow : public UIBase {
  public:
    // The answer given for a window that goes without one.
    static constexpr int kSafeChoice = 0;

    // The base close (off its stack, close sound), then the safe answer when none was given.
    void OnClose() override;
    // An answer is still owed to the battle.
    bool AwaitsAnswer() const { return pending_; }

  protected:
    // At each Init: the callback of this opening, owed an answer. An earlier opening's callback that was
    // never answered gets the safe answer first.
    void Listen(std::function<void(int)> choose);
    // Answers `choice`. A final answer settles the opening; a passing one (the climb defeat's 2, after
    // which a second answer follows) leaves it owed.
    void Answer(int choice, bool final = true);
    void OnBeforeDestroy() override;

    // The end animation of the battle's hero in its worn skin ("victory" or "defeat"), looping on real
    // time.
    static void ShowHeroEnd(lf::SkeletonGraphic* view, EndAni endAni);
    // The banner: the general icon `english` in English, `chinese` otherwise, at its native size.
    static void ShowBanner(lf::Image* image, const char* english, const char* chinese);

  private:
    void AnswerSafely(const char* why);

    std::function<void(int)> choose_;
    bool pending_ = false;
};
