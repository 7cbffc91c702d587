/*
 * Runs the card draw as a chain: Init grants and deals, CardAppear animates and opens the cards to
 * taps, a tapped card asks GetSinglePrize for its award, and the last turn starts ShowOtherPrize,
 * which ends by asking the victory window for its buttons. Three counters walk the same cardAward
 * array: singlePrizeIndex for the turns, showPrizeIndex for the reveal and maxPrizeNum for the
 * boundary of what has been granted. Init has to come before CardAppear, because it sets the
 * counters and gives each card its control.
 */
#include "battle/results/UICardControl.h"

#include "battle/results/UIBattleCardVictory.h"
#include "battle/results/UICardProp.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

namespace {

struct DrawState {
    lf::Ref<UICardControl> instance;
};

DrawState& State() {
    return lf::ModuleState<DrawState>();
}

}  // namespace

UICardControl* UICardControl::Instance() {
    return State().instance.Get();
}

void UICardControl::Awake() {
    State().instance = this;
    lf::Transform& root = GetTransform();
    ani = GetGameObject().GetComponent<lf::Animator>();
    txtTitle = Parts::Find<lf::Text>(root, "txtTitle");
    txtLeftCount = Parts::Find<lf::Text>(root, "txtLeftCount");
    txtFirstPass = Parts::Find<lf::Text>(root, "txtFirstPass");
    adButton = Parts::FindObject(root, "btnGetAll");
    // The list is packed: if card1 is missing, card2 takes position 1. Later loops therefore go by
    // list position, not by the number in the name.
    cardPropList.clear();
    for (int i = 0; i < 4; ++i)
        if (lf::Ref<UICardProp> card = Parts::Find<UICardProp>(root, "Cards/card" + std::to_string(i)))
            cardPropList.push_back(card);
}

void UICardControl::OnDestroy() {
    // Clears the entry only if it is still this draw, so a newer one that woke before this was
    // destroyed stays registered.
    if (State().instance.Get() == this) State().instance = nullptr;
}

void UICardControl::ShowLeftCount(int left) {
    RVLocalization::SetText(
        txtLeftCount.Get(),
        RVLocalization::GetText("UI_UIVictoryPanelText_LEFT_CARD_FLIP") + std::to_string(left));
}

void UICardControl::Init(const std::array<Award, 4>& rewardContent, bool isFirstPass, int stageStar) {
    // Stops the waits of an earlier deal, which could otherwise open or reveal the new cards too
    // soon.
    StopAllCoroutines();
    // The get-all-cards video button, taken by the rewarded-ad buttons of the monetisation layer.
    if (lf::GameObject* button = adButton.Get()) {
        // The callback holds a Ref and tests it, because the video may end after the draw is gone.
        lf::Ref<UICardControl> self = this;
        const bool taken = GameHooks::Get().AttachGetAllCardButton(*button, isFirstPass, [self] {
            if (self) self->GetMorePrize();
        });
        button->SetActive(taken);
    }
    // How many cards may be turned: two for a first clear with three stars, else one.
    const bool bonus = isFirstPass && stageStar == 3;
    // Both start at the first award no turn will reveal: with two turns, awards 0 and 1 are turned
    // and the reveal begins at 2.
    maxPrizeNum = showPrizeIndex = bonus ? 2 : 1;
    singlePrizeIndex = 0;
    if (txtFirstPass) txtFirstPass->GetGameObject().SetActive(bonus);
    if (txtLeftCount) txtLeftCount->GetGameObject().SetActive(true);
    ShowLeftCount(maxPrizeNum);
    RVLocalization::GetText(txtTitle.Get(), "UI_UIVictoryPanelText_CHOSE_PRIZE", false, false);
    // The awards already the player's are granted now.
    cardAward = rewardContent;
    // Grants the front of the array, the same awards GetSinglePrize hands out later, so what a
    // turn shows is what was saved. The profile is written once, after the loop.
    for (int i = 0; i < maxPrizeNum; ++i)
        Helper::SaveResource(cardAward[static_cast<std::size_t>(i)], kGrantMethod, false);
    SaveData::Write();
    // Shuffle: each face drawn from the remaining positions.
    indexArray = {0, 1, 2, 3};
    for (int& slot : dealt_) {
        // Taking out each drawn position keeps the faces distinct. Picks 2, 0, 1, 0 take 2 from
        // {0,1,2,3}, 0 from {0,1,3}, 3 from {1,3} and then 1, so dealt_ is {2,0,3,1} and
        // indexArray ends empty.
        const int pick = lf::Random::Range(0, static_cast<int>(indexArray.size()));
        slot = indexArray[static_cast<std::size_t>(pick)];
        indexArray.erase(indexArray.begin() + pick);
    }
    // The faces, not clickable yet.
    for (std::size_t i = 0; i < cardPropList.size() && i < dealt_.size(); ++i) {
        UICardProp* card = cardPropList[i].Get();
        if (!card) continue;
        card->control = this;
        card->Clear();
        card->SetBtnEnable(false);
        card->SetBackEnable(true);
        // This face only lies under the back. A turn calls Init again with the award of that turn,
        // so the shuffle does not decide what a tap gives.
        card->Init(cardAward[static_cast<std::size_t>(dealt_[i])], false);
    }
}

