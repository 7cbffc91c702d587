// The analytics events of battles, modes and guides, the ad clicks, the resource and emergency-gift
// reports, the rating window, the daily tasks and the first day's reports. Each one in no-store mode sends
// and builds nothing; otherwise it starts the map with the base keys, adds its own keys in order and sends.
#include "foundation/bridge/SDKInterface.h"

#include <cmath>

#include "engine/text/EnumNames.h"
#include "foundation/log/LogHelper.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

namespace {

template <class E>
std::string MemberName(E value) {
    // A value with no member name is sent as its decimal number, so an unnamed value still reaches
    // analytics in a readable form instead of as empty text.
    if (std::optional<std::string_view> name = lf::EnumNames::NameOf(value)) return std::string(*name);
    return std::to_string(static_cast<int>(value));
}

std::string HeroName(HeroClass hero) {
    return MemberName(hero);
}

// Gives words where std::to_string on a bool would give 1 or 0. The "passed" key of PointStageEnd
// does not use this and sends "yes" or "no".
std::string Bool(bool value) {
    return value ? "True" : "False";
}

// The hidden difficulty as analytics reads it: times 100, cut towards zero (0.987 is 98, -0.015 is -1).
std::string HiddenDiff(float hiddenDiff) {
    return std::to_string(static_cast<int>(hiddenDiff * 100.0f));
}

// "play_id", "play_lev" and the play type joined by "_": the text of a level call.
std::string LevelText(const std::string& difficultyType) {
    // The numbers come from Global, not from the chapterIndex and stageIndex handed to the
    // callers, so Global must already hold the current level when an event is sent. Chapter 3,
    // stage 5 and type "x" give "3_5_x".
    return std::to_string(Global::pointCurrChapter) + "_" + std::to_string(Global::pointCurrStage) + "_" +
           difficultyType;
}

}  // namespace

void SDKInterface::PointStageStart(const std::string& difficultyType, int chapterIndex, int stageIndex,
                                   HeroClass hero, int heroSkinId, int prop1Count, int prop2Count,
                                   int prop3Count, float hiddenDiff) {
    // The chapter, stage, hero and skin are the battle's, but the event does not carry them.
    (void)chapterIndex;
    (void)stageIndex;
    (void)hero;
    (void)heroSkinId;
    if (NoSDK()) return;
    // BaseInfo has to run before the first Add, because it starts the map that the keys below go
    // into.
    BaseInfo();
    parmDict_->Add("play_type", difficultyType);
    parmDict_->Add("role_type1_num", std::to_string(prop1Count));
    parmDict_->Add("role_type2_num", std::to_string(prop2Count));
    parmDict_->Add("role_type3_num", std::to_string(prop3Count));
    parmDict_->Add("hidden_diff", HiddenDiff(hiddenDiff));
    // The level call carries 0 for a start; PointStageEnd uses the same text with 1 or -1. Both
    // calls build the text through LevelText, so a start and its end match as long as Global and
    // the type have not changed between them.
    TrackTokenLevel(LevelText(difficultyType), 0);
    TrackTokenSimple(UMTrackToken::Kx_start_play, *parmDict_);
}

