#pragma once

#include "tools/checker/ContentFamily.h"

// Art: every sprite declaration ("<name>.sprite.json"), atlas listing ("<name>.atlas.json") and picture
// (".png") below GameRes loads strictly. Until art exists the generator declares the board's pictures as
// shapes; the families that name sprites check that they resolve.
class ArtFamily : public ContentFamily {
  public:
    const char* Name() const override { return "art"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex&, ContentProblems&) const override {}
};
