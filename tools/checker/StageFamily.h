#pragma once

#include <string>
#include <vector>

#include "tools/checker/ContentFamily.h"

// The 250 stages, "ABStage/ChapterCC/StageSS": the StageConfig "CC_SS" and the auto-build plan
// "AutoPlant". The board (one cave, one hero, the road's ends, barriers inside the board with their art,
// hidden towers and quotas), the path (from the cave over road cells only, through the teleport pair, to
// the base), the waves (kinds, skills, derived units, the boss on the tuning asset's boss stages), the
// towers, rewards, theme and road art, and the plan's rules.
class StageFamily : public ContentFamily {
  public:
    const char* Name() const override { return "stages"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

    // The path rule alone, for one stage: problems as (field, message) pairs.
    static std::vector<std::pair<std::string, std::string>> CheckPath(const StageConfig& config);

  private:
    void CheckBoard(const ContentIndex& index, const ContentIndex::Stage& stage,
                    ContentProblems& problems) const;
    void CheckWaves(const ContentIndex& index, const ContentIndex::Stage& stage,
                    ContentProblems& problems) const;
    void CheckStage(const ContentIndex& index, const ContentIndex::Stage& stage,
                    ContentProblems& problems) const;
    void CheckPlan(const ContentIndex& index, const ContentIndex::Stage& stage,
                   ContentProblems& problems) const;
};
