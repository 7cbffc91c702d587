#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace lf {
class JsonReader;
}

// Where the stage buttons sit on the stage maps: the configuration asset "UIStagePosConfig" of
// "ABPrefab/UI/UIGame", one list of anchored positions per shown chapter (shown chapters 1 and 2 are the
// first chapter's halves, 3 to 6 the real chapters 2 to 5). Entry i is the button of the chapter's
// (i + 1)-th shown stage on the map's scroll content, y growing upwards from the content's bottom; the
// chapter map relies on y growing with the stage.
class StagePosConfig {
  public:
    static constexpr const char* kAssetName = "UIStagePosConfig";
    static constexpr const char* kBundle = "ABPrefab/UI/UIGame";
    static constexpr int kShownChapters = 6;

    static StagePosConfig Read(const lf::JsonReader& reader);

    std::vector<lf::Vector2> Chapter1StagePos, Chapter2StagePos, Chapter3StagePos, Chapter4StagePos,
        Chapter5StagePos, Chapter6StagePos;

    // The positions of a shown chapter (1 to 6); none for any other.
    std::vector<lf::Vector2> ForShownChapter(int shownChapter) const;
};
