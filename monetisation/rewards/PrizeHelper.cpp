/*
 * Translates reward codes into awards and awards into display texts, and hands out battle pass
 * rewards. A pass reward that leaves the choice open, such as a random talent, is first turned
 * into a concrete award, so that what is stored and what is shown agree. Storing comes before the
 * prize window, except for a chest, which goes to the window alone. Titles and some descriptions
 * come from one text table, loaded on first use and kept in the run's state.
 */
#include "monetisation/rewards/PrizeHelper.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Random.h"
#include "engine/text/TextFormat.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "monetisation/rewards/AllPropDes.h"
#include "monetisation/rewards/PrizeContent.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"
#include "units/hero/Hero.h"
#include "units/props/ItemSkillData.h"

namespace {

constexpr const char* kPassMethod = "BattlePass获得";

// The run's state, renewed at every engine reset: the description table once loaded.
struct RunState {
    std::shared_ptr<const AllPropDes> propDes;
};
RunState& State() {
    return lf::ModuleState<RunState>();
}

// A text shorter than the prefix is cut to its own length and compares unequal, so no length check
// is needed.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// True for keys that stand for a pool of talents and not for one talent. Empty and "0" mean the
// same as "TTW0", as in ChangeAeward.
bool IsTalentCode(std::string_view key) {
    return key.empty() || key == "0" || key == "TTW0" || key == "TTW1" || key == "TTW2" || key == "TTW3";
}

HeroClass ParseHero(std::string_view name) {
    return lf::EnumNames::FromName<HeroClass>(name).value_or(HeroClass::None);
}

// The entry of the description table for a kind and key; none (logged by the table) without one.
std::shared_ptr<const PropDes> Des(AwardType type, std::string_view key) {
    std::shared_ptr<const AllPropDes> table = PrizeHelper::PropDesTable();
    if (!table) {
        lf::Debug::LogError("PrizeHelper: the reward texts ABConfig/Show/AllPropDes are missing");
        return nullptr;
    }
    return table->GetDes(type, key);
}

// Gives empty text when no entry is found. The lookup has already logged the miss, so callers need
// not report it.
std::string TitleOf(AwardType type, std::string_view key) {
    std::shared_ptr<const PropDes> des = Des(type, key);
    return des ? RVLocalization::GetText(des->titleKey) : std::string();
}

// The skill of the hero on show that a Skill award's item names.
std::shared_ptr<HeroSkill> ShownSkill(const Award& award) {
    // The result depends on the hero on show at this moment: the same award gives another name and
    // text once a different hero is shown.
    const HeroClass hero = Hero::showHero();
    const std::string id = Helper::GetSkillNameWithIndex(hero, award.rewardThingType);
    return ABOperation::Load<HeroSkill>(id, ConfigComponent::HeroBundle(hero));
}

void Show(const Award& award, std::string_view method = "", BoxFrom from = BoxFrom::None) {
    Helper::ShowCommonPrizeLevelUp({award}, method, from);
}

void Grant(const Award& award) {
    Helper::SaveResource(award, kPassMethod, false);
}

}  // namespace

// ---- Codes ----

AwardType PrizeHelper::CheckGoodsType(std::string_view code) {
    // Digits must match the whole code, while the rest match by prefix: "12" gives None, "I03"
    // gives Prop.
    if (code == "1") return AwardType::Gold;
    if (code == "2") return AwardType::Diamond;
    if (code == "3") return AwardType::TowerAtk;
    if (StartsWith(code, "I0")) return AwardType::Prop;
    if (StartsWith(code, "TTW")) return AwardType::NewTalent;
    if (StartsWith(code, "C0")) return AwardType::Chest;
    if (StartsWith(code, "S0")) return AwardType::Skill;
    // Must be tested before "Hero": "HeroPiece00" starts with both and would otherwise be taken
    // for a hero.
    if (StartsWith(code, "HeroPiece")) return AwardType::HeroPiece;
    // These are bare hero names, such as "Hero2" or "Girl".
    if (StartsWith(code, "Hero") || StartsWith(code, "Girl")) return AwardType::Hero;
    return AwardType::None;
}

// In the sale a hero name stands for that hero's pieces: PrizeContent writes the bare name as the
// cell id of a piece award, so "Hero2" has to read as HeroPiece here.
AwardType PrizeHelper::CheckGoodsTypeForSpSell(std::string_view code) {
    const AwardType type = CheckGoodsType(code);
    return type == AwardType::Hero ? AwardType::HeroPiece : type;
}

