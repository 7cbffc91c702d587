#pragma once

#include <map>
#include <string>

#include "tools/checker/ContentFamily.h"

// The tower talents, "ABPrefab/TowerTalent/Common": the catalogue "Collection", the cost table
// "TowerTalentCost" and one asset per talent id. Every id of the catalogue and of the tuning asset's price
// talents resolves to an asset of a built kind; each reach holds the kinds made for it (general and class
// lists the 10xx kinds, the special pairs the 20xx kind of their tower); every tower the game offers has
// its special talent; texts, icons and the value lists the kinds read exist; the cost table has a row for
// every wall level of every rarity.
class TalentFamily : public ContentFamily {
  public:
    static constexpr const char* kBundle = "ABPrefab/TowerTalent/Common";
    static constexpr const char* kIconAtlas = "ABAtlas/TowerTalentAtlas";
    // The tower id each special kind acts on (2011 acts on whatever tower it is paired with).
    static const std::map<std::string, std::string>& SpecialKindTowers();

    const char* Name() const override { return "talents"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
