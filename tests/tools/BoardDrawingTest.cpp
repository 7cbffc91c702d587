/*
 * Checks the text drawings of a stage against small hand-made configs, without loading content.
 * One test maps cell kinds to characters and then looks at the whole board; the other checks how
 * many waves are listed and how an entry reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/records/StageConfig.h"
#include "tools/common/BoardDrawing.h"

namespace {

TEST(BoardDrawingTest, OneCharacterPerCellKind) {
    StageConfig config;
    struct Case {
        MapPoint point;
        char shown;
    } cases[] = {
        {MapPoint(MapMain::None, 0, 0, 0, 0), '.'},      {MapPoint(MapMain::Seat, 1, 0, 0, 0), 'o'},
        {MapPoint(MapMain::Road, 0, 0, 0, 0), '#'},      {MapPoint(MapMain::Road, 1, 0, 0, 0), 'A'},
        {MapPoint(MapMain::Road, 2, 0, 0, 0), 'Z'},      {MapPoint(MapMain::Road, 3, 0, 0, 0), 'p'},
        {MapPoint(MapMain::Road, 4, 0, 0, 0), 'I'},      {MapPoint(MapMain::Road, 5, 0, 0, 0), 'O'},
        {MapPoint(MapMain::Barrier, 4, 101, 1, 1), '4'}, {MapPoint(MapMain::Barrier, 1, 1, 6, 1), '$'},
        {MapPoint(MapMain::Affiliate, 1, 0, 0, 0), '+'}, {MapPoint(MapMain::Hero, 1, 0, 0, 0), 'H'},
        {MapPoint(MapMain::Cave, 2, 0, 0, 0), 'C'},      {MapPoint(MapMain::BaseTower, 201, 1, 0, 0), 'T'},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same cell, column 3 of row 4, so after the loop the last case,
        // a BaseTower, is what stays on the board.
        config.mapConfig.Cell(3, 4) = c.point;
        EXPECT_EQ(BoardDrawing::CellChar(config, 3, 4), c.shown)
            << static_cast<int>(c.point.main) << "/" << c.point.sub;
    }
    const std::string board = BoardDrawing::Board(config);
    // A header and eleven rows of eight cells.
    EXPECT_EQ(board.substr(0, 12), "   01234567\n");
    // Column 3 of row 4 holds the T left by the loop, hence three dots before it and four after.
    // Row labels are two characters wide, so 4 has a leading space and 10 has none.
    EXPECT_NE(board.find(" 4 ...T....\n"), std::string::npos);
    EXPECT_NE(board.find("10 ........\n"), std::string::npos);
}

TEST(BoardDrawingTest, TheFirstWavesOneLinePerEntry) {
    StageConfig config;
    EnemyConfigHolder wave;
    EnemyConfig entry;
    entry.KindId = "2";
    entry.gourpCount = 3;
    entry.hp = 45;
    entry.moveSpeed = 1.7f;
    wave.ECData = {entry};
    config.eConfigList = {wave, wave, wave, wave};
    // Two of the four waves are asked for: the total still reads 4, and the third must not appear.
    const std::string text = BoardDrawing::Waves(config, 2);
    EXPECT_NE(text.find("wave 1/4"), std::string::npos);
    EXPECT_NE(text.find("wave 2/4"), std::string::npos);
    EXPECT_EQ(text.find("wave 3/4"), std::string::npos);
    EXPECT_NE(text.find(" 3 x 2 "), std::string::npos);
}

}  // namespace
