#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"

namespace lf {
class JsonReader;
}

// One tier of an achievement: its goal and its reward (a reward code and an amount).
struct AchievementConfig {
    int goalValue = 0;
    std::string awaradType;
    int awardValue = 0;

    static AchievementConfig Read(const lf::JsonReader& reader);
};

// One achievement, a configuration asset of "ABConfig/Achievement" named by its ID: a tiered goal whose
// progress lives in the profile's "Achievement" section under ID ("Index" tiers claimed, "Value" the
// measure last stored). The kinds that count (AchievementA001 to A014 of the side features, one per ID)
// are made by their factory when the asset is loaded; read as this base, a holder answers the tier rules.
class AchievementConfigHolder : public std::enable_shared_from_this<AchievementConfigHolder> {
  public:
    static constexpr const char* kAssetType = "AchievementConfigHolder";
    static constexpr const char* kBundle = "ABConfig/Achievement";
    // The achievement that counts the talent levels, which the profile migration recounts.
    static constexpr const char* kTalentLevels = "A007";

    AchievementConfigHolder() = default;
    // Moved only as read from content, before it subscribes (its handlers capture the object itself).
    AchievementConfigHolder(AchievementConfigHolder&&) = default;
    AchievementConfigHolder& operator=(AchievementConfigHolder&&) = default;
    virtual ~AchievementConfigHolder() = default;

    std::string ID;
    std::string rawAchiName;
    std::string Name;
    // The description's text key; its "{0}" takes the tier's goal.
    std::string descr;
    std::vector<AchievementConfig> achievements;

    static AchievementConfigHolder Read(const lf::JsonReader& reader);
    static void ReadInto(const lf::JsonReader& reader, AchievementConfigHolder& holder);

    // Sets the four fields, for the content tools.
    void Init(std::string id, std::string name, std::string description, std::vector<AchievementConfig> data);

    // Starts counting. The base caches whether a record is saved and answers whether the achievement is
    // finished (false without a record); a kind attaches its handler unless it is finished.
    virtual bool Init();
    // Stores (Index, value); once every tier is claimed the holder stops counting (Final).
    virtual void Arrive(int value);
    // Stops counting.
    virtual void Final();
    // The localised description with the goal of tier `index` (the last tier past the end).
    virtual std::string GetDescr(int index) const;

    // Tier `index`, or the last tier at or past the count. The content checker refuses a holder without
    // tiers; an empty one answers an all-zero tier.
    const AchievementConfig& operator[](int index) const;
    int Count() const { return static_cast<int>(achievements.size()); }

    // The saved record's numbers (0 and 0 when none).
    int SavedIndex() const;
    int SavedValue() const;
    // Index at or past the tier count.
    bool Finished() const;
    // Not finished and the stored Value reaches the current tier's goal.
    bool CanClaim() const;
    bool Counting() const { return subscription_.Active(); }

  protected:
    // Keeps the handler's subscription until Final.
    void Hold(lf::Subscription subscription) { subscription_ = std::move(subscription); }
    void Detach() { subscription_.Reset(); }
    // The handler's frame: creates the record when none is cached, then stores `measure` as the Value,
    // through Arrive when `reached` (the kind's test against the current tier's goal).
    void Store(int measure, bool reached);
    // The current tier's goal.
    int CurrentGoal() const { return (*this)[SavedIndex()].goalValue; }

    // Whether the profile record is known to exist (the record itself is read from the profile each time,
    // so no pointer into the profile's table is kept).
    bool data = false;

  private:
    lf::Subscription subscription_;
};
