#pragma once

#include <memory>

#include "tools/checker/ContentFamily.h"

class ClimbStageCollection;

// The game-wide configuration of "ABConfig/General" (the tuning asset GlobalConfig, the climb and daily
// map pools, the window registry) and the shared material of "ABPrefab/Common/General": every list as
// long as the lookups that read it, every tower, text key and talent it names there.
class TuningFamily : public ContentFamily {
  public:
    const char* Name() const override { return "tuning"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::shared_ptr<ClimbStageCollection> climbPools_;
};
