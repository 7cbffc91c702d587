/*
 * Handles one card of the draw: its tap, its look and its animator triggers. UICardControl sets
 * the control pointer, switches the button on and drives the animations, while the card calls back
 * only to ask for a turn. HaveGet divides the two meanings of a tap, a turn before it is set and a
 * description after it. Name size, frame and count are worked out from currAward.
 */
#include "battle/results/UICardProp.h"

#include "battle/results/BattleWindowHost.h"
#include "battle/results/UICardControl.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"

using Parts = TemplateParts;

void UICardProp::Awake() {
    UICommonProp::Awake();
    lf::Transform& root = GetTransform();
    objBack = Parts::FindObject(root, "objBack");
    objSelect = Parts::FindObject(root, "objSelect");
    ani = GetGameObject().GetComponent<lf::Animator>();
    rect = Parts::Find<lf::RectTransform>(root, "rect");
    txtName = Parts::Find<lf::Text>(root, "rect/txtName");
}

void UICardProp::RegisterClickEvents() {
    if (lf::Button* button = btnSelf.Get()) button->OnClick().AddListener(*this, [this] { GetPrize(); });
}

// A tap becomes a turn only while the card is unturned, has a control and a turn is left.
// Otherwise it falls through to the description.
void UICardProp::GetPrize() {
    if (!HaveGet && control) {
        if (std::optional<Award> award = control->GetSinglePrize()) {
            Helper::PlaySound(AudioName::Common_CardGet);
            PropSelectOpen();
            Init(*award, false);
            // Set only once an award was received, so a refused tap leaves the card open for
            // GetMorePrize.
            HaveGet = true;
            return;
        }
    }
    Helper::SoundCommonDown();
    // Without a host the tap makes only its sound.
    if (BattleWindowHost* host = BattleWindowHost::Require("UICardProp", "the reward description"))
        host->ShowPropTips(GetTransform().Position(), currAward.awardType, currAward.rewardThingType);
}

void UICardProp::SetPropName() {
    if (lf::RectTransform* nameRect = rect.Get())
        nameRect->SetSizeDelta(currAward.awardType == AwardType::NewTalent ? lf::Vector2{150, 150}
                                                                           : lf::Vector2{100, 100});
    if (lf::Text* name = txtName.Get())
        RVLocalization::SetText(name, GameHooks::Get().RewardName(currAward).value_or(""));
}

std::string UICardProp::CardFrameName(const Award& award) {
    const std::string& key = award.rewardThingType;
    switch (award.awardType) {
        case AwardType::HeroPiece:
            return "card_04";
        case AwardType::NewTalent: {
            // These keys are settled without asking the hook. For the rest, rarity 1 gives card_02
            // and 3 gives card_04, while any other value, or no answer at all, ends at card_03.
            if (key.empty() || key == "0" || key == "TTW0" || key == "TTW2") return "card_03";
            if (key == "TTW1") return "card_02";
            if (key == "TTW3") return "card_04";
            const std::optional<int> rarity = GameHooks::Get().TalentRarity(key);
            if (rarity == 1) return "card_02";
            if (rarity == 3) return "card_04";
            return "card_03";
        }
        default:
            return "card_01";
    }
}

Helper::SpritePtr UICardProp::GetImgOutLine() {
    return Helper::GetGeneralIcon(CardFrameName(currAward));
}

void UICardProp::SetTextCount() {
    lf::Text* count = txtCount.Get();
    if (!count) return;
    count->GetGameObject().SetActive(currAward.addValue > 0);
    // Without the reward helpers the count falls back to the icon's own form.
    const std::string text = GameHooks::Get().PrizeText(currAward).value_or("x" + CountText(currAward));
    count->SetText(text);
    // Measures characters, not bytes, with the prefix included: "x20" has 3 and keeps its size,
    // "x100" has 4 and is fitted to the box.
    if (lf::Utf8::Length(text) > 3) count->SetResizeTextForBestFit(true);
}

void UICardProp::SetBtnEnable(bool enable) {
    SetButtonEnable(enable);
}

void UICardProp::Trigger(const char* name) {
    if (lf::Animator* animator = ani.Get()) animator->SetTrigger(name);
}

// Switches the animator on instead of firing a trigger. The control calls this before
// PropShowIdle.
void UICardProp::PropShowAni() {
    if (lf::Animator* animator = ani.Get()) animator->SetEnabled(true);
}

void UICardProp::PropShowIdle() {
    Trigger("idle");
}

// The back is hidden directly as well as by trigger, so the face shows even on a card without an
// animator.
void UICardProp::PropSelectOpen() {
    Trigger("selectOpen");
    SetBackEnable(false);
}

void UICardProp::PropUnSelectOpen() {
    Trigger("unSelectOpen");
    SetBackEnable(false);
}

// Opens the card without setting HaveGet, so a later GetMorePrize still finds it as one to grant.
void UICardProp::ShowPrize() {
    PropUnSelectOpen();
}

void UICardProp::OnEnter() {
    Trigger("enter");
}

void UICardProp::SetBackEnable(bool enable) {
    if (objBack) objBack->SetActive(enable);
}

// Marks the card first, so its next tap describes the award instead of asking for a turn. If the
// reveal already opened it, hiding the back again changes nothing.
void UICardProp::GetMorePrize() {
    HaveGet = true;
    PropSelectOpen();
}

// Resets only the mark; the control's Init sets back, button and face itself.
void UICardProp::Clear() {
    HaveGet = false;
}
