#pragma once

#include <map>
#include <memory>
#include <string>

#include "features/battlepass/BattlePassConfig.h"
#include "tools/checker/ContentFamily.h"

// The battle passes: each chapter's table "BattlePassConfig01" to "05" and the older star pass's
// "BattlePassConfig" of "ABConfig/General" exist and have rows; a chapter table's row i names the
// chapter's pass and has index i, needs more than 0 points, costs more than 0 diamonds and previews a row
// of the table or none; the older table's star needs rise; every reward is one the claim can grant; and
// every text the pass screens show is in the text tables and every sprite they ask of "BattlePassAtlas"
// is listed there.
class BattlePassFamily : public ContentFamily {
  public:
    const char* Name() const override { return "battle passes"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    void CheckRows(const std::string& asset, const BattlePassConfig& table, int chapter,
                   ContentProblems& problems) const;

    std::map<std::string, std::shared_ptr<const BattlePassConfig>> tables_;
};