void SDKInterface::PointStageEnd(const std::string& difficultyType, int chapterIndex, int stageIndex,
                                 int scoreStar, int duration, bool passed, HeroClass hero, int heroSkinId,
                                 int prop1Count, int prop2Count, int prop3Count, float hiddenDiff) {
    (void)chapterIndex;
    (void)stageIndex;
    (void)heroSkinId;
    if (NoSDK()) return;
    // The outcome rests on the stars alone: 0 or fewer is a loss and 1 or more is a win. The
    // passed flag does not enter into it and travels under its own key.
    const bool won = scoreStar > 0;
    BaseInfo();
    parmDict_->Add("play_type", difficultyType);
    parmDict_->Add("role_id", HeroName(hero));
    parmDict_->Add("role_type1_num", std::to_string(prop1Count));
    parmDict_->Add("role_type2_num", std::to_string(prop2Count));
    parmDict_->Add("role_type3_num", std::to_string(prop3Count));
    parmDict_->Add("result", won ? "胜利" : "失败");
    parmDict_->Add("score", std::to_string(scoreStar));
    parmDict_->Add("duration", std::to_string(duration));
    parmDict_->Add("passed", passed ? "yes" : "no");
    parmDict_->Add("hidden_diff", HiddenDiff(hiddenDiff));
    // Uses the same test as the "result" key, so the level call and the event agree: 2 stars send
    // 1 with the win text, 0 stars send -1 with the loss text.
    TrackTokenLevel(LevelText(difficultyType), won ? 1 : -1);
    TrackTokenSimple(UMTrackToken::Kx_end_play, *parmDict_);
}

void SDKInterface::PointRevive(const std::string& difficultyType, int chapterIndex, int stageIndex) {
    (void)chapterIndex;
    (void)stageIndex;
    // Only the play type varies here. The method is a fixed text for a rewarded video, the same
    // literal that the ad button events send as "ad_type".
    SendEvent(UMTrackToken::Kx_revive, {{"play_type", difficultyType}, {"method", "激励视频"}});
}

void SDKInterface::PointClimbStart(const std::string& difficultyType, int floor) {
    SendEvent(UMTrackToken::Kx_start_climb,
              {{"climb_floor", std::to_string(floor)}, {"play_type", difficultyType}});
}

// Sends the same floor and type keys as PointClimbStart and adds the outcome as "True" or "False",
// not as the win and loss texts of PointStageEnd.
void SDKInterface::PointClimbEnd(const std::string& difficultyType, int floor, bool result) {
    SendEvent(
        UMTrackToken::Kx_end_climb,
        {{"climb_floor", std::to_string(floor)}, {"play_type", difficultyType}, {"result", Bool(result)}});
}

void SDKInterface::PointGuide(int guideIndex, const std::string& guideDescr) {
    SendEvent(UMTrackToken::Kx_guide, {{"guide_id", std::to_string(guideIndex)}, {"guide_name", guideDescr}});
}

// The cast selects the int overload; passing the point unchanged would make this function call
// itself without end.
void SDKInterface::PointGuide(GuidePoint point, const std::string& guideDescr) {
    // The member's own value is its name read as a number: "GP" dropped, "R" a minus sign.
    PointGuide(static_cast<int>(point), guideDescr);
}

// The child's id and name go out under the "accessory_" keys. PointSystemJoin repeats these four
// keys and adds two result texts, so a renamed key has to change in both.
void SDKInterface::PointSystemUnlock(int systemId, const std::string& systemName, int childId,
                                     const std::string& childName) {
    SendEvent(UMTrackToken::Kx_unlock_system, {{"system_id", std::to_string(systemId)},
                                               {"system_name", systemName},
                                               {"accessory_id", std::to_string(childId)},
                                               {"accessory_name", childName}});
}

void SDKInterface::PointSystemJoin(int systemId, const std::string& systemName, int childId,
                                   const std::string& childName, const std::string& result,
                                   const std::string& resultContent) {
    SendEvent(UMTrackToken::Kx_join_system, {{"system_id", std::to_string(systemId)},
                                             {"system_name", systemName},
                                             {"accessory_id", std::to_string(childId)},
                                             {"accessory_name", childName},
                                             {"result_1", result},
                                             {"result_2", resultContent}});
}

// Carries the same three keys as PointADButtonShow, so shows and clicks of one position can be
// compared; only the token differs.
void SDKInterface::PointADButtonClick(const std::string& adPosition, const std::string& adPositionType) {
    SendEvent(UMTrackToken::Kx_ad_button_click,
              {{"ad_type", "激励视频"}, {"ad_position", adPosition}, {"ad_position_type", adPositionType}});
}

