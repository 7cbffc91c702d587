#pragma once

#include <memory>

#include "tools/checker/ContentFamily.h"

class AdjustTokenConfig;

// The attribution service's tokens, "AdjustTokenConfig" of "ABConfig/General": the two placement tables
// hold a token for every rewarded-video placement and the milestone table one for every new-player
// milestone, each named by its AdjustPoint member, each six lower-case letters or digits, no two alike (a
// confirmation names its event by the token alone).
class AttributionFamily : public ContentFamily {
  public:
    const char* Name() const override { return "attribution"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::shared_ptr<const AdjustTokenConfig> config_;
};
