#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/checker/ContentFamily.h"

// The content checker: loads every asset below `<assets>/GameRes` strictly (a wrong type, a missing or
// unknown field is a problem, as the loaders log it), lets each asset family check its assets against all
// the others, and reports every file no family accounts for. Each problem is one line naming the asset and
// the field. The families run in a fixed order; add a family in Families().
class ContentChecker {
  public:
    // What a run went through: the files below GameRes (its README aside) and the asset families.
    struct Checked {
        int files = 0;
        int families = 0;
    };

    // Runs on a clean engine (it resets it before and after) and gives the problems, in the order found;
    // `checked`, when given, receives what was gone through.
    static std::vector<std::string> Run(const std::filesystem::path& assetsDir, Checked* checked = nullptr);

    static std::vector<std::unique_ptr<ContentFamily>> Families();

    // Every sprite and figure name the code asks for ("bundle/name", placeholders filled from the
    // content), as the art family checks them: what the art tool's manifest covers.
    static std::vector<std::string> ArtNameList(const std::filesystem::path& assetsDir);
};
