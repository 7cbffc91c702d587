#pragma once

#include "tools/checker/ContentFamily.h"

// The three battle props, "ItemSkill01" to "ItemSkill03" of "ABPrefab/Item/Common", each read as its prop
// reads it: the PropType of its slot, an icon id "I0n", text keys with texts, a cool-down, the numbers the
// prop needs, and the bomb's and the apple's templates.
class PropFamily : public ContentFamily {
  public:
    const char* Name() const override { return "props"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
