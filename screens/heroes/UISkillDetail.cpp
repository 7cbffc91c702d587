/*
 * Shows one hero skill at its saved level and holds the steps that raise it. Init stores the
 * arguments, places the bubble and calls OnSkillLevelChange, which reads the level from SaveData
 * and redraws the texts, price and button state. SkillUp relies on the skillLevel and locked
 * values left by that redraw, and calls it again once the new level is saved. Without a skill,
 * both the redraw and the upgrade do nothing.
 */
#include "screens/heroes/UISkillDetail.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "screens/heroes/SkillText.h"
#include "units/hero/Hero.h"

using Parts = TemplateParts;

namespace {
// Gives 0 for an index outside the list, so a configuration list shorter than the skill levels is
// never read past its end.
int ListEntry(const std::vector<int>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : 0;
}
}  // namespace

void UISkillDetail::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transBg) transBg = root.Find("transBg");
    if (!talkWind) talkWind = Parts::Find<lf::RectTransform>(root, "transBg/talkWind");
    // The inner parts are looked up under the talk window, or under the root itself when there is
    // no talk window.
    lf::Transform& wind = talkWind ? *talkWind.Get() : root;
    if (!transImgArrow) transImgArrow = Parts::Find<lf::RectTransform>(wind, "transImgArrow");
    if (!txtSkillName) txtSkillName = Parts::Find<lf::Text>(wind, "txtSkillName");
    if (!txtSkillType) txtSkillType = Parts::Find<lf::Text>(wind, "txtSkillType");
    if (!txtSkillDescribe) txtSkillDescribe = Parts::Find<lf::Text>(wind, "txtSkillDescribe");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(root, "btnExit");
    if (!btnUp) btnUp = Parts::Find<lf::Button>(wind, "btnUp");
    if (!upPin) upPin = Parts::FindObject(wind, "upPin");
    if (!txtNeedCoin) txtNeedCoin = Parts::Find<lf::Text>(wind, "upPin/txtNeedCoin");
    if (!upFull) upFull = Parts::FindObject(wind, "upFull");
    if (!verticalLayoutGroup)
        verticalLayoutGroup =
            talkWind ? talkWind->GetGameObject().GetComponent<lf::VerticalLayoutGroup>() : nullptr;
    // The layout element sits on the description's own object; OnSkillLevelChange later sets its
    // height to fit the text.
    if (txtSkillDescribe) {
        preferedTrans = dynamic_cast<lf::RectTransform*>(&txtSkillDescribe->GetTransform());
        layoutElement = txtSkillDescribe->GetGameObject().GetComponent<lf::LayoutElement>();
    }
    UIBase::OnCreate();
}

void UISkillDetail::RegisterClickEvents() {
    lf::Ref<UISkillDetail> self = this;
    if (btnExit)
        btnExit->OnClick().AddListener(*this, [self] {
            // The reference is tested because the listener holds the window by Ref, not by a plain
            // pointer.
            if (!self) return;
            self->OnClose();
            self->GetGameObject().SetActive(false);
        });
    if (btnUp) btnUp->OnClick().AddListener(*this, [this] { SkillUp(); });
}

void UISkillDetail::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    GetTransform().SetAsLastSibling();
    // The arguments are read by position: skill, hero class, button position, button index. One
    // that is absent or of another type falls back to null, None, a zero vector or -1, and index
    // -1 makes Place leave the bubble where it is.
    heroSkill = Arg<std::shared_ptr<HeroSkill>>(args, 0).value_or(nullptr);
    heroClass = Arg<HeroClass>(args, 1).value_or(HeroClass::None);
    worldPos = Arg<lf::Vector3>(args, 2).value_or(lf::Vector3{});
    index = Arg<int>(args, 3).value_or(-1);
    if (verticalLayoutGroup) {
        // Padding is read, changed and written back as a whole, so the other three sides keep
        // their values.
        lf::RectOffset padding = verticalLayoutGroup->Padding();
        padding.bottom = 65;
        verticalLayoutGroup->SetPadding(padding);
    }
    if (btnUp) btnUp->GetGameObject().SetActive(false);
    Place();
    // Runs after the skill and hero are stored, since it looks up the saved level by both.
    OnSkillLevelChange();
}

// On an index outside 0 to 3 the outputs are left untouched, so the caller must check the result.
// On a pad the offsets shrink to 0.8: index 3 gives arrow 120 * 0.8 = 96 and bubble 80 * 0.8 = 64.
bool UISkillDetail::Placement(int buttonIndex, bool pad, float& arrowX, float& bubbleX) {
    const float s = pad ? 0.8f : 1.0f;
    switch (buttonIndex) {
        case 0:
            arrowX = -100 * s;
            bubbleX = -80 * s;
            return true;
        case 1:
            arrowX = 0;
            bubbleX = -70 * s;
            return true;
        case 2:
            arrowX = 0;
            bubbleX = 100 * s;
            return true;
        case 3:
            arrowX = 120 * s;
            bubbleX = 80 * s;
            return true;
        default:
            return false;
    }
}

void UISkillDetail::Place() {
    const ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    const bool pad = fit && fit->IsIpad();
    float arrowX = 0, bubbleX = 0;
    if (!Placement(index, pad, arrowX, bubbleX)) return;
    if (transImgArrow) transImgArrow->SetAnchoredPosition({arrowX, 14});
    if (talkWind) talkWind->SetLocalPosition({bubbleX, pad ? -104.0f : -130.0f, 0});
}

