#pragma once

#include <vector>

// The saved progress of one chapter battle pass: claimed paid and free level indexes, the levels reached
// (indexes 0 to currentLv - 1 are open), whether the paid pass is owned, and the pass points held.
class BPGetInfomation {
  public:
    std::vector<int> SuperGet;
    std::vector<int> NormalGet;
    int currentLv = 0;
    bool havePass = false;
    int resourceNum = 0;

    bool operator==(const BPGetInfomation&) const = default;
};