void SDKInterface::PointGetResourceFrom(const std::string& lessFrom, const std::string& getFrom,
                                        const std::string& getType) {
    // SendEvent makes this check too, but here it also keeps the log line below from being written
    // in no-store mode.
    if (NoSDK()) return;
    SendEvent(UMTrackToken::Kx_get_resource_from_and_why,
              {{"less_from", lessFrom}, {"get_from", getFrom}, {"get_type", getType}});
    LogHelper::Log("因为" + lessFrom + " 在 " + getFrom + " 购买 " + getType);
}

void SDKInterface::PointOpenEmergencyPanel(PropType pType) {
    SendEvent(UMTrackToken::Kx_open_emergency_panel, {{"emergency_open", MemberName(pType)}});
}

void SDKInterface::PointEmergencyBuy(PropType pType) {
    SendEvent(UMTrackToken::Kx_emergency_buy, {{"emergency_buy", MemberName(pType)}});
}

void SDKInterface::PointFeelbackOpen() {
    // The empty list adds no keys, so the event carries just the base ones.
    SendEvent(UMTrackToken::Kx_feelback_open, {});
}

void SDKInterface::PointFeelbackStarAccept(int star) {
    SendEvent(UMTrackToken::Kx_feelback_accept, {{"star", std::to_string(star)}});
}

// Fills the map itself because the number of keys depends on the list, while SendEvent takes a
// list fixed at the call.
void SDKInterface::CreateDailyTask(const std::vector<std::string>& taskIds) {
    if (NoSDK()) return;
    BaseInfo();
    // Key numbers start at 1 while the index starts at 0: ids "a" and "b" become task_1 = a and
    // task_2 = b. An empty list still sends the event, with the base keys alone.
    for (size_t i = 0; i < taskIds.size(); ++i)
        parmDict_->Add("task_" + std::to_string(i + 1), taskIds[i]);
    TrackTokenSimple(UMTrackToken::Kx_daily_task_create, *parmDict_);
}

void SDKInterface::CompleteDailyTask(const std::string& taskID) {
    SendEvent(UMTrackToken::Kx_daily_task_complete, {{"complete_task_id", taskID}});
}

// ---- The first day ----

float SDKInterface::GetPastTime() {
    if (!SaveData::IsNewBoy()) return 0;
    const lf::TimeSpan past = Global::DateTimeNow() - SaveData::GetFirstLoginTime();
    return static_cast<float>(past.TotalHours());
}

// The new-player test is needed beside the time test, because GetPastTime gives 0 for a player who
// is not new and would make them look freshly arrived. The limit is in hours and is itself still
// inside: with 24, exactly 24.0 hours gives false and 24.5 gives true.
bool SDKInterface::IsReturn(float maxTime) {
    return !SaveData::IsNewBoy() || GetPastTime() > maxTime;
}

void SDKInterface::HeroUpInOneDay() {
    // The store check comes first, so in no-store mode neither the save nor the clock is read.
    if (NoSDK() || IsReturn(24)) return;
    SendEvent(UMTrackToken::Kx_heroUp_inOneDay, {{"heroLv", std::to_string(SaveData::GetHeroLevel())}});
}

void SDKInterface::WatchADInOneDay() {
    if (NoSDK() || IsReturn(24)) return;
    // The count is read from the save at this moment, so a new ad view must be stored there before
    // this call to be included.
    SendEvent(UMTrackToken::Kx_watchAD_inOneDay, {{"adTime", std::to_string(SaveData::GetADWatchTime())}});
}

void SDKInterface::BPProgressInOneDay() {
    if (NoSDK() || IsReturn(24)) return;
    // Reads the level of the bp01 pass only; progress in another pass type does not show up in
    // this event.
    SendEvent(UMTrackToken::Kx_bpProgress_inOneDay,
              {{"bpProgress", std::to_string(SaveData::GetCurrBPLevel(BattlePassType::bp01))}});
}