std::string UISkillDetail::TypeText(const HeroSkill& skill, int level) {
    switch (skill.type) {
        case SkillType::Cast: {
            // Levels count from 1 but cool-downs from 0, so level 1 reads entry 0. A cool-down of
            // 0 falls through to the "no cool-down" text instead of showing zero seconds.
            const float cool = skill.GetCoolDown(level - 1);
            if (cool != 0)
                return lf::TextFormat::ToText(cool) + RVLocalization::GetText("UI_UISkillDetailText_SECOND");
            return RVLocalization::GetText("UI_UISkillDetailText_NONE_COOL");
        }
        case SkillType::ActiveSkill:
            return RVLocalization::GetText("UI_UISkillDetailText_NONE_COOL");
        case SkillType::PassiveSkill:
            return RVLocalization::GetText("UI_UISkillDetailText_PASSIVE");
        case SkillType::Trigger:
            return RVLocalization::GetText("UI_UISkillDetailText_TRIGGER");
        default:
            return "";
    }
}

// Reloads the level from the save instead of trusting the member, so it must run after any change
// to the saved level.
void UISkillDetail::OnSkillLevelChange() {
    if (!heroSkill) return;
    skillLevel = SaveData::GetHeroSkillLevel(heroClass, heroSkill->Id);
    if (txtSkillName)
        RVLocalization::SetText(txtSkillName.Get(), RVLocalization::GetText(heroSkill->SkillName));
    // The lock is noted before the level is raised to 1; in the other order a locked skill would
    // look like an owned level 1 skill, and SkillUp would not refuse it.
    locked = skillLevel <= 0;
    if (locked) skillLevel = 1;
    if (txtSkillType) RVLocalization::SetText(txtSkillType.Get(), TypeText(*heroSkill, skillLevel));
    if (txtSkillDescribe)
        RVLocalization::SetText(txtSkillDescribe.Get(), SkillText::MainDescr(heroSkill, skillLevel));
    const GlobalConfig* g = Global::GetGlobalConfig();
    if (txtNeedCoin)
        RVLocalization::SetText(
            txtNeedCoin.Get(),
            std::to_string(g ? ListEntry(g->SkillUpResourceCostNeedList, skillLevel - 1) : 0));
    // The number of hero-level entries sets the top level: with 5 entries, level 5 counts as full.
    // Without a configuration the skill also counts as full, which disables the button.
    const bool full = !g || skillLevel >= static_cast<int>(g->SkillUpHeroLevelNeedList.size());
    if (upPin) upPin->SetActive(!full);
    if (upFull) upFull->SetActive(full);
    if (btnUp) {
        btnUp->SetInteractable(!full);
        if (lf::Image* look = btnUp->GetGameObject().GetComponent<lf::Image>()) look->SetGrey(full);
    }
    // Measured last, because the preferred height depends on the description text set above.
    if (layoutElement && txtSkillDescribe)
        layoutElement->SetPreferredHeight(txtSkillDescribe->PreferredHeight());
}

// Checks the lock, the level cap, the hero's level and the gold in that order, and the first
// failure plays the refusal sound, shows its message and ends the call. Nothing is spent or saved
// before all four pass.
void UISkillDetail::SkillUp() {
    if (!heroSkill) return;
    const GlobalConfig* g = Global::GetGlobalConfig();
    auto refuse = [](const std::string& text) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(text);
    };
    if (locked) return refuse(RVLocalization::GetText("UI_UISkillDetailText_SKILL_LOCKED"));
    if (skillLevel >= 5) return refuse(RVLocalization::GetText("UI_UISkillDetailText_FULL_LEVEL"));
    // The two lists are indexed differently: going from level 2 to 3 needs the hero level in entry
    // 2 but costs the price in entry 1.
    const int needHero = g ? ListEntry(g->SkillUpHeroLevelNeedList, skillLevel) : 0;
    if (SaveData::GetHeroLevel(heroClass) < needHero)
        return refuse(lf::TextFormat::Format("需要英雄等级{0}", needHero));
    const int price = g ? ListEntry(g->SkillUpResourceCostNeedList, skillLevel - 1) : 0;
    if (SaveData::GetResourceCount(ResourceType::Gold) < price)
        return refuse(RVLocalization::GetText("UI_UISkillDetailText_LACK_GOLD"));
    Helper::SoundBuyGold();
    // The amount is negative because this takes gold away.
    Helper::SaveDiamondOrGold(ResourceType::Gold, -price, "技能升级消耗", false, true);
    if (SDKInterface* sdk = SDKInterface::Instance())
        sdk->PointHeroSkillLevelUp(Hero::currHero, heroSkill->Id, heroSkill->Id, skillLevel, skillLevel + 1);
    // The member skillLevel still holds the old level down to the final redraw, so each step here
    // writes skillLevel + 1 for the new one. The level is stored before the message goes out, so a
    // listener that reads the save finds the new value.
    SaveData::SaveHeroSkillLevel(heroClass, heroSkill->Id, skillLevel + 1);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenSkillLevelChange, {heroSkill->Id, skillLevel + 1});
    SaveData::Write();
    // Brings skillLevel, the price and the full state in line with the saved level; another
    // upgrade would otherwise start from the old one.
    OnSkillLevelChange();
}
