#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "foundation/records/Award.h"
#include "profile/DailyTaskState.h"

namespace lf {
class JsonReader;
}

// One daily task, a configuration asset of "ABConfig/DailyTask" named by its id: its texts, its goal and
// its one reward. `className` names the kind that counts it (DailyTaskD101 and the others of the side
// features, made by their factory when the asset is loaded); read as this base, a task still answers the
// claim rules, which is all the red-dot rule needs.
class DailyTaskConfigBase : public std::enable_shared_from_this<DailyTaskConfigBase> {
  public:
    static constexpr const char* kAssetType = "DailyTaskConfigBase";
    static constexpr const char* kBundle = "ABConfig/DailyTask";

    DailyTaskConfigBase() = default;
    // Moved only as read from content, before it subscribes (its handlers capture the object itself).
    DailyTaskConfigBase(DailyTaskConfigBase&&) = default;
    DailyTaskConfigBase& operator=(DailyTaskConfigBase&&) = default;
    virtual ~DailyTaskConfigBase() = default;

    std::string className;
    std::string ID;
    std::string NameKey;
    // A format whose "{0}" takes the goal.
    std::string DesKey;
    int GoalValue = 0;
    Award DailyAward;
    // The pool the authors listed the task in; the draw reads DailyTaskFolder's lists instead.
    int Pool = 0;

    static DailyTaskConfigBase Read(const lf::JsonReader& reader);
    static void ReadInto(const lf::JsonReader& reader, DailyTaskConfigBase& task);

    // Sets the six fields, for the content tools.
    void Init(std::string id, std::string nameKey, std::string desKey, int goalValue, Award award, int pool);
    // Subscribes the task to its game event for the day; the base counts nothing. A second call replaces
    // the first subscription, so a task never counts twice.
    virtual void Init() {}
    // Ends the task's subscriptions (Global::RemoveDailyTaskAction, at the next draw or restore).
    void EndSubscriptions() { subscriptions_.clear(); }
    bool Subscribed() const { return !subscriptions_.empty(); }

    // Adds `amount` to the task's saved progress, whatever its state or goal; nothing when the task is not
    // saved. Changes the profile in memory only.
    virtual void Save(int amount);
    // Stores the state Done (the reward is claimed).
    void OnComplete();
    // The stored state; None when the task is not saved.
    DailyTaskState CheckCanHave() const;
    // Stored Doing and the progress has reached the goal.
    bool CheckCanGetPrize() const;

  protected:
    // Keeps one subscription for the task's life or until the next EndSubscriptions.
    void Hold(lf::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

  private:
    std::vector<lf::Subscription> subscriptions_;
};
