/*
 * Renders a stage as plain text for reading in a terminal. Board walks the map row by row and asks
 * CellChar for each character, while Waves formats the spawn entries of the first waves and Legend
 * explains the symbols. Everything is built from the configuration passed in, with no state kept
 * between calls, so a new symbol has to be added to both CellChar and Legend.
 */
#include "tools/common/BoardDrawing.h"

#include <cstdio>

#include "foundation/records/StageConfig.h"

// The cell's main kind picks the symbol; roads and barriers are refined by `sub`. A '?' marks a
// value that has no symbol.
char BoardDrawing::CellChar(const StageConfig& config, int x, int y) {
    const MapPoint& p = config.mapConfig.Cell(x, y);
    switch (p.main) {
        case MapMain::None:
            return '.';
        case MapMain::Seat:
            return 'o';
        case MapMain::Road:
            switch (p.sub) {
                case 1:
                    return 'A';
                case 2:
                    return 'Z';
                case 3:
                    return 'p';
                case 4:
                    return 'I';
                case 5:
                    return 'O';
                default:
                    return '#';
            }
        case MapMain::Barrier:
            // Tested before `sub`, because a chest is a barrier cell too and would otherwise show
            // as its shape digit.
            if (p.MapThree == 1) return '$';
            return p.sub >= 1 && p.sub <= 4 ? static_cast<char>('0' + p.sub) : '?';
        case MapMain::Affiliate:
            return '+';
        case MapMain::Hero:
            return 'H';
        case MapMain::Cave:
            return 'C';
        case MapMain::BaseTower:
            return 'T';
        case MapMain::TP:
            return 'X';
    }
    return '?';
}

std::string BoardDrawing::Board(const StageConfig& config) {
    // Three leading spaces match the width of the row label "%2d ", so the digits stand above
    // their columns.
    std::string out = "   01234567\n";
    for (int y = 0; y < MapConfig::kRows; ++y) {
        char label[8];
        std::snprintf(label, sizeof label, "%2d ", y);
        out += label;
        for (int x = 0; x < MapConfig::kCols; ++x)
            out += CellChar(config, x, y);
        out += '\n';
    }
    return out;
}

std::string BoardDrawing::Waves(const StageConfig& config, int waves) {
    std::string out;
    char line[256];
    const int count = static_cast<int>(config.eConfigList.size());
    // Stops at the smaller of the two counts: asking for 10 waves of 6 prints 6, and zero or less
    // prints nothing.
    for (int w = 0; w < count && w < waves; ++w) {
        const EnemyConfigHolder& wave = config.eConfigList[static_cast<std::size_t>(w)];
        std::snprintf(line, sizeof line, "wave %d/%d (bar %.1f-%.1f s)\n", w + 1, count, wave.beginTime,
                      wave.finalTime);
        out += line;
        for (const EnemyConfig& e : wave.ECData) {
            // The last two strings are both empty when the entry has no skill, so the line then
            // ends after the interval.
            std::snprintf(
                line, sizeof line,
                "  %5.1f s  %2d x %-4s%s hp %-6.0f speed %.2f energy %.1f gold %.1f every %.1f s%s%s\n",
                e.Time, e.gourpCount, e.KindId.c_str(), e.isBoss ? " BOSS" : "", e.hp, e.moveSpeed,
                e.energyGet, e.goldGet, e.gourpInterval, e.skl1ID.empty() ? "" : "  skill ",
                e.skl1ID.c_str());
            out += line;
        }
    }
    return out;
}

std::string BoardDrawing::Legend() {
    return ". nothing  o seat  T base tower  C cave  H hero  # road  A start  Z end  p prop cell\n"
           "I teleport in  O teleport out  $ chest  1-4 barrier (one, across, down, square)  + barrier "
           "cell\n";
}
