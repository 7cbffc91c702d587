#pragma once

#include <map>
#include <memory>
#include <string>

#include "features/DailyTaskFolder.h"
#include "foundation/records/AchievementConfigHolder.h"
#include "foundation/records/DailyTaskConfigBase.h"
#include "tools/checker/ContentFamily.h"

// The daily tasks and the achievements: every task that "DailyTaskFolder" of "ABConfig/DailyTask" lists
// exists, is of a known kind, carries its own id, a goal above 0, an award and text keys with texts; the
// pools give three different tasks on every draw. Every achievement kind's holder "A001" to "A014" of
// "ABConfig/Achievement" exists under its own ID with its description's text and at least one tier, goals
// rising, each reward code one the claim can grant.
class DailyFamily : public ContentFamily {
  public:
    const char* Name() const override { return "daily tasks and achievements"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::shared_ptr<const DailyTaskFolder> folder_;
    std::map<std::string, std::shared_ptr<const DailyTaskConfigBase>> tasks_;
    std::map<std::string, std::shared_ptr<const AchievementConfigHolder>> achievements_;
};
