#pragma once

#include <map>
#include <memory>
#include <string>

#include "features/farm/QuestCollection.h"
#include "features/farm/QuestConfig.h"
#include "tools/checker/ContentFamily.h"

// The farm's tasks of "ABConfig/Quest": every task asset "Quest" + id carries its own id, a name text, a
// running time above 0, a chapter of 1 or more, at least one tower slot (each any tower "0" or a class "1"
// to "5"), and awards the claim can pay (or a chest level 1 to 3). The first task "Quest9999" exists. The
// two pools of "QuestCollection" list existing tasks in ascending UnlockChapter with their running sums and
// totals right, and each leaves a task to draw in chapter 1 even with every other slot holding one of its
// tasks. "QuestUnLockConfig" has one entry per farm row (the tuning asset's FarmUnlockChapterArray), in
// ascending order, each lock text with a text.
class FarmFamily : public ContentFamily {
  public:
    const char* Name() const override { return "farm tasks"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    void CheckQuest(const ContentIndex& index, ContentProblems& problems, const std::string& id,
                    const QuestConfig& quest) const;
    void CheckPool(ContentProblems& problems, bool isProtect) const;

    std::shared_ptr<const QuestCollection> collection_;
    std::shared_ptr<const QuestUnLockConfig> unlock_;
    std::map<std::string, std::shared_ptr<const QuestConfig>> quests_;
};
