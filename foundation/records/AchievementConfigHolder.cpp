/*
 * Reads tiered achievements from JSON and tracks progress through them in the profile. The saved
 * index and value are fetched from SaveData for each question, and only the data flag is cached.
 * Store makes sure a record exists, then writes the measure directly or through Arrive, which
 * calls Final when the saved index has reached the tier count.
 */
#include "foundation/records/AchievementConfigHolder.h"

#include <utility>

#include "engine/json/JsonReader.h"
#include "engine/text/TextFormat.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;
}  // namespace

AchievementConfig AchievementConfig::Read(const lf::JsonReader& r) {
    AchievementConfig tier;
    tier.goalValue = r.Int("goalValue", tier.goalValue, kNeed);
    tier.awaradType = r.String("awaradType", tier.awaradType, kNeed);
    tier.awardValue = r.Int("awardValue", tier.awardValue, kNeed);
    return tier;
}

AchievementConfigHolder AchievementConfigHolder::Read(const lf::JsonReader& reader) {
    AchievementConfigHolder holder;
    ReadInto(reader, holder);
    return holder;
}

void AchievementConfigHolder::ReadInto(const lf::JsonReader& r, AchievementConfigHolder& holder) {
    holder.ID = r.String("ID", holder.ID, kNeed);
    // This key and Name are not marked as required, unlike the other three.
    holder.rawAchiName = r.String("rawAchiName", holder.rawAchiName);
    holder.Name = r.String("Name", holder.Name);
    holder.descr = r.String("descr", holder.descr, kNeed);
    holder.achievements = r.ReadList<AchievementConfig>("achievements", kNeed);
}

void AchievementConfigHolder::Init(std::string id, std::string name, std::string description,
                                   std::vector<AchievementConfig> tiers) {
    ID = std::move(id);
    Name = std::move(name);
    descr = std::move(description);
    achievements = std::move(tiers);
}

bool AchievementConfigHolder::Init() {
    data = SaveData::GetAchievementData(ID) != nullptr;
    if (!data) return false;
    // With three tiers, a saved index of 3 answers true and 2 answers false.
    return SavedIndex() >= Count();
}

void AchievementConfigHolder::Arrive(int value) {
    // The index is written back unchanged; storing a measure does not move the achievement to its
    // next tier.
    SaveData::SaveAchievement(ID, SavedIndex(), value);
    if (SavedIndex() >= Count()) Final();
}

void AchievementConfigHolder::Final() {
    // Init has to run again before any further Store, which would otherwise see no record and
    // start it over at index 0 and value 0.
    data = false;
}

std::string AchievementConfigHolder::GetDescr(int index) const {
    return lf::TextFormat::Format(RVLocalization::GetText(descr), (*this)[index].goalValue);
}

const AchievementConfig& AchievementConfigHolder::operator[](int index) const {
    // Static because the operator returns a reference, which must outlive the call.
    static const AchievementConfig kNone{};
    if (achievements.empty()) return kNone;
    // Out-of-range indexes are clamped: with three tiers, -1 gives the first and 3 gives the last.
    if (index < 0) index = 0;
    if (index >= Count()) return achievements.back();
    return achievements[static_cast<std::size_t>(index)];
}

int AchievementConfigHolder::SavedIndex() const {
    int index = 0, value = 0;
    SaveData::GetAchievementData(ID, index, value);
    return index;
}

int AchievementConfigHolder::SavedValue() const {
    int index = 0, value = 0;
    SaveData::GetAchievementData(ID, index, value);
    return value;
}

bool AchievementConfigHolder::Finished() const {
    return SavedIndex() >= Count();
}

bool AchievementConfigHolder::CanClaim() const {
    // Finished is tested first because CurrentGoal falls back to the last tier. With goals 10 and
    // 50, index 2 and value 60, the value passes 50 but nothing is left to claim.
    return !Finished() && SavedValue() >= CurrentGoal();
}

void AchievementConfigHolder::Store(int measure, bool reached) {
    if (!data) {
        // The record must exist before SavedIndex is used below, so that the measure is stored
        // under tier 0.
        SaveData::SaveAchievement(ID, 0, 0);
        data = true;
    }
    if (reached)
        Arrive(measure);
    else
        SaveData::SaveAchievement(ID, SavedIndex(), measure);
}
