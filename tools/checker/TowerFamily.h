#pragma once

#include <map>
#include <string>

#include "tools/checker/ContentFamily.h"

// The tower catalogue, "ABPrefab/Tower/<id>": its configuration "Config" (TowerData), its template data
// "TowerPrefab" (attack kind and launcher), the skeletons it names and its templates built in code. Every
// id the game offers has them; per-level lists hold three levels; the ids the talents rely on carry their
// kinds; a tower bought from the ring never sells for more than TowerSalePercent of what was paid.
class TowerFamily : public ContentFamily {
  public:
    // The launcher each attack kind fires through.
    static const std::map<std::string, std::string>& KindLaunchers();
    // The kinds the talents and hero skills expect of these ids.
    static const std::map<std::string, std::string>& RequiredKinds();

    const char* Name() const override { return "towers"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
