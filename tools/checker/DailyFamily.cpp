/*
 * Loads the daily-task pools, the tasks and the achievements, then checks their names, texts,
 * goals and rewards. Task ids come from the pools and from the bundle's folder together, while
 * achievement ids come from the registered kinds. A failed load is kept as a null entry, so that
 * Check can report it under its id.
 */
#include "tools/checker/DailyFamily.h"

#include <filesystem>
#include <set>

#include "engine/assets/AssetStore.h"
#include "features/AchievementKinds.h"
#include "features/DailyTaskKinds.h"
#include "monetisation/rewards/PrizeHelper.h"

void DailyFamily::Load(ContentIndex& index, ContentProblems& problems) {
    // Both registrations come before anything else: the achievement ids are read from
    // AchievementKinds below, and Check looks task class names up in DailyTaskKinds.
    DailyTaskKinds::Register();
    AchievementKinds::Register();
    const char* taskBundle = DailyTaskConfigBase::kBundle;
    folder_ = lf::AssetStore::Load<DailyTaskFolder>(taskBundle, DailyTaskFolder::kName);
    index.ClaimAsset(taskBundle, std::string(DailyTaskFolder::kName) + ".json");
    if (!folder_)
        problems.Add(std::string(taskBundle) + "/" + DailyTaskFolder::kName, "", "the pools are missing");
    // A set, so an id that is in both pools and also on disk is loaded and claimed once.
    std::set<std::string> ids;
    if (folder_) {
        ids.insert(folder_->pool1.begin(), folder_->pool1.end());
        ids.insert(folder_->pool2.begin(), folder_->pool2.end());
    }
    // Every task file of the bundle is loaded, listed or not, so that a stray one is checked too.
    std::error_code error;
    // With the error code, a bundle folder that cannot be opened gives an empty walk instead of an
    // exception. The pools' own file is skipped because it is not a task.
    for (const auto& entry :
         std::filesystem::directory_iterator(lf::AssetStore::BundleDir(taskBundle), error))
        if (entry.path().extension() == ".json" && entry.path().stem() != DailyTaskFolder::kName)
            ids.insert(entry.path().stem().string());
    for (const std::string& id : ids) {
        // The result is stored even when null; Check tells a failed load by it.
        tasks_[id] = lf::AssetStore::Load<DailyTaskConfigBase>(taskBundle, id);
        index.ClaimAsset(taskBundle, id + ".json");
    }
    const char* achievementBundle = AchievementConfigHolder::kBundle;
    // The folder is not scanned here, so an achievement file whose id is not registered stays
    // unclaimed and ends up reported by the checker's final walk.
    for (const std::string& id : AchievementKinds::Get().Ids()) {
        achievements_[id] = lf::AssetStore::Load<AchievementConfigHolder>(achievementBundle, id);
        index.ClaimAsset(achievementBundle, id + ".json");
    }
}

void DailyFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    const std::string folderName = std::string(DailyTaskConfigBase::kBundle) + "/" + DailyTaskFolder::kName;
    if (folder_) {
        if (!folder_->CanGiveThree())
            problems.Add(
                folderName, "pool2",
                "cannot give three different tasks for every pool1 task (pool2 needs two other ids)");
        // A listed id without a task gives two lines: this one names the pool that lists it, and
        // the loop below reports the task itself.
        for (const auto* pool : {&folder_->pool1, &folder_->pool2})
            for (const std::string& id : *pool)
                if (!tasks_.count(id) || !tasks_.at(id))
                    problems.Add(folderName, pool == &folder_->pool1 ? "pool1" : "pool2",
                                 "task \"" + id + "\" does not exist");
    }
    for (const auto& [id, task] : tasks_) {
        const std::string asset = std::string(DailyTaskConfigBase::kBundle) + "/" + id;
        if (!task) {
            problems.Add(asset, "", "the daily task is missing or unreadable");
            // The remaining tests dereference the task, so a null one must stop here.
            continue;
        }
        if (task->ID != id) problems.Add(asset, "ID", "is not the asset's own name");
        if (!DailyTaskKinds::Get().Has(task->className))
            problems.Add(asset, "className", "\"" + task->className + "\" is not a daily-task kind");
        if (task->GoalValue <= 0) problems.Add(asset, "GoalValue", "is not above 0");
        if (task->DailyAward.awardType == AwardType::None || task->DailyAward.Amount() <= 0)
            problems.Add(asset, "DailyAward", "gives nothing");
        // The pairs hold pointers to the task's own strings, so no text is copied and the message
        // can name the field at fault.
        for (const auto& [field, key] :
             {std::pair<const char*, const std::string*>{"NameKey", &task->NameKey},
              {"DesKey", &task->DesKey}})
            if (!index.HasTextKey(*key)) problems.Add(asset, field, "text key \"" + *key + "\" has no text");
    }
    for (const auto& [id, holder] : achievements_) {
        const std::string asset = std::string(AchievementConfigHolder::kBundle) + "/" + id;
        if (!holder) {
            problems.Add(asset, "", "the achievement is missing or unreadable");
            continue;
        }
        if (holder->ID != id) problems.Add(asset, "ID", "is not the asset's own name");
        if (!index.HasTextKey(holder->descr))
            problems.Add(asset, "descr", "text key \"" + holder->descr + "\" has no text");
        if (holder->achievements.empty()) problems.Add(asset, "achievements", "has no tier");
        // Starting at 0 makes the first tier's goal at least 1.
        int previous = 0;
        for (std::size_t i = 0; i < holder->achievements.size(); ++i) {
            const AchievementConfig& tier = holder->achievements[i];
            const std::string field = content::Index("achievements", i);
            if (tier.goalValue <= previous)
                problems.Add(asset, field + ".goalValue", "does not rise above the tier before");
            // Each tier is compared with its direct neighbour, not with the highest so far: goals
            // 10, 5, 7 report only the 5, since 7 is above 5. Equal goals are reported too.
            previous = tier.goalValue;
            // The reward is written as a text code here, so it is translated first; None means
            // that no reward matches the code.
            if (PrizeHelper::CheckGoodsType(tier.awaradType) == AwardType::None)
                problems.Add(asset, field + ".awaradType", "\"" + tier.awaradType + "\" is no reward code");
            if (tier.awardValue <= 0) problems.Add(asset, field + ".awardValue", "is not above 0");
        }
    }
}
