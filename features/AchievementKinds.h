#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/pools/KindFactory.h"
#include "foundation/records/AchievementConfigHolder.h"

// The fourteen kinds of achievement, one per ID. Each listens to one game event of Global (A001 to none)
// and stores its measure, read from the totals the profile keeps, as the achievement's Value; the store
// goes through Arrive when the measure reaches the current tier's goal.
class AchievementA001 : public AchievementConfigHolder {
  public:
    // Never counts.
    bool Init() override;
    void Final() override {}
};

// The kinds that differ only by their event and measure.
class AchievementCounting : public AchievementConfigHolder {
  public:
    bool Init() override;
    void Final() override;
    // The handler: creates the record when needed and stores the measure.
    virtual void OnEvent() = 0;

  protected:
    // Attaches OnEvent to the kind's event.
    virtual void Attach() = 0;
    // A003 attaches even when finished.
    virtual bool AttachWhenFinished() const { return false; }
};

#define LANTERNFIELD_ACHIEVEMENT_KIND(Name)       \
    class Name : public AchievementCounting {     \
      public:                                     \
        void OnEvent() override;                  \
                                                  \
      protected:                                  \
        void Attach() override;                   \
        bool AttachWhenFinished() const override; \
    };

// Total stars of the saved stage results.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA002)
// Stages won with every barrier broken; attaches even when finished.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA003)
// Stages won in challenge mode.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA004)
// The highest hero level.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA005)
// The towers unlocked; reaches its goal only when above it.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA006)
// The talent levels raised: adds 1 to the profile's total at each level-up.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA007)
// The farm quests claimed; writes the profile after each update.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA008)
// The first half of chapter 1 (stages 1 to 15).
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA009)
// The second half of chapter 1 (stages 16 to 50, counted 0 to 35).
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA010)
// Chapters 2 to 5.
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA011)
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA012)
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA013)
LANTERNFIELD_ACHIEVEMENT_KIND(AchievementA014)

#undef LANTERNFIELD_ACHIEVEMENT_KIND

// The factory of the kinds keyed by the asset's ID, the store's loader of AchievementConfigHolder that uses
// it (an unknown ID loads as the base, which counts nothing), and the start of the counting.
class AchievementKinds {
  public:
    using Factory = KindFactory<std::shared_ptr<AchievementConfigHolder>()>;
    static Factory& Get();
    // Fills the factory once and registers the loader. Called by RegisterFeaturesHooks.
    static void Register();

    // Loads every achievement of the factory's ids ("A001" to "A014") from "ABConfig/Achievement" and
    // starts it (Init), once per run: a second call does nothing. Start-up calls it after the profile is
    // read and migrated, before any game event it hears. A missing asset is logged and skipped.
    static void StartAll();
    // The started holders, by ascending ID.
    static const std::vector<std::shared_ptr<AchievementConfigHolder>>& Started();
};
