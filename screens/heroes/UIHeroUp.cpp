/*
 * Works out whether a hero's next step is a star-up or a level-up, paints the button with its
 * price, and carries the step out on a click. SetShowState stores the choice in isUpStar and
 * OnUpClick follows that stored value, so the state must be refreshed after each purchase.
 * Painting and paying both take the price from GetUpStarMsg or GetLevelUpMsg, which keeps the
 * amount shown and the amount charged on the same table entry.
 */
#include "screens/heroes/UIHeroUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/Award.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ADPoint.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

namespace {

// Entry `index` of a level list, or none past either end.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    // The index is compared as a signed number before the cast, so a negative one, such as need -
    // 2 for a need of 0, gives null instead of a huge position.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

int LevelIndex(HeroClass hero) {
    const int level = SaveData::GetHeroLevel(hero);
    // Level 7 gives entry 6; levels 0 and 1 share entry 0.
    return level > 0 ? level - 1 : 0;
}

void SetText(lf::Text* text, const std::string& value) {
    if (text) RVLocalization::SetText(text, value);
}

}  // namespace

void UIHeroUp::FindParts() {
    lf::Transform& root = GetTransform();
    if (!mObjHeroPiece) mObjHeroPiece = TemplateParts::FindObject(root, "mObjHeroPiece");
    if (!imgHeroPiece) imgHeroPiece = TemplateParts::Find<lf::Image>(root, "mObjHeroPiece/imgHeroPiece");
    if (!txtPieceCount) txtPieceCount = TemplateParts::Find<lf::Text>(root, "mObjHeroPiece/txtPieceCount");
    if (!imgResource) imgResource = TemplateParts::Find<lf::Image>(root, "imgResource");
    if (!txtResCount) txtResCount = TemplateParts::Find<lf::Text>(root, "txtResCount");
    if (!btnUp) btnUp = GetGameObject().GetComponent<lf::Button>();
    if (!mObjRed) mObjRed = TemplateParts::FindObject(root, "mObjRed");
    if (!mTxtUp) mTxtUp = TemplateParts::Find<lf::Text>(root, "mTxtUp");
}

void UIHeroUp::Awake() {
    FindParts();
    // currPageHero is read at the moment of the click, so this one listener serves whichever hero
    // was shown last.
    if (btnUp) btnUp->OnClick().AddListener(*this, [this] { OnUpClick(currPageHero); });
}

void UIHeroUp::Init(HeroClass hero) {
    currPageHero = hero;
    SetShowState(hero);
}

// ---- rules ----

int UIHeroUp::NeedStar(HeroClass hero) {
    const HeroDataCollection* table = Hero::HeroConfig();
    const int* need = table ? Entry(table->LevelUpNeddStar, LevelIndex(hero)) : nullptr;
    return need ? *need : 0;
}

bool UIHeroUp::IsUpStar(HeroClass hero) {
    // The comparison is strict: if the level's entry asks for 2 stars, a hero with 1 star goes to
    // a star-up and a hero with 2 goes on to a level-up.
    return SaveData::GetHeroStar(hero) < NeedStar(hero);
}

bool UIHeroUp::GetUpStarMsg(HeroClass hero, UpStarMsg& msg) {
    const HeroDataCollection* table = Hero::HeroConfig();
    // The list starts with the step to 2 stars: a need of 2 reads entry 0 and a need of 3 reads
    // entry 1. A need of 0 or 1 gives a negative index and ends in the error below, with msg
    // untouched.
    const UpStarMsg* entry = table ? Entry(table->upStarMsgList, NeedStar(hero) - 2) : nullptr;
    if (!entry) {
        lf::Debug::LogError("英雄升星配置不存在: " + std::to_string(NeedStar(hero)));
        return false;
    }
    msg = *entry;
    return true;
}

bool UIHeroUp::GetLevelUpMsg(HeroClass hero, ResourceType& type, int& price) {
    const HeroDataCollection* table = Hero::HeroConfig();
    const int index = LevelIndex(hero);
    const int* kind = table ? Entry(table->UpCostTypeList, index) : nullptr;
    const int* value = table ? Entry(table->UpCostValueList, index) : nullptr;
    // Both lists must reach the level. On failure type and price keep the caller's values, which
    // SetShowState relies on for its defaults.
    if (!kind || !value) {
        lf::Debug::LogError("英雄升级配置不存在: " + std::to_string(index + 1));
        return false;
    }
    type = static_cast<ResourceType>(*kind);
    price = *value;
    return true;
}

void UIHeroUp::GetUpLevelPrize(HeroClass hero) {
    // UpLevel raises the hero before calling this, so the level read here is the one just reached.
    const int level = SaveData::GetHeroLevel(hero);
    const Award award = PrizeHelper::GetHeroUpReward(hero, level);
    SDKInterface* sdk = SDKInterface::Instance();
    // Only a skill reward changes the profile here; for another type just the two counters at the
    // end are advanced.
    if (award.awardType == AwardType::Skill) {
        const std::string skillId = Helper::GetSkillNameWithIndex(hero, award.rewardThingType);
        const int value = static_cast<int>(award.addValue);
        // The reward names the skill's new level; it replaces the level, it is not added to it.
        SaveData::SaveHeroSkillLevel(hero, skillId, value);
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenSkillLevelChange,
                                      {skillId, SaveData::GetHeroSkillLevel(Hero::currHero, skillId)});
        if (sdk) sdk->PointHeroSkillLevelUp(hero, skillId, skillId, value - 1, value);
    }
    ADPoint::UpTimesInDay1();
    if (sdk) sdk->HeroUpInOneDay();
}

