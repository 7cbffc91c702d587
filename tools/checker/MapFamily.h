#pragma once

#include <memory>

#include "tools/checker/ContentFamily.h"

class StagePosConfig;

// The stage maps' button layout "UIStagePosConfig" of "ABPrefab/UI/UIGame": a position for every stage
// of each shown chapter (F1 and F2 for the first chapter's halves, 50 for the others), each on its map's
// content, and rising with the stage, as the chapter map's band expects.
class MapFamily : public ContentFamily {
  public:
    const char* Name() const override { return "maps"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::shared_ptr<const StagePosConfig> layout_;
};
