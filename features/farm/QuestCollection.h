#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/farm/QuestConfig.h"

namespace lf {
class JsonReader;
}

// The farm's two task pools, the asset "QuestCollection" of "ABConfig/Quest". The first task of each day
// is drawn from the protect pool, every later one from the normal pool. Each pool is listed by task id
// (each resolved to its asset "Quest" + id when the collection is read) and ordered by ascending
// UnlockChapter, so that the tasks open to a player form a prefix; its weight-index list holds, per
// entry, the running sum of the weights up to and including that entry, and its total the sum of all.
class QuestCollection {
  public:
    static constexpr const char* kAssetType = "QuestCollection";
    static constexpr const char* kBundle = "ABConfig/Quest";
    static constexpr const char* kName = "QuestCollection";

    int totalWeightProtect = 0;
    std::vector<std::shared_ptr<const QuestConfig>> poolProtectList;
    std::vector<int> weightIndexProtectList;
    int totalWeightNormal = 0;
    std::vector<std::shared_ptr<const QuestConfig>> poolNormalList;
    std::vector<int> weightIndexNormalList;
    // The open prefix of the last query.
    mutable std::vector<std::shared_ptr<const QuestConfig>> tempList;

    // Reads the lists; a listed task whose asset is missing is logged and left out with its running sum.
    static QuestCollection Read(const lf::JsonReader& reader);

    // The entries of a pool open to a player at `chapter` (the prefix whose UnlockChapter is at most the
    // chapter), kept in tempList, and the largest weight a draw from them may roll: the pool's total when
    // every entry is open, else the running sum at the last open entry. A chapter below 1 is logged as
    // the error "解锁序号必须大于0!" and opens nothing.
    const std::vector<std::shared_ptr<const QuestConfig>>& GetPoolLessThan(bool isProtect, int chapter,
                                                                           int& maxWeight) const;

    // The draw's choice for a roll r (0 to the largest weight, both included) over running sums: the first
    // entry whose running sum is at least r; entry 0 when r is 0 or when no entry qualifies. The first
    // entry thus wins one value more than its weight. -1 for no entries.
    static int PickIndex(const std::vector<int>& runningSums, int r);

    // One task drawn from the pool's open prefix, leaving out the ids of `taken` (the tasks already on
    // the board: storing one of them again would replace the task that runs there). With nothing taken
    // this is the plain weighted draw over the prefix; otherwise the same draw over the running sums of
    // the entries left. None when no open entry is left.
    std::shared_ptr<const QuestConfig> Draw(bool isProtect, int chapter,
                                            const std::vector<std::string>& taken) const;

    // The pool's entries and running sums, for the content checker.
    const std::vector<std::shared_ptr<const QuestConfig>>& Pool(bool isProtect) const {
        return isProtect ? poolProtectList : poolNormalList;
    }
    const std::vector<int>& WeightIndex(bool isProtect) const {
        return isProtect ? weightIndexProtectList : weightIndexNormalList;
    }
    int TotalWeight(bool isProtect) const { return isProtect ? totalWeightProtect : totalWeightNormal; }
    // The task ids as the asset lists them (missing assets included), for the content checker.
    std::vector<std::string> protectIds;
    std::vector<std::string> normalIds;
};

// The unlock table of the farm's task slots, the asset "QuestUnLockConfig" of "ABConfig/Quest": three
// parallel lists, one entry per slot of the board. Slot i opens once the player's furthest stage reaches
// chapter UnlockChapter[i], stage UnlockStage[i]; UnlockDes[i] is the localisation key of its lock text.
class QuestUnLockConfig {
  public:
    static constexpr const char* kAssetType = "QuestUnLockConfig";
    static constexpr const char* kBundle = "ABConfig/Quest";
    static constexpr const char* kName = "QuestUnLockConfig";

    std::vector<int> UnlockChapter;
    std::vector<int> UnlockStage;
    std::vector<std::string> UnlockDes;

    static QuestUnLockConfig Read(const lf::JsonReader& reader);
    // The localised lock text of slot `index`; "" past the list.
    std::string GetUnlockDes(int index) const;
};
