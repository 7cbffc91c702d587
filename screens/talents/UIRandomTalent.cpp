/*
 * Runs one card flip from the deal to the close. Init draws the awards, deals a shuffled copy and
 * starts the opening routine, which lets the cards be tapped once the shuffle has played.
 * GetSinglePrize pays the first award for the pick, then a routine opens the other cards and
 * brings in the buttons, to leave or to take the rest through GetOtherPrize. Payment follows the
 * order of awards, not the card tapped or the faces dealt. Clear resets the pick both at opening
 * and after closing.
 */
#include "screens/talents/UIRandomTalent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ads/ADButtonMainGetAllCard.h"
#include "monetisation/rewards/PrizeContent.h"
#include "profile/SaveData.h"
#include "screens/talents/UICardMainProp.h"

using Parts = TemplateParts;

namespace {

constexpr const char* kReason = "天赋界面翻拍获得";

// The scale drops to 0 at once, so the object is out of view until the tween brings it to full
// size. SetUpdate(true) keeps the tween running when game time is paused.
void GrowIn(lf::Transform* t, float seconds, const lf::AnimationCurve& curve) {
    if (!t) return;
    t->SetLocalScale({0, 0, 0});
    lf::Tweens::Scale(t, 1.0f, seconds).SetEase(curve).SetUpdate(true);
}

}  // namespace

UIRandomTalent* UIRandomTalent::Instance() {
    return State().instance.Get();
}

void UIRandomTalent::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transAni) transAni = root.Find("transAni");
    // Without transAni the parts are looked up from the window's own root.
    lf::Transform& panel = transAni ? *transAni.Get() : root;
    for (size_t i = 0; i < cardProps.size(); ++i)
        if (!cardProps[i])
            cardProps[i] = Parts::Find<UICardMainProp>(panel, "cards/card" + std::to_string(i));
    if (!aniAppear) aniAppear = Parts::Find<lf::Animator>(panel, "cards");
    if (!btnReturn) btnReturn = Parts::Find<lf::Button>(panel, "btnReturn");
    if (!btnGetAll) btnGetAll = Parts::Find<ADButtonMainGetAllCard>(panel, "btnGetAll");
    if (!txtTitle) txtTitle = Parts::Find<lf::Text>(panel, "txtTitle");
    if (!txtGet) txtGet = Parts::Find<lf::Text>(panel, "btnReturn/txtGet");
    if (!txtGetAll) txtGetAll = Parts::Find<lf::Text>(panel, "btnGetAll/txtGetAll");
    if (txtTitle)
        RVLocalization::SetText(txtTitle.Get(), RVLocalization::GetText("UI_UIRandomTalent_CHOSE_PRIZE"));
    if (txtGet) RVLocalization::SetText(txtGet.Get(), RVLocalization::GetText("UI_UINewTalentText_GET"));
    if (txtGetAll)
        RVLocalization::SetText(txtGetAll.Get(), RVLocalization::GetText("UI_UINewTalentText_GET_ALL"));
    UIBase::OnCreate();
    State().instance = this;
    // The callback holds a Ref and tests it, so a reward that arrives after the window is gone
    // does nothing.
    if (btnGetAll)
        btnGetAll->Init([self = lf::Ref<UIRandomTalent>(this)] {
            if (self) self->GetOtherPrize();
        });
}

void UIRandomTalent::RegisterClickEvents() {
    if (btnReturn) btnReturn->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UIRandomTalent::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Helper::UIOpenAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Clear runs before the deal: it drops the earlier pick and shrinks the buttons that
    // ButtonsAppear will grow in later.
    Clear();
    awards = PrizeContent::GetRandomTalent();
    // Only the copy is shuffled, for the faces shown at the start. The member must keep its drawn
    // order, because the grants index into it: 0 for the pick, 1 and up for the rest.
    std::vector<Award> dealt = awards;
    Reshuffle(dealt);
    cardObjName.clear();
    for (size_t i = 0; i < cardProps.size(); ++i) {
        UICardMainProp* card = cardProps[i].Get();
        if (!card) continue;
        // GetSinglePrize uses a name's position here as an index into cardProps, so both must run
        // in the same order. The names must also differ, as the search stops at the first match.
        cardObjName.push_back(card->GetGameObject().Name());
        if (i < dealt.size()) card->Init(dealt[i], false);
        // Taps stay off until AppearControl has played the shuffle.
        card->SetBtnEnable(false);
    }
    if (btnGetAll)
        btnGetAll->Init([self = lf::Ref<UIRandomTalent>(this)] {
            if (self) self->GetOtherPrize();
        });
    StartCoroutine(AppearControl());
}

std::vector<Award>& UIRandomTalent::Reshuffle(std::vector<Award>& array) {
    const int n = static_cast<int>(array.size());
    // Places are settled from the back. With 3 awards, place 2 swaps with one of 0 to 2, place 1
    // with one of 0 to 1, and place 0 with itself. Range leaves out its upper bound, so r stays
    // within the unsettled part. An empty array skips the loop.
    for (int j = 0; j < n; ++j) {
        const int r = lf::Random::Range(0, n - j);
        std::swap(array[static_cast<size_t>(r)], array[static_cast<size_t>(n - 1 - j)]);
    }
    return array;
}