void UICardControl::CardAppear() {
    StartCoroutine(AppearRoutine());
}

lf::Routine UICardControl::AppearRoutine() {
    // The cards show (real time).
    Helper::PlaySound(AudioName::Common_CardFlip);
    for (const lf::Ref<UICardProp>& card : cardPropList)
        if (card) card->PropShowAni();
    co_await lf::WaitForSecondsRealtime{kShowTime};
    // The shuffle (real time).
    Helper::PlaySound(AudioName::Common_CardShuffle);
    if (lf::Animator* shuffle = ani.Get()) shuffle->SetEnabled(true);
    co_await lf::WaitForSecondsRealtime{kShuffleTime};
    // Every card idle and open to a tap.
    for (const lf::Ref<UICardProp>& card : cardPropList) {
        if (!card) continue;
        card->PropShowIdle();
        card->SetBtnEnable(true);
    }
}

// With two turns the first call shows 1 left and returns award 0, the second closes the draw and
// returns award 1, and a third returns none.
std::optional<Award> UICardControl::GetSinglePrize() {
    if (singlePrizeIndex >= maxPrizeNum) return std::nullopt;
    ++singlePrizeIndex;
    ShowLeftCount(maxPrizeNum - singlePrizeIndex);
    if (singlePrizeIndex == maxPrizeNum) {
        if (txtLeftCount) txtLeftCount->GetGameObject().SetActive(false);
        if (txtFirstPass) txtFirstPass->GetGameObject().SetActive(false);
        // The card being tapped is still unmarked here, since GetPrize sets HaveGet after this
        // returns. Its button goes off too, until ShowOtherPrize enables them all.
        for (const lf::Ref<UICardProp>& card : cardPropList)
            if (card && !card->HaveGet) card->SetBtnEnable(false);
        StartCoroutine(ShowOtherPrize());
        RVLocalization::GetText(txtTitle.Get(), "UI_UIVictoryPanelText_CONGRATULATION", false, false);
    }
    return cardAward[static_cast<std::size_t>(singlePrizeIndex - 1)];
}

lf::Routine UICardControl::ShowOtherPrize() {
    // A second before the reveal (real time).
    co_await lf::WaitForSecondsRealtime{kRevealDelay};
    // The other cards show the awards that are left; every card now opens its description.
    Helper::PlaySound(AudioName::Common_CardFlip);
    for (const lf::Ref<UICardProp>& card : cardPropList) {
        if (!card) continue;
        // Enabled before the skip below, so turned cards open up as well. No turn is left, so a
        // tap now falls through to the description.
        card->SetBtnEnable(true);
        if (card->HaveGet || showPrizeIndex >= static_cast<int>(cardAward.size())) continue;
        card->Init(cardAward[static_cast<std::size_t>(showPrizeIndex)], false);
        card->ShowPrize();
        ++showPrizeIndex;
    }
    // Then the end buttons (real time).
    co_await lf::WaitForSecondsRealtime{kButtonsDelay};
    if (UIBattleCardVictory* window = UIBattleCardVictory::Instance()) window->SetBtnShow();
}

void UICardControl::GetMorePrize() {
    Helper::PlaySound(AudioName::Common_CardGet);
    for (const lf::Ref<UICardProp>& card : cardPropList) {
        // maxPrizeNum doubles as the cursor: from 1, three unturned cards receive awards 1, 2 and
        // 3 and it ends at 4. The loop goes through the cards in the same order as ShowOtherPrize,
        // so each card is granted the award it was revealed with.
        if (!card || card->HaveGet || maxPrizeNum >= static_cast<int>(cardAward.size())) continue;
        const Award& award = cardAward[static_cast<std::size_t>(maxPrizeNum)];
        card->Init(award, false);
        card->GetMorePrize();
        Helper::SaveResource(award, kVideoGrantMethod, false);
        ++maxPrizeNum;
    }
    SaveData::Write();
}
