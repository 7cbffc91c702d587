/*
 * Tests a new player's progress against time limits and reports each milestone reached. The public
 * checks first drop profiles that are too old, then compare counts from the save data, and all
 * reports pass through Send, which filters out repeats. Calling a check often is therefore
 * harmless, and the count has to be saved before its check runs.
 */
#include "monetisation/ADPoint.h"

#include "foundation/bridge/SDKInterface.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

float ADPoint::GetPastTime() {
    return SDKInterface::GetPastTime();
}

int ADPoint::GetStageNum() {
    // Chapters count from 1: chapter 3, stage 7 gives 7 + 150 - 50 = 107.
    return SaveData::maxStage + Global::StageCountEachChapter * SaveData::maxChapter -
           Global::StageCountEachChapter;
}

bool ADPoint::IsReturn(float maxTime) {
    return SDKInterface::IsReturn(maxTime);
}

void ADPoint::Send(AdjustPoint point) {
    // Only a milestone that went out is kept: in no-store mode, or without its token, none does.
    if (SaveData::IsADPointSent(point) || !SDKInterface::Instance()->ADJustLoginEventShow(point)) return;
    // Marked before the write so that the mark reaches the saved profile. A milestone that did not
    // go out stays unmarked and is tried again at the next check.
    SaveData::SaveADPointSent(point);
    SaveData::Write();
}

void ADPoint::LoginAndStageCheck() {
    if (IsReturn(72)) return;
    const float h = GetPastTime();
    const int stages = GetStageNum();
    if (h > 24 && h < 48) Send(AdjustPoint::LoginInDay2);
    // The guard above caps this at 72 hours.
    if (h > 48) Send(AdjustPoint::LoginInDay3);
    // Twenty stages within 20 hours satisfy both this rule and the next.
    if (h < 24 && stages >= 10) Send(AdjustPoint::TenStageInOneDay);
    if (h < 72 && stages >= 20) Send(AdjustPoint::TwentyStageInThreeDay);
}

void ADPoint::PropCheck() {
    if (IsReturn(72)) return;
    const float h = GetPastTime();
    const int used = SaveData::GetPropUse();
    if (used >= 4 && h < 24) Send(AdjustPoint::FourPropInOneDay);
    if (used >= 10 && h <= 72) Send(AdjustPoint::TenPropInThreeDay);
}

bool ADPoint::InDayOne() {
    return !IsReturn(24) && GetPastTime() < 24;
}

void ADPoint::Ladder(int count, const int (&thresholds)[3], const AdjustPoint (&points)[3]) {
    for (int i = 0; i < 3; ++i) {
        // Thresholds must ascend. A count of 10 against 8, 10, 11 passes two rungs and stops at
        // the third.
        if (count < thresholds[i]) return;
        Send(points[i]);
    }
}

void ADPoint::UpTimesInDay1() {
    if (!InDayOne()) return;
    Ladder(SaveData::GetHeroLevel(), {5, 6, 7},
           {AdjustPoint::Up5InDay1, AdjustPoint::Up6InDay1, AdjustPoint::Up7InDay1});
}

void ADPoint::WatchTimesInDay1() {
    if (!InDayOne()) return;
    Ladder(SaveData::GetADWatchTime(), {8, 10, 11},
           {AdjustPoint::Watch8InDay1, AdjustPoint::Watch10InDay1, AdjustPoint::Watch11InDay1});
}

void ADPoint::BPProgressInDay1() {
    if (!InDayOne()) return;
    Ladder(SaveData::GetCurrBPLevel(BattlePassType::bp01), {3, 4, 5},
           {AdjustPoint::BpTo3InDay1, AdjustPoint::BpTo4InDay1, AdjustPoint::BpTo5InDay1});
}

void ADPoint::SaveFirstLoginTime() {
    SaveData::SaveFistLoginTime();
}

void ADPoint::SavePropUseCount() {
    SaveData::SavePropUse();
}
