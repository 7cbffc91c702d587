/*
 * Turns one Award into a visible reward cell. Awake finds the parts, Init stores the award in
 * currAward, and the setters then read that field to fill the frame, the icon and the count. Each
 * setter skips a part that was not found, so a template may leave some out. The click handler also
 * reads currAward, so a reused cell describes the award it shows now.
 */
#include "foundation/widgets/UICommonProp.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GameHooks.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"

void UICommonProp::Awake() {
    FindParts();
}

void UICommonProp::FindParts() {
    lf::Transform& root = GetTransform();
    // A reference that is already set is kept. The named child wins over the root's own button,
    // because the second lookup runs only when the first found nothing.
    if (!btnSelf) btnSelf = TemplateParts::Find<lf::Button>(root, "btnSelf");
    if (!btnSelf) btnSelf = GetGameObject().GetComponent<lf::Button>();
    if (!imgOutLine) imgOutLine = TemplateParts::Find<lf::Image>(root, "imgOutLine");
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtCount) txtCount = TemplateParts::Find<lf::Text>(root, "txtCount");
}

void UICommonProp::Init(const Award& award, bool battle) {
    // Both fields are stored before the setters below, which take no argument and read currAward.
    isBattle = battle;
    currAward = award;
    // Without this guard a reused cell would gain one more listener per Init, and one tap would
    // run OnClick several times. The flag is set even when no button was found, so the parts must
    // be in place before the first Init.
    if (!isInit) {
        RegisterClickEvents();
        isInit = true;
    }
    SetBg();
    SetImgIcon();
    SetTextCount();
    SetPropName();
}

void UICommonProp::RegisterClickEvents() {
    // Captures the cell, not the award, and calls the virtual OnClick, so a derived view's
    // override runs.
    if (lf::Button* button = btnSelf.Get()) button->OnClick().AddListener(*this, [this] { OnClick(); });
}

void UICommonProp::SetBg() {
    if (lf::Image* frame = imgOutLine.Get()) frame->SetSprite(GetImgOutLine());
}

Helper::SpritePtr UICommonProp::GetImgOutLine() {
    return Helper::GetMainIcon(OutLineName(currAward));
}

std::string UICommonProp::OutLineName(const Award& award) {
    const std::string& key = award.rewardThingType;
    switch (award.awardType) {
        case AwardType::NewTalent: {
            // An empty key, "0" and "TTW0" share the lowest frame; "TTW1" to "TTW3" name a rarity
            // directly. Other keys are passed to the hook as a talent.
            if (key.empty() || key == "0" || key == "TTW0") return "tf_17";
            if (key == "TTW1") return "tf_23";
            if (key == "TTW2") return "tf_24";
            if (key == "TTW3") return "tf_25";
            const std::optional<int> rarity = GameHooks::Get().TalentRarity(key);
            // An empty optional equals no number, so a talent without a known rarity falls through
            // to "tf_17".
            if (rarity == 1) return "tf_23";
            if (rarity == 2) return "tf_24";
            if (rarity == 3) return "tf_25";
            return "tf_17";
        }
        case AwardType::HeroPiece:
            return "tf_25";
        case AwardType::Hero:
        case AwardType::Skin:
            return "tf_26";
        default:
            return "tf_14";
    }
}

void UICommonProp::SetImgIcon() {
    if (lf::Image* icon = imgIcon.Get())
        icon->SetSprite(Helper::SetRewardImg(currAward.awardType, currAward.rewardThingType));
}

std::string UICommonProp::CountText(const Award& award) {
    switch (award.awardType) {
        case AwardType::TowerAtk:
            // The p0 format multiplies by 100 and drops the decimals: 0.25 is written as 25
            // percent.
            return "+" + lf::TextFormat::Format("{0:p0}", award.addValue);
        case AwardType::Skill:
            return "Lv." + lf::TextFormat::Format("{0}", award.addValue);
        default:
            return lf::TextFormat::Format("{0}", award.addValue);
    }
}

void UICommonProp::SetTextCount() {
    lf::Text* count = txtCount.Get();
    if (!count) return;
    // An amount of zero or less hides the whole count object. The text is still written.
    count->GetGameObject().SetActive(currAward.addValue > 0);
    count->SetText(CountText(currAward));
}

void UICommonProp::SetButtonEnable(bool isEnable) {
    if (lf::Button* button = btnSelf.Get()) button->SetInteractable(isEnable);
}

void UICommonProp::OnClick() {
    // Played before the checks below, so a tap is heard even when no window opens.
    Helper::SoundCommonDown();
    if (lf::SceneManager::GetActiveScene().Name() == "UIScene") {
        UIMgr* manager = UIMgr::Instance();
        if (!manager) return;
        // Without a button the cell's own position is used.
        const lf::Vector3 position = btnSelf ? btnSelf->GetTransform().Position() : GetTransform().Position();
        if (UIBase* window = manager->OpenUI(CommonUI::CommonDesShow, true))
            window->Init(nullptr, {position, currAward.awardType, currAward.rewardThingType});
        return;
    }
    // Reached in scenes other than "UIScene"; the scene's name decides, not isBattle.
    GameHooks::Get().ShowBattlePropTips(GetTransform().Position(), currAward.awardType,
                                        currAward.rewardThingType);
}
