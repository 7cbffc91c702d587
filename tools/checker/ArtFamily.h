#pragma once

#include "tools/checker/ContentFamily.h"

// Art: every sprite declaration ("<name>.sprite.json"), atlas listing ("<name>.atlas.json") and picture
// (".png") below GameRes loads strictly. Every atlas, sprite and figure that the code asks for (the table
// of ArtNames) resolves, and no atlas the code loads holds a sprite that nothing names; the families that
// name sprites in content check those.
class ArtFamily : public ContentFamily {
  public:
    const char* Name() const override { return "art"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;
};