// The faces show for 2 s and the shuffle then plays for 1.5 s, so taps are accepted from 3.5 s on.
// The animator stays on another 0.5 s and goes off 4 s after the start.
lf::Routine UIRandomTalent::AppearControl() {
    Helper::PlaySound(AudioName::Common_CardFlip);
    for (const lf::Ref<UICardMainProp>& card : cardProps)
        if (card) card->PropShowAni();
    co_await lf::WaitForSecondsRealtime{2};
    Helper::PlaySound(AudioName::Common_CardShuffle);
    if (aniAppear) aniAppear->SetEnabled(true);
    co_await lf::WaitForSecondsRealtime{1.5f};
    for (const lf::Ref<UICardMainProp>& card : cardProps)
        if (card) {
            card->PropShowIdle();
            card->SetBtnEnable(true);
        }
    co_await lf::WaitForSecondsRealtime{0.5f};
    if (aniAppear) aniAppear->SetEnabled(false);
}

void UIRandomTalent::GetSinglePrize(const std::string& cardName) {
    // The flag goes up before anything is granted, so a second tap in the same opening pays
    // nothing.
    if (alreadyGet) return;
    alreadyGet = true;
    Helper::PlaySound(AudioName::Common_CardGet);
    const auto at = std::find(cardObjName.begin(), cardObjName.end(), cardName);
    if (at != cardObjName.end() && !awards.empty()) {
        const size_t picked = static_cast<size_t>(at - cardObjName.begin());
        for (size_t i = 0; i < cardProps.size(); ++i) {
            UICardMainProp* card = cardProps[i].Get();
            if (!card) continue;
            if (i == picked) {
                // The card is refilled before it opens, whatever it was dealt. If it showed
                // awards[2] at the start, it still turns up awards[0], the award paid below.
                card->Init(awards[0], false);
                card->PropSelectOpen();
                // ShowOtherPrize and GetOtherPrize pass over the card marked here.
                card->HaveGet = true;
            } else {
                card->SetBtnEnable(false);
            }
        }
        // The pick is granted and written before the other cards open, so leaving during the
        // reveal does not lose it.
        SaveResource(awards[0]);
        SaveData::Write();
    }
    StartCoroutine(ShowOtherPrize());
}

lf::Routine UIRandomTalent::ShowOtherPrize() {
    co_await lf::WaitForSecondsRealtime{1};
    Helper::PlaySound(AudioName::Common_CardFlip);
    // Counting starts at 1 because awards[0] belongs to the pick. If the middle card was picked,
    // the first shows awards[1] and the last awards[2].
    size_t next = 1;
    for (const lf::Ref<UICardMainProp>& card : cardProps) {
        if (!card || card->HaveGet) continue;
        if (next < awards.size()) card->Init(awards[next], false);
        ++next;
        card->PropUnSelectOpen();
    }
    // All cards accept taps again, but alreadyGet still refuses another pick until Clear.
    for (const lf::Ref<UICardMainProp>& card : cardProps)
        if (card) card->SetBtnEnable(true);
    ButtonsAppear();
}

void UIRandomTalent::ButtonsAppear() {
    if (btnReturn) GrowIn(&btnReturn->GetTransform(), btnReturnTime, curveBtnReturn);
    if (btnGetAll) GrowIn(&btnGetAll->GetTransform(), btnAniTime, curveBtnGetAll);
}

void UIRandomTalent::SaveResource(const Award& award) {
    const int amount = static_cast<int>(award.addValue);
    // Award types other than these two grant nothing. Both callers follow with SaveData::Write, so
    // GetOtherPrize needs one write for all its awards.
    switch (award.awardType) {
        case AwardType::NewTalent:
            Helper::SaveTalentPiece(award.rewardThingType, kReason, amount);
            // Sent after the pieces are saved, so that receivers such as the talent wall, which
            // refills on this message, read the new amounts.
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::OnADTalentUpSuccess, {});
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetTalent, {});
            break;
        case AwardType::Gold:
            Helper::SaveDiamondOrGold(ResourceType::Gold, amount, kReason, false, true);
            break;
        default:
            break;
    }
}

void UIRandomTalent::GetOtherPrize() {
    for (const lf::Ref<UICardMainProp>& card : cardProps)
        if (card && !card->HaveGet) card->PropSelectOpen();
    // Starts at 1, as the pick has already paid awards[0].
    for (size_t i = 1; i < awards.size(); ++i)
        SaveResource(awards[i]);
    SaveData::Write();
    // The buttons leave the screen at once, while the opened cards stay in view for the second
    // that CloseControl waits.
    if (btnReturn) btnReturn->GetTransform().SetLocalScale({0, 0, 0});
    if (btnGetAll) btnGetAll->GetTransform().SetLocalScale({0, 0, 0});
    StartCoroutine(CloseControl());
}

lf::Routine UIRandomTalent::CloseControl() {
    co_await lf::WaitForSecondsRealtime{1};
    OnClose();
}

void UIRandomTalent::Clear() {
    if (btnReturn) btnReturn->GetTransform().SetLocalScale({0, 0, 0});
    if (btnGetAll) btnGetAll->GetTransform().SetLocalScale({0, 0, 0});
    if (aniAppear) aniAppear->SetEnabled(false);
    for (const lf::Ref<UICardMainProp>& card : cardProps)
        if (card) card->Clear();
    // A window reused from the cache starts a new draw: without this its pick would be refused.
    alreadyGet = false;
}

void UIRandomTalent::OnClose() {
    UIBase::OnClose();
    lf::Ref<UIRandomTalent> self = this;
    // Clearing waits for the closing animation, so the cards do not change while still in view.
    // With no animation to wait for, the same step runs at once. The Ref covers a window destroyed
    // in between.
    auto finish = [self] {
        if (!self) return;
        self->Clear();
        self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(transAni.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
