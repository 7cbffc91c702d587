/*
 * Fills a small description panel for one reward. Init reads either form of arguments into
 * awardType, rewardThing and tempAward, and Fill then picks the title and description by type.
 * Types without special handling go through SetEntry, which looks them up in the propDes table.
 * The texts must be written before the layout heights are set, because the heights are measured
 * from them.
 */
#include "monetisation/rewards/UICommonShow.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/EnemyData.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/AllPropDes.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"
#include "units/hero/Hero.h"

void UICommonShow::OnCreate() {
    // The parts must be found first: RegisterClickEvents skips a null btnExit, and the panel would
    // then have no close listener.
    InitDataStructure();
    UIBase::OnCreate();
}

void UICommonShow::InitDataStructure() {
    lf::Transform& root = GetTransform();
    if (!bgTrans) bgTrans = root.Find("bg");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "bg/txtTitle");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "bg/txtDes");
    if (!txtBattlePassShow) txtBattlePassShow = TemplateParts::Find<lf::Text>(root, "bg/txtBattlePassShow");
    if (!btnExit) btnExit = TemplateParts::Find<lf::Button>(root, "btnExit");
    if (!layoutElement) layoutElement = TemplateParts::Find<lf::LayoutElement>(root, "bg/txtDes");
    if (!conditionElement)
        conditionElement = TemplateParts::Find<lf::LayoutElement>(root, "bg/txtBattlePassShow");
    // The table is fetched again on each call, unlike the parts above, which are kept once found.
    propDes = PrizeHelper::PropDesTable();
}

void UICommonShow::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UICommonShow::Init(Callback callback, std::vector<std::any> args) {
    (void)callback;
    UIBase::Init(nullptr, {});
    GetTransform().SetAsLastSibling();
    // A missing or wrongly typed position falls back to a default vector rather than stopping the
    // set-up.
    const lf::Vector3 position = Arg<lf::Vector3>(args, 0).value_or(lf::Vector3{});
    if (bgTrans) bgTrans->SetPosition(position);

    std::string extra;
    bool hasAmount = false;
    // The argument count alone tells the forms apart: exactly two means position and Award, and
    // any other count is read as position, type and key.
    if (args.size() == 2) {
        tempAward = Arg<Award>(args, 1).value_or(Award());
        awardType = tempAward.awardType;
        rewardThing = tempAward.rewardThingType;
        hasAmount = true;
    } else {
        awardType = Arg<AwardType>(args, 1).value_or(AwardType::None);
        rewardThing = Arg<std::string>(args, 2).value_or("");
        // The kind form builds an award with amount 0, so the later code can use tempAward in both
        // forms. Fill gets hasAmount to know that this 0 is no real amount.
        tempAward = Award(awardType, 0, rewardThing);
        if (args.size() > 3) {
            extra = Arg<std::string>(args, 3).value_or("");
            if (extra == "battle") extra.clear();
        }
    }
    if (lf::Text* line = txtBattlePassShow.Get()) {
        // With no extra text the line is deactivated and emptied, which also clears what an
        // earlier Init left there.
        line->GetGameObject().SetActive(!extra.empty());
        line->SetText(extra);
        // The height is measured after SetText, so it fits the new text; for an empty line the old
        // height is left alone, as the line is inactive.
        if (!extra.empty() && conditionElement) conditionElement->SetPreferredHeight(line->PreferredHeight());
    }
    Fill(hasAmount);
    // This has to follow Fill, otherwise the panel would be sized for the previous reward's
    // description.
    if (layoutElement && txtDes) layoutElement->SetPreferredHeight(txtDes->PreferredHeight());
}

void UICommonShow::SetEntry(AwardType type, const std::string& key) {
    // A missing table or entry blanks both texts, so a reused panel does not keep the last
    // reward's words.
    std::shared_ptr<const PropDes> des = propDes ? propDes->GetDes(type, key) : nullptr;
    RVLocalization::SetText(txtTitle.Get(), des ? RVLocalization::GetText(des->titleKey) : std::string());
    RVLocalization::SetText(txtDes.Get(), des ? RVLocalization::GetText(des->desKey) : std::string());
}

void UICommonShow::Fill(bool hasAmount) {
    const std::string& key = rewardThing;
    auto show = [this](const std::string& title, const std::string& des) {
        RVLocalization::SetText(txtTitle.Get(), title);
        RVLocalization::SetText(txtDes.Get(), des);
    };
    switch (awardType) {
        case AwardType::Prop:
            // The table is keyed by the last character of the prop's key, so "Prop3" looks up "3"
            // and "Prop12" would look up "2". An empty key is passed on as it is, because size() -
            // 1 would wrap around.
            SetEntry(AwardType::Prop, key.empty() ? key : key.substr(key.size() - 1));
            return;
        case AwardType::NewTalent: {
            // These keys name no single talent to load, so they get the general talent title and
            // description.
            if (key.empty() || key == "0" || key == "TTW0" || key == "TTW1" || key == "TTW2" ||
                key == "TTW3") {
                show(RVLocalization::GetText("UI_UICommonShowText_TALENTTITLE"),
                     RVLocalization::GetText("UI_UICommonShowText_TALENTDES"));
                return;
            }
            std::shared_ptr<TowerTalent> talent = TowerTalentCollection::GetAssetFormID(key);
            if (!talent) {
                show("", "");
                return;
            }
            // The description depends on the player's saved level for this talent, so the same key
            // can read differently as the profile advances.
            show(talent->GetTalentName(),
                 talent->GetMainDescr(SaveData::GetTalentWallLevel(key), Global::MaxTalentWallLevel, true));
            return;
        }
        case AwardType::Skill: {
            // The kind form has no level: the skill's first level is described.
            Award skill = tempAward;
            // The level is set on a copy, which leaves tempAward with the amount it was given.
            if (!hasAmount) skill.addValue = 1;
            show(PrizeHelper::GetRewardName(skill), PrizeHelper::GetPropDes(skill));
            return;
        }
        case AwardType::TowerAtk:
            if (hasAmount) {
                show(RVLocalization::GetText("UI_UICommonShowText_TOWERSTRENGTH"),
                     PrizeHelper::GetPropDes(tempAward));
            } else {
                // Without an amount the table's generic text stands in for the percentage.
                SetEntry(AwardType::TowerAtk, key);
                // SetEntry has just written both texts; the title is then replaced, so this must
                // come second. The description from the table stays.
                RVLocalization::SetText(txtTitle.Get(),
                                        RVLocalization::GetText("UI_UICommonShowText_TOWERSTRENGTH"));
            }
            return;
        case AwardType::Star:
            // The key is not looked up here but inserted into the localized title as its argument.
            show(lf::TextFormat::Format(RVLocalization::GetText("UIBattlePass_CurrentStar"), key),
                 RVLocalization::GetText("UIBattlePass_CurrentStarDes"));
            return;
        case AwardType::EnemyBoss: {
            // The key is the asset's name in the enemy bundle; an enemy that fails to load leaves
            // both texts empty.
            auto enemy = ABOperation::Load<EnemyData>(key, EnemyData::kBundle);
            show(enemy ? enemy->GetName() : std::string(), enemy ? enemy->GetDescr() : std::string());
            return;
        }
        default:
            SetEntry(awardType, key);
            return;
    }
}

void UICommonShow::OnClose() {
    UIBase::OnClose();
    GetGameObject().SetActive(false);
}
