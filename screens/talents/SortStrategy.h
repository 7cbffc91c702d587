#pragma once

#include <memory>
#include <vector>

#include "towers/talents/TowerTalent.h"

using TalentAssets = std::vector<std::shared_ptr<TowerTalent>>;

// An order of the talent wall's unlocked folder: takes the folder's talents and gives them back ordered.
class SortStrategy {
  public:
    virtual ~SortStrategy() = default;
    virtual TalentAssets Sort(const TalentAssets& talents) const = 0;
};

// Quality order: the talents as given, which is the catalogue's order.
class QualitySort : public SortStrategy {
  public:
    TalentAssets Sort(const TalentAssets& talents) const override { return talents; }
};

// Level-up order: first the talents whose pieces already pay for their next level, then the rest; each
// group keeps the order it was given in.
class LevelUpSort : public SortStrategy {
  public:
    TalentAssets Sort(const TalentAssets& talents) const override;
};
