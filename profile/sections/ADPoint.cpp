// The section "ADPoint": the new player's first-login time, the counters saved with it, and the milestones
// already sent (each goes out once per profile).
#include "profile/SaveData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "foundation/startup/Global.h"
#include "profile/ProfileText.h"
#include "profile/sections/SectionFields.h"

using lf::Debug;
using lf::TextFormat;

// The first call fixes the time; a later one logs an error and leaves it unchanged, also when the
// time came from a loaded profile.
void SaveData::SaveFistLoginTime() {
    if (!firstEntryTime.IsNever()) {
        Debug::LogError("初次登陆时间已设置");
        return;
    }
    firstEntryTime = Global::DateTimeNow();
}

lf::DateTime SaveData::GetFirstLoginTime() {
    // The error is only logged: the caller still receives the unset time and must test it with
    // IsNever.
    if (firstEntryTime.IsNever()) Debug::LogError("首次登陆时间为空");
    return firstEntryTime;
}

// True as soon as a first-login time is set, however long ago that was.
bool SaveData::IsNewBoy() {
    return !firstEntryTime.IsNever();
}

void SaveData::SavePropUse() {
    ++propUseTime;
}

int SaveData::GetPropUse() {
    return propUseTime;
}

void SaveData::SaveADWatchTime() {
    ++adWatchTime;
}

int SaveData::GetADWatchTime() {
    return adWatchTime;
}

bool SaveData::IsADPointSent(AdjustPoint point) {
    return std::find(State().adPointSent.begin(), State().adPointSent.end(), point) !=
           State().adPointSent.end();
}

void SaveData::SaveADPointSent(AdjustPoint point) {
    // The check keeps each milestone once in the list, in sending order, even if a load repeats a
    // name.
    if (!IsADPointSent(point)) State().adPointSent.push_back(point);
}

// Fills in only what the section holds: a missing or unreadable entry leaves its field as it was.
void SaveData::LoadADPointInfo(const Entries& dict) {
    if (const Fields* sent = dict.Find("PointSent")) {
        for (const auto& [name, value] : *sent) {
            AdjustPoint point = AdjustPoint::None;
            // Names are matched only between these two bounds, so a milestone outside them is
            // written but dropped at the next load. The entry's value is not checked; its name
            // alone marks the milestone as sent.
            for (int i = static_cast<int>(AdjustPoint::LoginInDay2);
                 i <= static_cast<int>(AdjustPoint::BpTo5InDay1); ++i)
                if (AdjustPointName(static_cast<AdjustPoint>(i)) == name) point = static_cast<AdjustPoint>(i);
            if (point == AdjustPoint::None)
                Debug::Log(TextFormat::Format("无效存档数值 PointSent:{0}:{1}", name, value));
            else
                SaveADPointSent(point);
        }
    }
    // The milestones are already taken in by now, so a missing group costs only the time and the
    // counters.
    const Fields* point = dict.Find("PointNeedMsg");
    if (!point) return;
    if (const std::string* text = point->Find("FirstLoginTime")) {
        if (std::optional<lf::DateTime> time = ProfileText::ParseDate(*text))
            firstEntryTime = *time;
        else
            Debug::Log(TextFormat::Format("无效存档数值 PointNeedMsg:FirstLoginTime:{0}", *text));
    }
    if (const std::string* text = point->Find("PropUseTime")) {
        if (std::optional<int> value = ProfileText::ParseInt(*text))
            propUseTime = *value;
        else
            Debug::Log(TextFormat::Format("无效存档数值 PointNeedMsg:PropUseTime:{0}", *text));
    }
    if (const std::string* text = point->Find("ADWatchTime")) {
        if (std::optional<int> value = ProfileText::ParseInt(*text))
            adWatchTime = *value;
        else
            Debug::Log(TextFormat::Format("无效存档数值 PointNeedMsg:ADWatchTime:{0}", *text));
    }
}

void SaveData::WriteADPointInfo(Sections& saveData) {
    if (!State().adPointSent.empty()) {
        Fields& sent = saveData["ADPoint"]["PointSent"];
        for (AdjustPoint point : State().adPointSent)
            sent.Set(std::string(AdjustPointName(point)), "True");
    }
    // The counters are saved only along with the time: with propUseTime at 4 and no first login,
    // neither is written.
    if (firstEntryTime.IsNever()) return;
    Fields& point = saveData["ADPoint"]["PointNeedMsg"];
    point.Set("FirstLoginTime", ProfileText::Date(firstEntryTime));
    point.Set("PropUseTime", ProfileText::Int(propUseTime));
    point.Set("ADWatchTime", ProfileText::Int(adWatchTime));
}
