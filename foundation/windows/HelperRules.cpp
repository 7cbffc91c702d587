// Helper's game rules: grants into the profile, day roll-over, feature unlocks, the paying-player and
// interstitial rules and the first chapter's display numbering (see Helper.h).
#include "foundation/windows/Helper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogHelper.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"

namespace {

// A count after adding a signed amount, held within the int range (a save file's count is outside
// input, so a sum past the range saturates instead of overflowing).
int AddClamped(int current, int add) {
    // The sum is formed in 64 bits before it is narrowed: 2147483600 + 100 gives 2147483700 here,
    // which the clamp brings down to 2147483647. An int addition would overflow before the clamp
    // could act.
    const int64_t sum = static_cast<int64_t>(current) + add;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

// An award amount as a whole number, truncated toward zero; 0 for a value that is not a number, and the
// int range's ends for values beyond it.
int Truncate(float value) {
    // Must come first: comparisons with NaN are false, so it would slip past both range tests into
    // a cast that is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float this literal rounds up to 2147483648, the first value an int cannot hold. The
    // largest float below it, 2147483520, still converts exactly.
    if (value >= 2147483647.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

// May give null. Callers test the result, so without a bridge the grant is still saved and just
// the analytics event is dropped.
SDKInterface* Bridge() {
    return SDKInterface::Instance();
}

// Element `index` of the tuning asset's FirstTwoChapterStages; 0 (logged) when the list is too short.
int FirstTwoChapterStage(std::size_t index) {
    const GlobalConfig* config = Global::GetGlobalConfig();
    // The 0 fallback has a visible effect: with a first half of 0 stages, GetShowChapterAndStage
    // shows stage 3 of chapter 1 as 2-3.
    if (!config || index >= config->FirstTwoChapterStages.size()) {
        lf::Debug::LogError("GlobalConfig 列表越界: FirstTwoChapterStages[" + std::to_string(index) + "]");
        return 0;
    }
    return config->FirstTwoChapterStages[index];
}

// A key that is not matched here, such as "TTW4", counts as a concrete talent id and its pieces
// are saved under that key.
bool IsTalentPoolCode(std::string_view key) {
    return key.empty() || key == "0" || key == "TTW0" || key == "TTW1" || key == "TTW2" || key == "TTW3";
}

}  // namespace

// ---- rewards and currencies ----

void Helper::SaveDiamondOrGold(ResourceType type, int addValue, std::string_view method, bool isBuildCost,
                               bool isUpdate) {
    Global::ResourceSpend(type, addValue);
    // The current count is read after ResourceSpend returns, so a change made to it during that
    // call is part of the sum.
    const int total = AddClamped(SaveData::GetResourceCount(type), addValue);
    SaveData::SaveResourceCount(type, total, addValue, isBuildCost);
    // Comes after the save so that a refresh reading the profile finds the new total.
    if (isUpdate)
        if (UIMgr* manager = UIMgr::Instance()) GameHooks::Get().RefreshMenuResource(*manager, type);
    if (SDKInterface* sdk = Bridge()) {
        // Zero is reported as a cost. The amount keeps its sign on both paths, unlike in
        // SaveTalentPiece: 300 gold with addValue -120 reports -120 and a total of 180.
        if (addValue <= 0)
            sdk->PointCoinsCost(type, std::string(method), addValue, total);
        else
            sdk->PointCoinsGet(type, std::string(method), addValue, total);
    }
}

void Helper::SaveTalentPiece(const std::string& talentId, std::string_view method, int addValue) {
    SaveData::SaveTowerTalentPieceCount(talentId,
                                        AddClamped(SaveData::GetTowerTalentPieceCount(talentId), addValue));
    if (SDKInterface* sdk = Bridge()) {
        // The sign is flipped for a cost, so spending 3 pieces (addValue -3) is reported as 3.
        if (addValue <= 0)
            sdk->PointPieceCost(talentId, std::string(method), -addValue);
        else
            sdk->PointPieceGet(talentId, std::string(method), addValue);
    }
}

void Helper::SaveHeroPiece(HeroClass heroClass, int addValue) {
    SaveData::SaveHeroPiece(heroClass, AddClamped(SaveData::GetHeroPiece(heroClass), addValue));
}

void Helper::SaveProp(PropType type, int addValue, std::string_view method) {
    SaveData::SavePropCount(type, AddClamped(SaveData::GetPropCount(type), addValue));
    if (SDKInterface* sdk = Bridge()) sdk->PointItemBuy(type, std::string(method), addValue);
}

void Helper::SaveNewTalent(const std::string& talentId, std::string_view rawTalentName, int addValue) {
    // Kept because the growth event reports both the old and the new level, and the save below
    // replaces the old one.
    const int before = SaveData::GetTalentWallLevel(talentId);
    // Saturating first keeps the sum from wrapping before the level range is applied. With a cap
    // of 5, level 4 plus 3 gives 7 and ends as 5; level 1 minus 3 ends as 0.
    const int level = std::clamp(AddClamped(before, addValue), 0, Global::MaxTalentWallLevel);
    // Raised before this method saves the level, so handlers should take the new level from the
    // argument and not from the profile.
    Global::ActionTowerTalentUp(talentId, level);
    SaveData::SaveTalentWallLevel(talentId, level, true);
    if (SDKInterface* sdk = Bridge())
        sdk->PointTowerSuperPowerGrowUp(std::string(rawTalentName), talentId, before, level);
}

Award Helper::ChangeAeward(const Award& award) {
    // Concrete talents and other award types pass through untouched, which lets a caller run any
    // award through here without testing it first.
    if (award.awardType != AwardType::NewTalent || !IsTalentPoolCode(award.rewardThingType)) return award;
    // An empty key and "0" both mean the pool "TTW0"; the other codes name their pool themselves.
    const std::string pool =
        award.rewardThingType.empty() || award.rewardThingType == "0" ? "TTW0" : award.rewardThingType;
    // The drawn award replaces the given one whole, amount included; the pool award's own addValue
    // is not carried over.
    std::optional<Award> drawn = GameHooks::Get().GetSingleRandomTalent(pool);
    return drawn ? *drawn : Award::Default();
}

void Helper::SaveResource(const Award& currAward, std::string_view method, bool isShow) {
    // Works on a copy because the talent case may swap the award for a drawn one, and the pop-up
    // at the end must show what was granted.
    Award award = currAward;
    const int amount = Truncate(award.addValue);
    switch (award.awardType) {
        case AwardType::Gold:
            SaveDiamondOrGold(ResourceType::Gold, amount, method, false, true);
            break;
        case AwardType::Diamond:
            SaveDiamondOrGold(ResourceType::Diamond, amount, method, false, true);
            break;
        case AwardType::Prop: {
            const std::string& key = award.rewardThingType;
            const PropType type = key == "1"   ? PropType::PropOne
                                  : key == "2" ? PropType::PropTwo
                                  : key == "3" ? PropType::PropThree
                                               : PropType::None;
            SaveProp(type, amount, method);
            break;
        }
        case AwardType::NewTalent: {
            // The amount is truncated again from the resulting award, since the value computed at
            // the top belongs to the award before the draw.
            award = ChangeAeward(award);
            if (award.awardType == AwardType::NewTalent)
                SaveTalentPiece(award.rewardThingType, method, Truncate(award.addValue));
            else
                SaveResource(award, method, isShow);
            break;
        }
        case AwardType::BPResource: {
            std::optional<BattlePassType> pass =
                lf::EnumNames::FromName<BattlePassType>(award.rewardThingType);
            // Both an unknown name and the explicit none are refused. Returning, not breaking,
            // also skips the pop-up, so nothing is shown for points that were not granted.
            if (!pass || *pass == BattlePassType::none) {
                LogHelper::LogError("未找到需要保存的资源类型:BPResource " + award.rewardThingType);
                return;
            }
            SaveData::SaveChapterPassResource(*pass,
                                              AddClamped(SaveData::GetChapterPassResource(*pass), amount));
            break;
        }
        case AwardType::HeroPiece: {
            std::optional<HeroClass> hero = lf::EnumNames::FromName<HeroClass>(award.rewardThingType);
            // The key must be the exact enum name of a hero class, the form SaveResouce writes
            // into its hero awards.
            if (!hero) {
                LogHelper::LogError("未找到需要保存的资源类型:HeroPiece " + award.rewardThingType);
                return;
            }
            SaveHeroPiece(*hero, amount);
            break;
        }
        default: {
            // An enum value without a name, for example one cast from a number in data, is logged
            // as its number.
            const std::optional<std::string_view> name = lf::EnumNames::NameOf(award.awardType);
            LogHelper::LogError(
                "未找到需要保存的资源类型:" +
                (name ? std::string(*name) : std::to_string(static_cast<int>(award.awardType))));
            return;
        }
    }
    // Refused awards have returned before this point. It passes the local award, so a talent drawn
    // from a pool appears in place of its pool code.
    if (isShow) ShowCommonPrize({award}, "", BoxFrom::None);
}

void Helper::SaveResouce(const ChestInfo& info, std::vector<Award>& awards, std::string_view method,
                         bool isBuildCost) {
    (void)isBuildCost;  // not passed on: chest currencies are never build costs
    // Each part is granted first and then recorded. The list describes what the profile already
    // holds, so passing its entries to SaveResource would grant them a second time. Entries are
    // appended; what the caller already had in the list stays.
    if (info.diamondCount != 0) {
        SaveDiamondOrGold(ResourceType::Diamond, info.diamondCount, method, false, true);
        awards.emplace_back(AwardType::Diamond, static_cast<float>(info.diamondCount), "");
    }
    if (info.goldCount != 0) {
        SaveDiamondOrGold(ResourceType::Gold, info.goldCount, method, false, true);
        awards.emplace_back(AwardType::Gold, static_cast<float>(info.goldCount), "");
    }
    const std::pair<int, PropType> props[] = {{info.I01Count, PropType::PropOne},
                                              {info.I02Count, PropType::PropTwo},
                                              {info.I03Count, PropType::PropThree}};
    for (const auto& [count, type] : props) {
        if (count == 0) continue;
        SaveProp(type, count, method);
        // The prop is identified in the award by its enum number as text, for instance "2" for a
        // prop numbered 2.
        awards.emplace_back(AwardType::Prop, static_cast<float>(count),
                            std::to_string(static_cast<int>(type)));
    }
    // Keys go to the profile as they are. Unlike SaveResource, no pool code is drawn here, so the
    // chest must already hold concrete talent ids.
    for (const auto& [talent, count] : info.TalentDict) {
        if (count == 0) continue;
        SaveTalentPiece(talent, method, count);
        awards.emplace_back(AwardType::NewTalent, static_cast<float>(count), talent);
    }
    for (const auto& [hero, count] : info.HeroPieceDict) {
        if (count == 0) continue;
        SaveHeroPiece(hero, count);
        // Written as the enum name so that EnumNames::FromName can read it back; the number is a
        // fallback for a value without a name.
        const std::optional<std::string_view> name = lf::EnumNames::NameOf(hero);
        awards.emplace_back(AwardType::HeroPiece, static_cast<float>(count),
                            name ? std::string(*name) : std::to_string(static_cast<int>(hero)));
    }
}

// ---- rules ----

bool Helper::IsAnotherDay(const lf::DateTime& lastTime, bool isShowMsg) {
    // Without a known server time the answer is false, so a daily reset waits until the time has
    // arrived.
    if (!IsTimeReady(isShowMsg)) return false;
    const lf::DateTime now = Global::DateTimeNow();
    // The first date part that differs decides. From 31 January 23:59 to 1 February 00:01 the
    // months differ and 2 > 1 gives true, although day 1 is less than day 31. A clock set back to
    // an earlier date gives false, and the time of day plays no part.
    if (now.Year() != lastTime.Year()) return now.Year() > lastTime.Year();
    if (now.Month() != lastTime.Month()) return now.Month() > lastTime.Month();
    return now.Day() > lastTime.Day();
}

bool Helper::IsTimeReady(bool showMsg) {
    // The flag affects the message alone; the result is the same with or without it.
    if (!Global::LoginTimeIsReady && showMsg) ShowTimeUNAlready();
    return Global::LoginTimeIsReady;
}

void Helper::ShowTimeUNAlready() {
    const std::string text = RVLocalization::GetText("UI_HelperText_TIME_UNREADY");
    // The two toasts belong to different scenes, so the active scene picks the one to use. Scenes
    // other than "UIScene" go to the battle hook.
    if (lf::SceneManager::GetActiveScene().Name() == "UIScene")
        ShowCommonMsg(text);
    else
        GameHooks::Get().ShowBattleMsg(text);
}

bool Helper::CheckSystemUnlock(GameSystem system) {
    switch (system) {
        case GameSystem::Talent:
        case GameSystem::Shop:
            // Talent and Shop open together, once both guide steps are recorded.
            return SaveData::GetGuideInfo("GG10") && SaveData::GetGuideInfo("GG11");
        case GameSystem::ClimbTower: {
            // A missing config keeps the mode locked, as does a climb stage of 0.
            const GlobalConfig* config = Global::GetGlobalConfig();
            return config && config->useClimbMode && SaveData::GetCurrClimbStage() > 0;
        }
        case GameSystem::SignIn:
            // Sign-in is a system that closes again: it is available for indexes below 5 and gone
            // from 5 on.
            return SaveData::signInIndex < 5;
        case GameSystem::NewBoyGift:
            // Stage 6 of chapter 1 is still too early and stage 7 is enough. In later chapters the
            // stage no longer matters.
            return SaveData::maxChapter > 1 || (SaveData::maxChapter == 1 && SaveData::maxStage > 6);
        default:
            return false;
    }
}

namespace {

// The five skins sold for money.
constexpr std::pair<HeroClass, int> kBoughtSkins[] = {{HeroClass::Girl, 1},
                                                      {HeroClass::Hero2, 1},
                                                      {HeroClass::Hero3, 1},
                                                      {HeroClass::Hero4, 2},
                                                      {HeroClass::Hero5, 1}};

// Reads the same table as CheckHaveAllPurchaseSkin, so a skin added there changes both the
// paying-player test and the all-skins test.
bool AnyBoughtSkin() {
    return std::any_of(std::begin(kBoughtSkins), std::end(kBoughtSkins),
                       [](const auto& skin) { return SaveData::CheckSKinUnlock(skin.first, skin.second); });
}

}  // namespace

bool Helper::IsVIP() {
    return SaveData::CheckHeroUnlock(HeroClass::Hero4) || SaveData::CheckHeroUnlock(HeroClass::Hero5) ||
           AnyBoughtSkin() || CheckHaveAnyBattlePass();
}

bool Helper::IsShowInterstitialAD() {
    // The chapter is tested first because maxStage belongs to the furthest chapter: at chapter 2,
    // stage 1, the stage test alone would be false.
    return SaveData::maxChapter > 1 || SaveData::maxStage > 5;
}

bool Helper::CheckHaveAnyBattlePass() {
    for (BattlePassType pass : {BattlePassType::bp01, BattlePassType::bp02, BattlePassType::bp03,
                                BattlePassType::bp04, BattlePassType::bp05})
        if (SaveData::CheckHaveChapterBP(pass)) return true;
    return false;
}

bool Helper::CheckHaveAllPurchaseSkin() {
    return std::all_of(std::begin(kBoughtSkins), std::end(kBoughtSkins),
                       [](const auto& skin) { return SaveData::CheckSKinUnlock(skin.first, skin.second); });
}

bool Helper::CheckAllHeroAndPurchaseSkin() {
    if (!CheckHaveAllPurchaseSkin()) return false;
    // Girl is not asked for here; she counts through her skin in the test above.
    for (HeroClass hero : {HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
        if (!SaveData::CheckHeroUnlock(hero)) return false;
    return true;
}

bool Helper::CheckTalentUp(std::string_view talentName, const TalentUpCost& cost) {
    return ResourceEnough(cost) && CheckPieceEnough(talentName, cost);
}

bool Helper::ResourceEnough(const TalentUpCost& cost) {
    switch (cost.upStarCostType) {
        case ResourceType::Diamond:
        case ResourceType::Gold:
            return SaveData::GetResourceCount(cost.upStarCostType) >= cost.upStarCostNum;
        // Any other cost type refuses the upgrade, even when the cost is 0.
        default:
            return false;
    }
}

bool Helper::CheckPieceEnough(std::string_view talentName, const TalentUpCost& cost) {
    return SaveData::GetTowerTalentPieceCount(std::string(talentName)) >= cost.upStarCostPiece;
}

// ---- the first chapter shown as two ----

void Helper::GetShowChapterAndStage(int realChapter, int realStage, int& showChapter, int& showStage) {
    if (realChapter == 1) {
        const int f0 = FirstTwoChapterStage(0);
        // The boundary stage still belongs to the first half. If f0 were 20, stage 20 would show
        // as 1-20 and stage 21 as 2-1.
        if (realStage > f0) {
            showChapter = 2;
            showStage = realStage - f0;
        } else {
            showChapter = 1;
            showStage = realStage;
        }
        return;
    }
    // The split takes up two shown numbers, so later chapters move up by one: real chapter 2 is
    // shown as 3.
    showChapter = realChapter + 1;
    showStage = realStage;
}

int Helper::GetShowChapter(int realChapter, int firstageStatus) {
    if (realChapter != 1) return realChapter + 1;
    // A status other than 1 counts as the second half, including the 0 used for later chapters.
    return firstageStatus == 1 ? 1 : 2;
}

int Helper::GetSelectShowChapter() {
    return GetShowChapter(SaveData::GetCurrSelectChapter(), SaveData::firstChapterStatus);
}

bool Helper::IsRealFirstChapterThrough() {
    return SaveData::maxChapter > 1 || (SaveData::maxChapter == 1 && SaveData::maxStage == 50);
}

void Helper::SetTxtStageShow(int currSelectChapter, int firstChapterStatus, lf::Text* txtStage) {
    if (!txtStage) return;
    const int maxChapter = SaveData::maxChapter;
    const int maxStage = SaveData::maxStage;
    auto progress = [](int done, int total) { return std::to_string(done) + "/" + std::to_string(total); };
    if (currSelectChapter < 2) {
        const int f0 = FirstTwoChapterStage(0);
        const int f1 = FirstTwoChapterStage(1);
        // Handled apart because maxStage counts stages of a later chapter once chapter 1 is
        // behind, and would give a wrong count for either half.
        if (IsRealFirstChapterThrough()) {
            if (firstChapterStatus == 1) txtStage->SetText(progress(f0, f0));
            if (firstChapterStatus == 2) txtStage->SetText(progress(f1, f1));
            return;
        }
        // Capped at the half's size: if f0 were 20, progress 33 would show "20/20". A status other
        // than 1 or 2 leaves the text as it was.
        if (firstChapterStatus == 1) RVLocalization::SetText(txtStage, progress(std::min(maxStage, f0), f0));
        // Progress inside the first half must not turn negative, so it shows 0. With f0 at 20 and
        // f1 at 30, progress 33 gives "13/30".
        if (firstChapterStatus == 2)
            RVLocalization::SetText(txtStage,
                                    maxStage < f0 ? "0/" + std::to_string(f1) : progress(maxStage - f0, f1));
        return;
    }
    if (currSelectChapter < maxChapter)
        RVLocalization::SetText(txtStage, "50/50");
    else if (currSelectChapter > maxChapter)
        RVLocalization::SetText(txtStage, "0/50");
    else
        RVLocalization::SetText(txtStage, std::to_string(maxStage) + "/50");
}

std::string Helper::GetShowChapterName(int chapter) {
    const GlobalConfig* config = Global::GetGlobalConfig();
    // Chapters count from 1 and the list from 0, so chapter 1 reads entry 0. A chapter outside the
    // list gives an empty name.
    if (!config || chapter < 1 || chapter > static_cast<int>(config->ChapterName.size())) {
        lf::Debug::LogError("GlobalConfig 列表越界: ChapterName[" + std::to_string(chapter - 1) + "]");
        return "";
    }
    return config->ChapterName[static_cast<std::size_t>(chapter - 1)];
}

std::string Helper::ShowStageLabel(int realChapter, int realStage) {
    int showChapter = 0, showStage = 0;
    GetShowChapterAndStage(realChapter, realStage, showChapter, showStage);
    return std::to_string(showChapter) + "-" + std::to_string(showStage);
}

std::string Helper::NextStageLabel() {
    int chapter = 0, stage = 0;
    Global::GetMaxChapterAndStage(chapter, stage);
    return ShowStageLabel(chapter, stage);
}

std::string Helper::GetChapterName(int showChapter) {
    return std::to_string(showChapter) + "-" + RVLocalization::GetText(GetShowChapterName(showChapter));
}

bool Helper::ProgressReached(int realChapter, int realStage) {
    // The stage is compared just when the chapters are equal; progress in a later chapter covers
    // every stage of an earlier one.
    return SaveData::maxChapter > realChapter ||
           (SaveData::maxChapter == realChapter && SaveData::maxStage >= realStage);
}

bool Helper::CheckCanSave(int realChapter, int firstChapterStatus) {
    // Chapters from 2 on ignore the half status; it has a meaning for chapter 1 alone.
    if (realChapter >= 2) return SaveData::maxChapter >= realChapter;
    if (realChapter != 1) return false;
    if (firstChapterStatus == 1) return true;
    if (firstChapterStatus == 2) return ProgressReached(1, FirstTwoChapterStage(0));
    return false;
}

bool Helper::CheckChapterOpen(int realChapter, int firstChapterStatus) {
    if (Global::testMode) return true;
    if (CheckCanSave(realChapter, firstChapterStatus)) return true;
    // With progress at chapter 3, stage 50, chapter 4 may be entered. CheckCanSave still refuses
    // it, since it wants maxChapter to be 4 already.
    return realChapter >= 2 && realChapter == SaveData::maxChapter + 1 &&
           SaveData::maxStage == Global::StageCountEachChapter;
}

void Helper::ChooseChapterAfterBattle(int& realChapter, int& firstChapterStatus) {
    constexpr int last = Global::StageCountEachChapter;
    const int stage = Global::currStage;
    if (Global::currChapter == 1) {
        const int f0 = FirstTwoChapterStage(0);
        // Having played the stage is not enough: the progress test keeps a defeat on f0 from
        // moving to the second half.
        if (stage == f0 && ProgressReached(1, f0)) {
            realChapter = 1;
            firstChapterStatus = 2;
        }
        if (stage == last && ProgressReached(1, last)) {
            realChapter = 2;
            firstChapterStatus = 0;
        }
        return;
    }
    if (Global::currChapter >= 2 && stage == last && ProgressReached(Global::currChapter, last)) {
        // The step starts from the selected chapter, not from the one just played. The clamp keeps
        // the last chapter selected after its final stage.
        realChapter = std::clamp(realChapter + 1, 1, Global::maxChapterCount);
        firstChapterStatus = 0;
    }
}

void Helper::ClampToOpenChapter(int& realChapter, int& firstChapterStatus) {
    if (Global::testMode) return;
    // The same condition as in CheckChapterOpen; if the two drift apart, the picker could be moved
    // off a chapter that may be entered.
    const bool nextOpen =
        realChapter == SaveData::maxChapter + 1 && SaveData::maxStage == Global::StageCountEachChapter;
    if (realChapter > SaveData::maxChapter && !nextOpen) {
        // At least 1, so a profile with a furthest chapter of 0 still lands on a real one. Asking
        // for chapter 5 with progress at chapter 2, stage 30, gives chapter 2 and status 0.
        realChapter = std::max(SaveData::maxChapter, 1);
        firstChapterStatus = realChapter == 1 ? (CheckCanSave(1, 2) ? 2 : 1) : 0;
    }
    if (realChapter <= 1) {
        realChapter = 1;
        // The locked half is handled first. The next line then turns a status that is neither
        // half, such as 0, into the first half even when the second is open.
        if (firstChapterStatus != 1 && !CheckCanSave(1, 2)) firstChapterStatus = 1;
        if (firstChapterStatus != 1 && firstChapterStatus != 2) firstChapterStatus = 1;
    } else {
        firstChapterStatus = 0;
    }
}

// ---- small computations ----

float Helper::CacluteRate(float questDuration, const lf::TimeSpan& elapsed) {
    // The share still left, with questDuration in hours: 2 hours and 30 minutes elapsed give 1 -
    // 1800/7200 = 0.75. It is not clamped, so it drops below 0 once the time is over, and
    // questDuration must not be 0.
    return 1.0f - static_cast<float>(elapsed.TotalSeconds() / (static_cast<double>(questDuration) * 3600));
}

lf::TimeSpan Helper::CacluteTime(float questDuration, const lf::DateTime& start) {
    // Hours become whole seconds, with a fraction cut off. Half an hour is 1800 seconds; started
    // 10 minutes ago, 20 minutes remain. The result turns negative after the end, which callers
    // can use to tell that it is finished.
    const double seconds = std::trunc(static_cast<double>(questDuration) * 3600);
    return lf::TimeSpan::FromSeconds(seconds) - (Global::DateTimeNow() - start);
}

void Helper::GetExpRate(HeroClass heroClass, int& heroLevel, int& heroExp, int& needExp, float& rate) {
    heroLevel = SaveData::GetHeroLevel(heroClass);
    // A stored level of 0 is reported as 1, so callers do not see a level 0 hero.
    if (heroLevel == 0) heroLevel = 1;
    heroExp = 0;
    needExp = 0;
    rate = 0;
}

PropType Helper::RandomProp() {
    // The number is cast straight to PropType, so these bounds depend on the enum's numbering and
    // must change along with it.
    return static_cast<PropType>(lf::Random::Range(1, 4));
}
