#pragma once

#include "tools/checker/ContentFamily.h"

// The sound listings: every sound the game names (AudioName) is listed with a length above 0 in the
// "sounds.json" of the bundle its name selects (music in "ABPrefab/Audio/BGM", a tower's sounds in its
// own bundle, all others in "ABPrefab/Audio/Common"), and every listed name is a sound the game knows.
class SoundFamily : public ContentFamily {
  public:
    const char* Name() const override { return "sounds"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
