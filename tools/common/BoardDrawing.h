#pragma once

#include <string>

class StageConfig;

// The board of a stage as text, one character per cell kind, row 0 at the top, and the first waves: what
// `lanternfield-content draw C-S` prints.
//   .  nothing          o  seat            T  tower built at the start   C  cave      H  hero
//   #  road             A  road start      Z  road end (the base)        p  the bomb prop's cell
//   I  teleport in      O  teleport out    $  chest                      +  barrier cell (not anchor)
//   1 2 3 4  barrier anchor of one cell, two across, two down, two by two
class BoardDrawing {
  public:
    static char CellChar(const StageConfig& config, int x, int y);
    static std::string Board(const StageConfig& config);
    // The first `waves` waves, one line per spawn entry.
    static std::string Waves(const StageConfig& config, int waves);
    static std::string Legend();
};
