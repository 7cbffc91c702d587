/*
 * Turns a task's JSON into a QuestConfig with its nested requirements and awards, and loads such a
 * task by id from the asset store. Texts for the player stay localisation keys until they are
 * asked for.
 */
#include "features/farm/QuestConfig.h"

#include "engine/assets/AssetStore.h"
#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

QuestRequire QuestRequire::Read(const lf::JsonReader& reader) {
    QuestRequire require;
    require.requireType = reader.Enum("requireType", QuestRequireType::None, lf::JsonReader::Need::Required);
    require.requireValue = reader.String("requireValue", "", lf::JsonReader::Need::Required);
    return require;
}

// Accepts exactly one character from 0 to 5: "3" gives 3, while "6", "12" and an empty value give
// 0. As "0" also gives 0, the result does not tell an any-class request from a value that is no
// class digit.
int QuestRequire::ClassDigit() const {
    if (requireValue.size() != 1 || requireValue[0] < '0' || requireValue[0] > '5') return 0;
    return requireValue[0] - '0';
}

QuestAward QuestAward::Read(const lf::JsonReader& reader) {
    QuestAward award;
    award.awardType = reader.String("awardType", "", lf::JsonReader::Need::Required);
    award.awardValue = reader.Int("awardValue", 0, lf::JsonReader::Need::Required);
    award.awardValueID = reader.String("awardValueID", "", lf::JsonReader::Need::Required);
    return award;
}

QuestConfig QuestConfig::Read(const lf::JsonReader& reader) {
    QuestConfig quest;
    quest.QuestID = reader.String("QuestID", "", lf::JsonReader::Need::Required);
    quest.rawName = reader.String("rawName");
    quest.Name = reader.String("Name", "", lf::JsonReader::Need::Required);
    quest.QuestDuration = reader.Float("QuestDuration", 0, lf::JsonReader::Need::Required);
    // The fallback of 1 is the lowest chapter a pool query accepts, so such a task counts as open
    // in every valid chapter.
    quest.UnlockChapter = reader.Int("UnlockChapter", 1, lf::JsonReader::Need::Required);
    quest.pool = reader.Int("pool", 0, lf::JsonReader::Need::Required);
    // The draw in QuestCollection works from that asset's own running sums and does not read this
    // weight.
    quest.weight = reader.Int("weight", 0, lf::JsonReader::Need::Required);
    quest.RequireInfo = reader.ReadList<QuestRequire>("RequireInfo", lf::JsonReader::Need::Required);
    quest.AwardDirection = reader.Int("AwardDirection", 0, lf::JsonReader::Need::Required);
    quest.AwardInfo = reader.ReadList<QuestAward>("AwardInfo", lf::JsonReader::Need::Required);
    return quest;
}

// The result can be null when the asset is missing; the pool reader tests for that and leaves the
// task out.
std::shared_ptr<const QuestConfig> QuestConfig::Load(const std::string& questId) {
    return lf::AssetStore::Load<QuestConfig>(kBundle, AssetName(questId));
}

// Name holds a key, which is looked up anew on each call.
std::string QuestConfig::GetName() const {
    return RVLocalization::GetText(Name);
}
