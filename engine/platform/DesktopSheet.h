#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lf {

class Text;

// The desktop native side's sheets, as a phone shows its store and its ads over the game: an overlay
// canvas in front of every other ("DesktopSheet", kept across scene changes) with a panel ("Panel").
// A purchase sheet shows the product and its price with "btnBuy" and "btnCancel"; a video sheet counts
// its seconds of real time ("txtCount") and ends by itself with the reward, or early, without it, by its
// "btnClose". The answer is called once, and the sheet is gone after it. One sheet at a time: a new one
// replaces one still shown, which then answers as cancelled.
class DesktopSheet : public Component {
  public:
    static constexpr const char* kName = "DesktopSheet";

    // answer(true): bought; answer(false): cancelled.
    static DesktopSheet* ShowPurchase(const std::string& product, const std::string& price,
                                      std::function<void(bool)> answer);
    // answer(true): watched to the end; answer(false): closed early.
    static DesktopSheet* ShowVideo(const std::string& title, double seconds,
                                   std::function<void(bool)> answer);

    // The sheet shown now; none when there is none.
    static DesktopSheet* Current();

    void Answer(bool yes);

  protected:
    void Update() override;

  private:
    static DesktopSheet* Create(const std::string& title, const std::string& line);

    std::function<void(bool)> answer_;
    Ref<Text> count_;
    double seconds_ = 0;
    double shownAt_ = 0;
    bool counting_ = false;
};

}  // namespace lf
