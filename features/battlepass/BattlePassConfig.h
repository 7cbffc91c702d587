#pragma once

#include <memory>
#include <vector>

#include "foundation/records/Award.h"
#include "foundation/records/BattlePassResource.h"
#include "foundation/records/BattlePassType.h"

namespace lf {
class JsonReader;
}

// One level row of a pass table: the paid and free rewards, the pass and the points that reach the row,
// the row's level-up price in diamonds (in the older star pass: the total stars that reach it), its
// position from 0, and the row whose paid reward the next-reward panel previews while this row is drawn
// (negative: none). The all-zero row stands for no row.
class BattlePassReward {
  public:
    static BattlePassReward Read(const lf::JsonReader& reader);

    Award superAward;
    Award normalAward;
    BattlePassResource bpr;
    int levelUpNeed = 0;
    int index = 0;
    int showIndex = 0;

    bool operator==(const BattlePassReward& other) const;
};

// The table of one pass ("BattlePassConfig0" + chapter, or the older star pass's "BattlePassConfig", in
// "ABConfig/General"): its rows in level order. A chapter table's row i names the chapter's pass and has
// index i; the cells and the level-up button rely on both, and the content checker holds them to it.
class BattlePassConfig {
  public:
    static constexpr const char* kBundle = "ABConfig/General";
    static constexpr const char* kOlderName = "BattlePassConfig";

    std::vector<BattlePassReward> rewardList;

    static BattlePassConfig Read(const lf::JsonReader& reader);

    void Init() { rewardList.clear(); }
    // The row at `index`; the all-zero row, logged "索引超出范围", for an index outside the rows.
    BattlePassReward GetIndexAward(int index) const;
    int GetStarCondition(int index) const { return GetIndexAward(index).levelUpNeed; }
    const std::vector<BattlePassReward>& GetPassReward() const { return rewardList; }
    int GetPassCount() const { return static_cast<int>(rewardList.size()); }
};

// The loader of the pass tables, without state. A table that is missing reads as an empty one, with a
// log line: every reader takes the table unchecked, so an empty table shows the entry full, the window
// without rows, the previews with nothing, and gives no pass points.
class BPCCenter {
  public:
    static std::shared_ptr<const BattlePassConfig> GetBPC(int currChapter);
    static std::shared_ptr<const BattlePassConfig> GetBPC(BattlePassType bpType);
    // The older star pass's table, read the same way.
    static std::shared_ptr<const BattlePassConfig> GetOlderBPC();
};
