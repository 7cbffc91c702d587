#pragma once

#include <map>
#include <memory>
#include <string>

#include "features/guide/GuideData.h"
#include "tools/checker/ContentFamily.h"

// The guides of "ABConfig/Guide": the catalogue "GuideCollection" and every guide file, each read as the
// family it names, held to the rules the game's loaders refuse a guide for (a step of no type or None, a
// plug-in step without its plug-in or with one of an unknown kind, an analytics point outside the
// catalogue, a menu drag step first); every description a step shows has its text; every guide a stage
// names is a battle guide there, and the menu's start guides GG05 and GG18 menu guides.
class GuideFamily : public ContentFamily {
  public:
    const char* Name() const override { return "guides"; }
    void Load(ContentIndex& index, ContentProblems& problems) override;
    void Check(const ContentIndex& index, ContentProblems& problems) const override;

  private:
    std::map<std::string, std::shared_ptr<const GuideData>> battle_;
    std::map<std::string, std::shared_ptr<const UIGuideData>> menu_;
    // Each stage's start and end guide names, by the stage's asset.
    std::map<std::string, std::pair<std::string, std::string>> stageGuides_;
};
