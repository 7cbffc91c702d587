#pragma once

#include "tools/checker/ContentFamily.h"

// The heroes: each hero's template data "ABPrefab/Hero/<name>" "HeroPrefab" and its five skill assets
// "HS<hero>00<k>" (k 0 the auto-attack), and the shared tables "ABPrefab/Hero/Common" "HeroDataCollection"
// with a row for every level up to the cap and a star-up step for every star.
class HeroFamily : public ContentFamily {
  public:
    const char* Name() const override { return "heroes"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