// ---- the button ----

void UIHeroUp::SetShowState(HeroClass hero) {
    // FindParts fills only empty fields, so repeating it is harmless and lets this method work
    // even if Awake has not run yet.
    FindParts();
    currPageHero = hero;
    // At the cap there is no next step to price, so the button is hidden before the tables are
    // read. This method does not switch it on again.
    if (SaveData::GetHeroLevel(hero) >= Global::MaxHeroLevel) {
        GetGameObject().SetActive(false);
        return;
    }
    isUpStar = IsUpStar(hero);
    if (mObjHeroPiece) mObjHeroPiece->SetActive(isUpStar);
    if (txtPieceCount) txtPieceCount->GetGameObject().SetActive(isUpStar);
    if (imgHeroPiece) imgHeroPiece->SetSprite(Helper::GetHeroIcon(hero, 0));
    // These values are what the button shows, a gold icon and 0, when the table has no entry for
    // the step.
    ResourceType type = ResourceType::Gold;
    int price = 0;
    if (isUpStar) {
        SetText(mTxtUp.Get(), RVLocalization::GetText("UIHeroDetail_UpStar"));
        UpStarMsg msg;
        if (GetUpStarMsg(hero, msg)) {
            type = msg.resType;
            price = msg.needResCount;
            // The text reads owned over needed, for example "12/20".
            SetText(txtPieceCount.Get(),
                    std::to_string(SaveData::GetHeroPiece(hero)) + "/" + std::to_string(msg.needPieceCount));
        }
    } else {
        SetText(mTxtUp.Get(), RVLocalization::GetText("UIHeroDetail_UpLevel"));
        GetLevelUpMsg(hero, type, price);
    }
    if (imgResource)
        imgResource->SetSprite(
            Helper::GetUISceneCommonIcon(type == ResourceType::Diamond ? "iconBtnDiamond" : "iconBtnGold"));
    SetText(txtResCount.Get(), std::to_string(price));
    if (mObjRed) mObjRed->SetActive(RedPotManager::CheckHeroLevelUp(hero));
}

void UIHeroUp::OnUpClick(HeroClass hero) {
    currPageHero = hero;
    // The step follows the state last painted, so a click does what the label announced. Stock and
    // price are still read afresh in either branch.
    if (isUpStar)
        UpStar();
    else
        UpLevel();
}

void UIHeroUp::UpStar() {
    UpStarMsg msg;
    if (!GetUpStarMsg(currPageHero, msg)) return;
    // Both shortages are checked before anything changes. Pieces come first, so a hero short of
    // both gets only the piece message; holding exactly the needed amount is enough.
    if (SaveData::GetHeroPiece(currPageHero) < msg.needPieceCount) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UIHeroDetail_LackPiece"));
        return;
    }
    if (SaveData::GetResourceCount(msg.resType) < msg.needResCount) {
        Helper::SoundLackMoney();
        Helper::ShowCommonTips(
            msg.resType == ResourceType::Diamond ? TipsEnum::LackDiamond : TipsEnum::LackCoin, "英雄升星");
        return;
    }
    Helper::SoundbtnUpstar();
    Hero::HeroStarUp(currPageHero);
    // Spending is passed as a negative amount, here and for the pieces.
    Helper::SaveDiamondOrGold(msg.resType, -msg.needResCount, "英雄升星", false, true);
    Helper::SaveHeroPiece(currPageHero, -msg.needPieceCount);
    // The star and what it cost are kept at once: a star-up spends pieces and currency, and nothing
    // else may be written before the game is closed.
    SaveData::Write();
    // Repainting recomputes isUpStar: the button offers another star-up if the level needs more
    // stars still, otherwise it turns to the level-up.
    SetShowState(currPageHero);
}

void UIHeroUp::UpLevel() {
    ResourceType type = ResourceType::Gold;
    int price = 0;
    if (!GetLevelUpMsg(currPageHero, type, price)) return;
    if (SaveData::GetResourceCount(type) < price) {
        Helper::SoundLackMoney();
        // The tip names the currency the level-up is priced in, as the star-up's does.
        Helper::ShowCommonTips(type == ResourceType::Diamond ? TipsEnum::LackDiamond : TipsEnum::LackCoin,
                               "英雄升级");
        return;
    }
    // The price had to be fetched before this call because it depends on the level: going from 4
    // to 5 costs entry 3, while a lookup afterwards would give entry 4.
    Hero::HeroLevelUp(currPageHero, 1, true);
    Helper::SaveDiamondOrGold(type, -price, "英雄升级消耗", false, true);
    GetUpLevelPrize(currPageHero);
    // One write covers the new level, the payment and the reward, so it comes after all three and
    // before listeners are told.
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroLevelChanged, {});
    // If this level-up reached the cap, this call hides the button.
    SetShowState(currPageHero);
    Helper::SoundbtnUpstar();
}
