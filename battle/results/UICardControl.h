#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/records/Award.h"

namespace lf {
class Animator;
class Text;
}  // namespace lf

class UICardProp;

// The victory window's draw of four face-down cards. The first one or two settlement awards (two on a
// first clear with three stars) are the player's from the start: they are granted into the profile when
// the draw is dealt, and the turns reveal them in array order whichever card is tapped. When the turns
// are used up the other cards show the remaining awards; a completed get-all-cards video grants those.
// Every wait is on real time. Parts below it: "ani" (its own animator, the shuffle), "txtTitle",
// "txtLeftCount", "txtFirstPass", the cards "Cards/card0" to "Cards/card3" and the video button
// "btnGetAll", which the monetisation layer takes (GameHooks::AttachGetAllCardButton); nothing taking
// it, it stays hidden.
class UICardControl : public lf::Component {
  public:
    static constexpr float kShowTime = 2;
    static constexpr float kShuffleTime = 1.5f;
    static constexpr float kRevealDelay = 1;
    static constexpr float kButtonsDelay = 0.7f;
    static constexpr const char* kGrantMethod = "结算翻牌获得";
    static constexpr const char* kVideoGrantMethod = "结算看广告翻牌获得";

    lf::Ref<lf::Animator> ani;
    lf::Ref<lf::GameObject> adButton;
    lf::Ref<lf::Text> txtLeftCount;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtFirstPass;
    std::vector<lf::Ref<UICardProp>> cardPropList;
    std::array<Award, 4> cardAward{};
    // Turns taken so far.
    int singlePrizeIndex = 0;
    // Turns allowed; then the count of awards that are the player's.
    int maxPrizeNum = 2;
    // The next award to reveal on an unturned card.
    int showPrizeIndex = 0;
    std::vector<int> indexArray{0, 1, 2, 3};

    // The open draw; none while no victory window lives.
    static UICardControl* Instance();

    // Deals the draw: the video button, the turns (1, or 2 on a first clear with 3 stars), the grants of
    // the awards already the player's (the profile written), the shuffled faces, all cards unclickable.
    void Init(const std::array<Award, 4>& rewardContent, bool isFirstPass, int stageStar);
    // Shows the cards (2 s), shuffles (1.5 s) and makes them turnable.
    void CardAppear();
    // The award of the next turn (in array order), none when no turn is left; the last turn starts the
    // reveal.
    std::optional<Award> GetSinglePrize();
    // After a completed video: every card not the player's becomes the player's and its award is granted;
    // the profile is written.
    void GetMorePrize();
    // The permutation the last deal showed the faces in.
    const std::array<int, 4>& DealtOrder() const { return dealt_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    lf::Routine AppearRoutine();
    lf::Routine ShowOtherPrize();
    void ShowLeftCount(int left);
    std::array<int, 4> dealt_{0, 1, 2, 3};
};