// The second half of decoding a code; `type` is expected to be what CheckGoodsType returned for
// it. "C02" as Chest gives "2", and "TTW2" stays whole.
std::string PrizeHelper::GetThingType(AwardType type, std::string_view code) {
    switch (type) {
        case AwardType::Prop:
        case AwardType::Chest:
        case AwardType::Skill:
            // The length check makes a bare "C0" give an empty key instead of reading past its
            // end.
            return code.size() > 2 ? std::string(1, code[2]) : std::string();
        case AwardType::NewTalent:
            // A bare "TTW" becomes "0", which ChangeAeward treats as a random talent.
            return code == "TTW" ? "0" : std::string(code);
        case AwardType::Hero:
        case AwardType::HeroPiece:
            return std::string(code);
        default:
            // Gold, Diamond and TowerAtk have no item, just an amount, so their key stays empty.
            return {};
    }
}

// Replaces a pool code with one drawn talent and passes everything else through, including a
// talent id. The drawn award has amount 1 whatever the input carried. When the pool is exhausted
// the result is gold, so callers must branch on the returned kind and not on the one they passed
// in.
Award PrizeHelper::ChangeAeward(const Award& award) {
    if (award.awardType != AwardType::NewTalent) return award;
    const std::string& key = award.rewardThingType;
    if (key.empty() || key == "0" || key == "TTW0") return PrizeContent::GetSingleRandomTalent("TTW0");
    if (key == "TTW1" || key == "TTW2" || key == "TTW3") return PrizeContent::GetSingleRandomTalent(key);
    return award;
}

// The same replacement as GetDefauleAward, with an optional message telling the player why.
Award PrizeHelper::AllFullReplaceAward(bool showMsg) {
    if (showMsg) Helper::ShowCommonMsg(RVLocalization::GetText("UI_PrizeHelperText_TALENT_FULL"));
    return Award::Default();
}

Award PrizeHelper::GetDefauleAward() {
    return Award::Default();
}

// ---- Texts ----

std::shared_ptr<const AllPropDes> PrizeHelper::PropDesTable() {
    RunState& s = State();
    // A failed load is not remembered: the pointer stays null and the next call tries again.
    if (!s.propDes) s.propDes = ABOperation::Load<AllPropDes>(AllPropDes::kName, AllPropDes::kBundle);
    return s.propDes;
}

std::string PrizeHelper::GetRewardName(const Award& award) {
    const std::string& key = award.rewardThingType;
    switch (award.awardType) {
        case AwardType::Gold:
        case AwardType::Diamond:
            return TitleOf(award.awardType, "");
        case AwardType::Prop:
            // Taking the last character lets both "1" and "I01" find entry "1". The empty key is
            // handled first because size() - 1 would wrap round.
            return TitleOf(AwardType::Prop,
                           key.empty() ? std::string_view() : std::string_view(key).substr(key.size() - 1));
        case AwardType::NewTalent: {
            // Pool codes are named before the id lookup, since they do not identify a single
            // talent.
            if (key.empty() || key == "0" || key == "TTW0")
                return RVLocalization::GetText("UI_PrizeHelperText_RANDOM_TALENT");
            if (key == "TTW1") return RVLocalization::GetText("UI_PrizeHelperText_NORMAL_TALENT");
            if (key == "TTW2") return RVLocalization::GetText("UI_PrizeHelperText_SPECIAL_TALENT");
            if (key == "TTW3") return RVLocalization::GetText("UI_PrizeHelperText_LEGEND_TALENT");
            std::shared_ptr<TowerTalent> talent = TowerTalentCollection::GetAssetFormID(key);
            return talent ? talent->GetTalentName() : std::string();
        }
        case AwardType::Skill: {
            std::shared_ptr<HeroSkill> skill = ShownSkill(award);
            return skill ? RVLocalization::GetText(skill->SkillName) : std::string();
        }
        case AwardType::Hero: {
            std::shared_ptr<const HeroSuitPriceConfig> skins = HeroSuitPriceConfig::HeroSuitConfig();
            // A hero has no title entry of its own here; the name of its skin at index 0 is used.
            const HeroSuitMsg* skin = skins ? skins->GetSuitMsg(ParseHero(key), 0) : nullptr;
            return skin ? RVLocalization::GetText(skin->skinNameKey) : std::string();
        }
        case AwardType::HeroPiece:
            return TitleOf(AwardType::HeroPiece, key);
        default: {
            const std::optional<std::string_view> name = lf::EnumNames::NameOf(award.awardType);
            // Kinds without a case above, Chest and TowerAtk among them, are logged and still
            // looked up by their whole key.
            LogHelper::Log("奖励类型:" + std::string(name.value_or("?")) + "  奖励内容:" + key);
            return TitleOf(award.awardType, key);
        }
    }
}

