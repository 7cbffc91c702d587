#pragma once

#include "tools/checker/ContentFamily.h"

// The enemy catalogue: each kind's template data "ABPrefab/Enemy/<kind>" "Enemy" with its skeleton, the
// archive records "ABConfig/EnemyData" (every boss has one), and the enemy skills "ABPrefab/Enemy/Skill".
// The waves that use them are checked with the stages.
class EnemyFamily : public ContentFamily {
  public:
    const char* Name() const override { return "enemies"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
