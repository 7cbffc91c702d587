/*
 * Reads six lists of button positions from JSON and picks one by shown chapter.
 */
#include "screens/maps/StagePosConfig.h"

#include "engine/json/JsonReader.h"

StagePosConfig StagePosConfig::Read(const lf::JsonReader& r) {
    // All six lists are marked as required, including those of chapters the player has not
    // reached.
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    StagePosConfig c;
    c.Chapter1StagePos = r.List<lf::Vector2>("Chapter1StagePos", kNeed);
    c.Chapter2StagePos = r.List<lf::Vector2>("Chapter2StagePos", kNeed);
    c.Chapter3StagePos = r.List<lf::Vector2>("Chapter3StagePos", kNeed);
    c.Chapter4StagePos = r.List<lf::Vector2>("Chapter4StagePos", kNeed);
    c.Chapter5StagePos = r.List<lf::Vector2>("Chapter5StagePos", kNeed);
    c.Chapter6StagePos = r.List<lf::Vector2>("Chapter6StagePos", kNeed);
    return c;
}

// Returns a copy, so a caller may trim it, as UIChapterMap does, without changing the loaded
// configuration.
std::vector<lf::Vector2> StagePosConfig::ForShownChapter(int shownChapter) const {
    switch (shownChapter) {
        case 1:
            return Chapter1StagePos;
        case 2:
            return Chapter2StagePos;
        case 3:
            return Chapter3StagePos;
        case 4:
            return Chapter4StagePos;
        case 5:
            return Chapter5StagePos;
        case 6:
            return Chapter6StagePos;
        default:
            return {};
    }
}