std::string PrizeHelper::GetPropDes(const Award& award) {
    const std::string& key = award.rewardThingType;
    switch (award.awardType) {
        case AwardType::None:
            return RVLocalization::GetText("UI_UICommonShowText_DIALOGDES");
        case AwardType::Gold:
            return RVLocalization::GetText("UI_UICommonShowText_COINDES");
        case AwardType::Diamond:
            return RVLocalization::GetText("UI_UICommonShowText_DIAMONDDES");
        case AwardType::Chest:
            return RVLocalization::GetText("UI_UICommonShowText_BOXDESCRIBE");
        case AwardType::Prop: {
            // The key must be the bare digit: "3" loads "ItemSkill03". Unlike GetRewardName, this
            // does not shorten a longer key.
            auto prop = ABOperation::Load<ItemSkillData>("ItemSkill0" + key, ItemSkillData::kBundle);
            return prop ? RVLocalization::GetText(prop->Descr) : std::string();
        }
        case AwardType::NewTalent: {
            if (IsTalentCode(key)) return RVLocalization::GetText("UI_UICommonShowText_TALENTDES");
            std::shared_ptr<TowerTalent> talent = TowerTalentCollection::GetAssetFormID(key);
            // The text is built for the player's present wall level of this talent, so it changes
            // as the talent is raised.
            return talent ? talent->GetMainDescr(SaveData::GetTalentWallLevel(key),
                                                 Global::MaxTalentWallLevel, true)
                          : std::string();
        }
        case AwardType::Skill:
            return SetSkillShow(award);
        case AwardType::TowerAtk:
            // Formatted in two steps: the amount is a fraction, which becomes a whole percentage
            // (0.15 reads as 15 percent) before it is put into the translated sentence.
            return lf::TextFormat::Format(RVLocalization::GetText("UI_UICommonShowText_TOWERSTRENGTHDES"),
                                          lf::TextFormat::Format("{0:p0}", award.addValue));
        case AwardType::HeroPiece: {
            std::shared_ptr<const PropDes> des = Des(AwardType::HeroPiece, key);
            return des ? RVLocalization::GetText(des->desKey) : std::string();
        }
        default:
            return {};
    }
}

std::string PrizeHelper::SetSkillShow(const Award& award) {
    std::shared_ptr<HeroSkill> skill = ShownSkill(award);
    if (!skill) return {};
    // The amount of a skill award is its level, counted from 1, while the value lists are indexed
    // from 0: level 3 reads index 2.
    const int index = award.Amount() - 1;
    std::string text =
        lf::TextFormat::Format(RVLocalization::GetText(skill->MainDescr), skill->GetValue1(index),
                               skill->GetValue2(index), skill->GetValue3(index));
    // The texts hold line breaks as two characters, a backslash and an n. Each pair shrinks to one
    // newline, so searching on from the next position still finds a pair that follows directly.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string PrizeHelper::GetPrizeText(const Award& award) {
    // The amount means something different by kind: a level (2 gives "Lv.2"), a fraction shown as
    // a percentage, or a plain count (20 gives "x20"). The value is formatted as it is, without
    // the truncation of Amount().
    switch (award.awardType) {
        case AwardType::Skill:
            return "Lv." + lf::TextFormat::Format("{0}", award.addValue);
        case AwardType::TowerAtk:
            return "+" + lf::TextFormat::Format("{0:p0}", award.addValue);
        default:
            return "x" + lf::TextFormat::Format("{0}", award.addValue);
    }
}

// ---- Hero rewards ----

Award PrizeHelper::FindHeroUpReward(int level) {
    const HeroDataCollection* tables = Hero::HeroConfig();
    // The lists start at level 2, the first level reached by levelling up, so level 2 reads index
    // 0. Level 1 gives -1 and ends in the error branch.
    const int at = level - 2;
    // The code and value lists run in parallel and are both checked, as either may be the shorter.
    // The negative test also has to precede the casts to size_t below.
    if (!tables || at < 0 || at >= static_cast<int>(tables->UpUnlockTypeList.size()) ||
        at >= static_cast<int>(tables->UpUnlockValueList.size())) {
        lf::Debug::LogError("PrizeHelper: no hero level-up reward for level " + std::to_string(level));
        return Award();
    }
    const std::string& code = tables->UpUnlockTypeList[static_cast<size_t>(at)];
    const AwardType type = CheckGoodsType(code);
    // Code "C02" with value 1 becomes a Chest award of amount 1 and key "2".
    return Award(type, tables->UpUnlockValueList[static_cast<size_t>(at)], GetThingType(type, code));
}

Award PrizeHelper::GetHeroUpReward(HeroClass hero, int level) {
    (void)hero;
    // The hero makes no difference: all heroes share one reward list.
    return FindHeroUpReward(level);
}

