/*
 * Fills one reward card and animates the holdings shown on it. Init clears what an earlier use
 * left behind, then starts a coroutine chosen by the award's kind: resources, props or talent
 * pieces. After a short real-time wait that coroutine reads the save data and counts the holding
 * up. Running counts are held in two ways, by the counting_ handle and as tweens tied to the card
 * itself, and Init has to stop both before the card is used again. SetDoubleAni and SetUpMsgShow
 * act later on the same card, the latter with the need that ShowPieces stored.
 */
#include "monetisation/chests/UIOpenBoxProp.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"

namespace {

void Show(const lf::Ref<lf::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class T>
void Show(const lf::Ref<T>& part, bool on) {
    if (part) part->GetGameObject().SetActive(on);
}

}  // namespace

// Looks up only the parts still unset, so a reused card keeps those found on its first Init. The
// paths are relative to the card's root and must match the names in the template.
void UIOpenBoxProp::FindCardParts() {
    lf::Transform& root = GetTransform();
    if (!imgCardBack) imgCardBack = TemplateParts::Find<lf::Image>(root, "imgCardBack");
    if (!rectIcon) rectIcon = TemplateParts::Find<lf::RectTransform>(root, "imgIcon");
    if (!txtPropName) txtPropName = TemplateParts::Find<lf::Text>(root, "txtPropName");
    if (!txtPropName2) txtPropName2 = TemplateParts::Find<lf::Text>(root, "txtPropName2");
    if (!aniGet) aniGet = GetGameObject().GetComponent<lf::Animator>();
    if (!objNormalPin) objNormalPin = TemplateParts::FindObject(root, "objNormalPin");
    if (!txtOwnedCount) txtOwnedCount = TemplateParts::Find<lf::Text>(root, "objNormalPin/txtOwnedCount");
    if (!txtOwnedUnit) txtOwnedUnit = TemplateParts::Find<lf::Text>(root, "objNormalPin/txtOwnedUnit");
    if (!imgResources) imgResources = TemplateParts::Find<lf::Image>(root, "objNormalPin/imgResources");
    if (!txtTmepHave) txtTmepHave = TemplateParts::Find<lf::Text>(root, "objNormalPin/txtTmepHave");
    if (!objPinPiece) objPinPiece = TemplateParts::FindObject(root, "objPinPiece");
    if (!txtTalentLv) txtTalentLv = TemplateParts::Find<lf::Text>(root, "objPinPiece/txtTalentLv");
    if (!imgFg) imgFg = TemplateParts::Find<lf::Image>(root, "objPinPiece/imgFg");
    if (!txtTalentProgress)
        txtTalentProgress = TemplateParts::Find<lf::Text>(root, "objPinPiece/txtTalentProgress");
    if (!txtUp) txtUp = TemplateParts::Find<lf::Text>(root, "objPinPiece/txtUp");
    if (!txtUp_Two) txtUp_Two = TemplateParts::Find<lf::Text>(root, "upTag/txtUp_Two");
}

lf::GameObject* UIOpenBoxProp::UpTag() const {
    if (!txtUp_Two) return nullptr;
    lf::Transform* parent = txtUp_Two->GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

void UIOpenBoxProp::Init(const Award& award, bool battle) {
    FindCardParts();
    // A coroutine left from the previous award would wake after its wait and start a second count
    // on this card, so it is stopped before anything is reset.
    StopAllCoroutines();
    counting_.Kill();
    if (lf::GameObject* tag = UpTag()) tag->SetActive(false);
    const std::string name = PrizeHelper::GetRewardName(award);
    RVLocalization::SetText(txtPropName.Get(), name, true);
    RVLocalization::SetText(txtPropName2.Get(), name, true);
    SetPropNameEnable(false);
    const float side = award.awardType == AwardType::NewTalent ? 200.f : 150.f;
    if (rectIcon) rectIcon->SetSizeDelta({side, side});
    SetNoneOtherMsg();
    GetTransform().SetLocalScale({1, 1, 1});
    // A card reused from a doubled opening loses its grown count.
    if (txtCount) {
        lf::Tweens::Kill(&txtCount->GetTransform());
        txtCount->GetTransform().SetLocalScale({1, 1, 1});
    }
    // Ends the tweens registered with SetTarget(this), which are the talent bar and the doubled
    // amount; counting_ is ended through its own handle above.
    lf::Tweens::Kill(this);
    RVLocalization::GetText(txtOwnedUnit.Get(), "UI_UIOpenBoxPropText_Single", false, false);
    RVLocalization::GetText(txtTmepHave.Get(), "UI_UIOpenBoxPropText_TEMPHAVE", false, false);
    UICommonProp::Init(award, battle);
    switch (award.awardType) {
        case AwardType::Gold:
        case AwardType::Diamond:
            StartCoroutine(ShowResources());
            break;
        case AwardType::Prop:
            StartCoroutine(ShowProps());
            break;
        case AwardType::NewTalent:
            StartCoroutine(ShowPieces());
            break;
        default:
            break;
    }
}

// Frame and back by kind; the talents' by rarity. Other kinds keep what the card shows.
void UIOpenBoxProp::SetBg() {
    const char* frame = nullptr;
    const char* back = nullptr;
    switch (currAward.awardType) {
        case AwardType::Gold:
        case AwardType::Diamond:
        case AwardType::Prop:
            frame = "openBox_01";
            back = "openBox_05";
            break;
        case AwardType::NewTalent: {
            // An empty optional equals none of the three numbers, so frame and back stay null and
            // both sprites are left as they are. The same holds for a rarity outside 1 to 3.
            const std::optional<int> rarity = GameHooks::Get().TalentRarity(currAward.rewardThingType);
            if (rarity == 1) frame = "openBox_02", back = "openBox_06";
            if (rarity == 2) frame = "openBox_03", back = "openBox_07";
            if (rarity == 3) frame = "openBox_04", back = "openBox_08";
            break;
        }
        default:
            break;
    }
    if (frame && imgOutLine) imgOutLine->SetSprite(Helper::GetMainIcon(frame));
    if (back && imgCardBack) imgCardBack->SetSprite(Helper::GetMainIcon(back));
}

void UIOpenBoxProp::SetTextCount() {
    if (!txtCount) return;
    txtCount->GetGameObject().SetActive(true);
    txtCount->SetText("X" + std::to_string(static_cast<int>(currAward.addValue)));
}

// Enables the animator before asking it for the state; without an animator the call does nothing.
void UIOpenBoxProp::PlayGet(const char* state) {
    if (aniGet) {
        aniGet->SetEnabled(true);
        aniGet->Play(state);
    }
}

lf::Routine UIOpenBoxProp::ShowResources() {
    co_await lf::WaitForSecondsRealtime{kHoldingDelay};
    PlayGet("uiOpenBoxProp");
    const bool gold = currAward.awardType == AwardType::Gold;
    const int total = SaveData::GetResourceCount(gold ? ResourceType::Gold : ResourceType::Diamond);
    if (txtOwnedCount) {
        // The award is already in the saved total, so subtracting it gives the amount held before:
        // with a total of 500 and an award of 120 the text starts at 380, and SetAni is given 500
        // as its goal.
        txtOwnedCount->SetText(std::to_string(total - static_cast<int>(currAward.addValue)));
        counting_ = Helper::SetAni(txtOwnedCount.Get(), total);
    }
}

lf::Routine UIOpenBoxProp::ShowProps() {
    co_await lf::WaitForSecondsRealtime{kHoldingDelay};
    PlayGet("uiOpenBoxProp");
    const int held =
        SaveData::GetPropCount(static_cast<PropType>(std::atoi(currAward.rewardThingType.c_str())));
    if (txtOwnedCount) {
        // Unlike the currencies, a prop count starts from 0 and not from the number held before
        // the award.
        txtOwnedCount->SetText("0");
        counting_ = Helper::SetAni(txtOwnedCount.Get(), held);
    }
}

lf::Routine UIOpenBoxProp::ShowPieces() {
    co_await lf::WaitForSecondsRealtime{kHoldingDelay};
    PlayGet("uiOpenBoxProp");
    const std::string& id = currAward.rewardThingType;
    const int level = SaveData::GetTalentWallLevel(id);
    RVLocalization::SetText(
        txtTalentLv.Get(), level > 0
                               ? RVLocalization::GetText("UI_UIOpenBoxPropText_LEVEL") + std::to_string(level)
                               : RVLocalization::GetText("UI_UIOpenBoxPropText_UNACTIVE"));
    currPiece = SaveData::GetTowerTalentPieceCount(id);
    // Cleared first because either lookup may come back empty, and then the need must not be the
    // one of an earlier talent. The cost asked for is that of the level after the current one: at
    // level 3 it is the cost of level 4.
    nextUpNeed = 0;
    if (const std::optional<int> rarity = GameHooks::Get().TalentRarity(id))
        if (const std::optional<TalentUpCost> cost = GameHooks::Get().TalentUpCostOf(*rarity, level + 1))
            nextUpNeed = cost->upStarCostPiece;
    RVLocalization::GetText(
        txtUp.Get(), level > 0 ? "UI_UIOpenBoxPropText_CAN_LEVEL_UP" : "UI_UIOpenBoxPropText_CAN_ACTIVE",
        false, false);
    RVLocalization::GetText(txtUp_Two.Get(),
                            level > 0 ? "UI_UIOpenBoxPropText_LEVEL_UP" : "UI_UIOpenBoxPropText_ACTIVE",
                            false, false);
    Show(txtUp, false);
    // At the wall's top level no level follows: the bar is full and nothing can be levelled up.
    const int need = nextUpNeed;
    const int held = currPiece;
    // With 30 pieces held and 40 needed the bar goes to 0.75 and the text runs from 0/40 to 30/40.
    // With 50 held the target is 1.25 and the text ends at 50/40. Without a need the division is
    // skipped and the text is the bare count.
    const float target = need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 1.f;
    lf::Ref<lf::Text> progress = txtTalentProgress;
    const std::string suffix = need > 0 ? "/" + std::to_string(need) : "";
    if (progress) progress->SetText("0" + suffix);
    // The callbacks hold their own Refs to the parts, not the card, and test them at each step
    // because a part may be gone before the count ends.
    counting_ = lf::Tweens::Count(0, held, kCountUp, [progress, suffix](int v) {
                    if (progress) progress->SetText(std::to_string(v) + suffix);
                }).SetUpdate(true);
    lf::Ref<lf::Image> fill = imgFg;
    lf::Ref<lf::Text> up = txtUp;
    if (fill) fill->SetFillAmount(0);
    lf::Tweens::Float(0, target, kCountUp,
                      [fill](float f) {
                          if (fill) fill->SetFillAmount(f);
                      })
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([fill, up, need] {
            // A need of 0 also fills the bar, so it is ruled out here; otherwise the text would
            // offer a level that does not exist.
            if (up && fill && need > 0 && fill->FillAmount() >= 1) up->GetGameObject().SetActive(true);
        });
}

void UIOpenBoxProp::SetNoneOtherMsg() {
    Show(txtUp, false);
    Show(objNormalPin, false);
    Show(objPinPiece, false);
    Show(txtPropName, false);
}

void UIOpenBoxProp::SetOtherMsgShow() {
    switch (currAward.awardType) {
        case AwardType::Gold:
        case AwardType::Diamond:
            Show(objPinPiece, false);
            Show(objNormalPin, true);
            Show(txtOwnedUnit, false);
            Show(imgResources, true);
            if (imgResources)
                imgResources->SetSprite(Helper::GetResourceIcon(
                    currAward.awardType == AwardType::Gold ? ResourceType::Gold : ResourceType::Diamond));
            break;
        // objPinPiece is not touched for a prop; it stays hidden from the SetNoneOtherMsg call in
        // Init.
        case AwardType::Prop:
            Show(objNormalPin, true);
            Show(txtOwnedUnit, true);
            Show(imgResources, false);
            break;
        case AwardType::NewTalent:
            Show(objPinPiece, true);
            Show(objNormalPin, false);
            break;
        default:
            break;
    }
    Show(txtPropName, true);
}

void UIOpenBoxProp::SetUpMsgShow() {
    if (currAward.awardType != AwardType::NewTalent) return;
    // Read again because a second grant may have raised the count since ShowPieces stored it.
    // nextUpNeed is still the value ShowPieces set after its wait: with 35 held and 40 needed the
    // tag stays hidden, at 40 it appears.
    currPiece = SaveData::GetTowerTalentPieceCount(currAward.rewardThingType);
    if (lf::GameObject* tag = UpTag()) tag->SetActive(nextUpNeed > 0 && currPiece >= nextUpNeed);
}

void UIOpenBoxProp::SetPropNameEnable(bool enable) {
    Show(txtPropName2, enable);
}

void UIOpenBoxProp::SetCardBackEnable(bool enable) {
    Show(imgCardBack, enable);
}

void UIOpenBoxProp::SetDoubleAni(bool isDouble) {
    if (!isDouble) return;
    // An award of 50 runs from X50 to X100, while currAward itself keeps the single amount of 50.
    const int amount = static_cast<int>(currAward.addValue);
    lf::Ref<lf::Text> count = txtCount;
    lf::Tweens::Count(amount, amount * 2, kCountUp,
                      [count](int v) {
                          if (count) count->SetText("X" + std::to_string(v));
                      })
        .SetUpdate(true)
        .SetTarget(this);
    // This tween hangs on the text's transform and not on the card, which is why Init kills it
    // separately and sets the scale back to 1.
    if (count) lf::Tweens::Scale(&count->GetTransform(), 1.2f, 0.2f).SetUpdate(true);
    PlayGet("AdDouble");
    SetUpMsgShow();
}
