#pragma once

#include <functional>

#include "monetisation/ads/ADButtonBase.h"

namespace lf {
class GameObject;
}  // namespace lf

// The battle victory window's get-all-cards video button: once per draw, a video watched to the end
// turns and grants every card the player has not won (the draw's action) and greys the button. Its
// analytics placement tells a first clear from a replay.
class ADButtonGetAllCard : public ADButtonBase {
  public:
    static constexpr const char* kFirstPassPosition = "首通广告得所有卡牌";
    static constexpr const char* kReplayPosition = "复刷广告得所有卡牌";
    static constexpr const char* kPositionType = "多倍奖励";

    bool isFirstPass = false;

    // Makes `button` the get-all-cards button of a new draw (the component added on first use): usable in
    // its normal look, its placement chosen by isFirstPass, `reward` run after a watched video. Always
    // takes the button.
    static bool Attach(lf::GameObject& button, bool isFirstPass, std::function<void()> reward);

    void PointADButtonShow() override;
    void PointADButtonClick() override;
    void ProvidePrize() override;

  protected:
    // The button's size, 400 x 100, and its picture's ("btnImage"), 400 x 133.4.
    void Start() override;

  private:
    const char* Position() const { return isFirstPass ? kFirstPassPosition : kReplayPosition; }
};