Award PrizeHelper::GetRandomHeroPiece() {
    std::vector<HeroClass> heroes;
    for (HeroClass hero :
         {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
        if (SaveData::GetHeroStar(hero) < Global::MaxHeroStar) heroes.push_back(hero);
    // With all heroes at the star cap the player gets a message and the result is gold, so callers
    // must check the kind before treating the key as a hero.
    if (heroes.empty()) return AllFullReplaceAward(true);
    const HeroClass hero = heroes[static_cast<size_t>(lf::Random::Range(0, static_cast<int>(heroes.size())))];
    return Award(AwardType::HeroPiece, 1, std::string(lf::EnumNames::NameOf(hero).value_or("")));
}

// ---- The battle pass ----

void PrizeHelper::GetBattlePassReward(const Award& passAward) {
    // Resolved before the switch, so that a talent pool with nothing left arrives as gold and
    // takes the default branch.
    const Award award = ChangeAeward(passAward);
    switch (award.awardType) {
        case AwardType::None:
            LogHelper::LogError("无奖励，请检查");
            return;
        case AwardType::NewTalent:
            Grant(award);
            Show(award);
            return;
        case AwardType::Chest: {
            // Granted by the prize window when the player opens it.
            const std::string& level = award.rewardThingType;
            // The key is the chest level digit. An unlisted level passes an empty label and the
            // window is still shown.
            const char* method = level == "1"   ? "BattlePass给的银宝箱"
                                 : level == "2" ? "BattlePass给的金宝箱"
                                 : level == "3" ? "BattlePass给的钻石宝箱"
                                                : "";
            Show(award, method, BoxFrom::HeroUp);
            return;
        }
        case AwardType::Hero:
            SaveHero(award);
            return;
        case AwardType::Skin: {
            const std::string& item = award.rewardThingType;
            // A skin item is a hero name, an underscore and an index: "Hero2_3" is skin 3 of
            // Hero2. Without an underscore the whole text is the hero and the index is 0.
            const size_t cut = item.find('_');
            const HeroClass hero = ParseHero(std::string_view(item).substr(0, cut));
            const int index = cut == std::string::npos ? 0 : std::atoi(item.c_str() + cut + 1);
            SaveData::SaveHeroSuit(hero, index);
            Show(award);
            return;
        }
        case AwardType::HeroPiece: {
            // A named hero gets the pieces directly; "HeroPiece00" leaves the hero to be drawn
            // below.
            if (award.rewardThingType != "HeroPiece00") {
                Helper::SaveHeroPiece(ParseHero(award.rewardThingType), award.Amount());
                Show(award);
                return;
            }
            Award drawn = GetRandomHeroPiece();
            if (drawn.awardType == AwardType::HeroPiece) {
                // The draw supplies the hero, the pass supplies the amount. For 5 pieces the drawn
                // award says 1, so 5 are saved and the amount is overwritten to make the window
                // show 5 too.
                Helper::SaveHeroPiece(ParseHero(drawn.rewardThingType), award.Amount());
                drawn.addValue = award.addValue;
            } else {
                // The gold replacement keeps its own amount; the pass's piece count does not apply
                // to it.
                Grant(drawn);
            }
            Show(drawn);
            return;
        }
        default:
            Grant(award);
            Show(award);
            return;
    }
}

void PrizeHelper::SaveHero(const Award& award) {
    const HeroClass hero = ParseHero(award.rewardThingType);
    // Ownership is tested before unlocking, because afterwards a new hero could not be told from
    // one already owned.
    if (!SaveData::CheckHeroUnlock(hero)) {
        Hero::UnlockNewHero(hero, false);
        Show(award);
        return;
    }
    // An owned hero: a hero bought for diamonds pays its price back; any other gives the 500-gold
    // replacement, so that the pass's level never gives nothing.
    std::shared_ptr<const HeroSuitPriceConfig> skins = HeroSuitPriceConfig::HeroSuitConfig();
    const HeroSuitMsg* skin = skins ? skins->GetSuitMsg(hero, 0) : nullptr;
    // The skin at index 0 tells how the hero itself is obtained, and its unlockPrice is the sum
    // paid back.
    if (skin && skin->unlockType == SkinUnlockType::Diamond) {
        Helper::SaveDiamondOrGold(ResourceType::Diamond, skin->unlockPrice, "战令英雄返还", false, true);
        // A new award is built for the window, so the player sees the diamonds received and not
        // the hero already owned.
        Show(Award(AwardType::Diamond, static_cast<float>(skin->unlockPrice), ""));
        return;
    }
    const Award replacement = GetDefauleAward();
    Grant(replacement);
    Show(replacement);
}
