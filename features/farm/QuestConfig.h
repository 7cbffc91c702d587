#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/text/EnumNames.h"

namespace lf {
class JsonReader;
}

// What a farm task's tower slot asks for. The slot's value is read as a tower class digit wherever towers
// are counted or chosen; the type decides the slot's label and which towers the picker offers.
// `TowerLevel` has no behaviour of its own.
enum class QuestRequireType { None = 0, Anything = 1, TowerClass = 2, TowerLevel = 3 };

inline std::span<const lf::EnumMember<QuestRequireType>> EnumMembers(QuestRequireType) {
    static constexpr lf::EnumMember<QuestRequireType> members[] = {
        {QuestRequireType::None, "None"},
        {QuestRequireType::Anything, "Anything"},
        {QuestRequireType::TowerClass, "TowerClass"},
        {QuestRequireType::TowerLevel, "TowerLevel"},
    };
    return members;
}

// One tower slot of a farm task.
struct QuestRequire {
    QuestRequireType requireType = QuestRequireType::None;
    std::string requireValue;

    static QuestRequire Read(const lf::JsonReader& reader);
    // The value as a tower class digit, 0 (any class) to 5; a value that is no such digit reads as 0.
    int ClassDigit() const;
};

// One award of a farm task: an award code (PrizeHelper.CheckGoodsType), its amount and item key.
struct QuestAward {
    std::string awardType;
    int awardValue = 0;
    std::string awardValueID;

    static QuestAward Read(const lf::JsonReader& reader);
};

// One farm task, the configuration asset "Quest" + id of "ABConfig/Quest": what it asks (one tower per
// slot), how long it runs, from which chapter it may be drawn, its pool and weight, and what it pays.
class QuestConfig {
  public:
    static constexpr const char* kAssetType = "QuestConfig";
    static constexpr const char* kBundle = "ABConfig/Quest";
    // The task every player gets first.
    static constexpr const char* kFirstQuestId = "9999";

    std::string QuestID;
    // The authors' name; not read by the game.
    std::string rawName;
    // Localisation key of the task's name.
    std::string Name;
    // Running time in hours.
    float QuestDuration = 0;
    // The furthest chapter from which the task may be drawn.
    int UnlockChapter = 1;
    // The automatic dispatch handles the tasks of pool 1 first.
    int pool = 0;
    int weight = 0;
    std::vector<QuestRequire> RequireInfo;
    // 0: the awards of AwardInfo are shown and paid; 1, 2 or 3: a chest of that level.
    int AwardDirection = 0;
    std::vector<QuestAward> AwardInfo;

    static QuestConfig Read(const lf::JsonReader& reader);
    // The asset's name for a task id ("Quest" + id).
    static std::string AssetName(const std::string& questId) { return "Quest" + questId; }
    // The task's asset; none (logged by the store) when it is missing.
    static std::shared_ptr<const QuestConfig> Load(const std::string& questId);

    // The localised name.
    std::string GetName() const;
    // Sets the name's key, for the content tools.
    void SetKeyValue(std::string key) { Name = std::move(key); }
};
