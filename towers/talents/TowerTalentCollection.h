#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/TowerClass.h"
#include "profile/FightingTalentLists.h"
#include "towers/talents/TowerTalent.h"

namespace lf {
class JsonReader;
}

// The tower-talent catalogue: the asset "Collection" of "ABPrefab/TowerTalent/Common", loaded once and
// kept (TCol). It lists every talent id by reach: general talents act on every tower, class talents on
// one tower class, special talents on one tower id each (parallel lists of tower and talent ids). Talent
// assets are loaded by id from the same bundle; levels are the player's wall levels.
class TowerTalentCollection {
  public:
    static constexpr const char* kBundle = "ABPrefab/TowerTalent/Common";
    static constexpr const char* kAssetName = "Collection";
    static constexpr const char* kAssetType = "TowerTalentCollection";
    static TowerTalentCollection Read(const lf::JsonReader& reader);

    std::vector<int> randomWeightList{0, 55, 70, 100};
    std::vector<std::string> changeKeyList;
    std::vector<std::string> changeValueList;
    std::vector<std::string> generalList;
    std::vector<std::string> collection1List;
    std::vector<std::string> collection2List;
    std::vector<std::string> collection3List;
    std::vector<std::string> collection4List;
    std::vector<std::string> collection5List;
    std::vector<std::string> spTalentKeyList;
    std::vector<std::string> spTalentValueList;

    // The catalogue, loaded on first use and kept until the engine resets; none while it is missing (a
    // failed load is tried again next time).
    static std::shared_ptr<const TowerTalentCollection> TCol();

    // The talent asset `id`, none when missing.
    static std::shared_ptr<TowerTalent> GetAssetFormID(std::string_view id);
    // The same; `available` tells whether `stageCount` reaches the talent's target stage count.
    static std::shared_ptr<TowerTalent> GetAssetFormID(std::string_view id, int stageCount, bool& available);

    // The special talent id of a tower id; empty when it has none.
    std::string GetSpTalentID(const std::string& towerID) const;
    // The class list of a class (None: the general list); none for another value.
    const std::vector<std::string>* GetClassTalentListID(TowerClass classT) const;

    // The available assets of `list` in order, with the player's wall levels (parallel lists).
    static void GetAssetFormID(const std::vector<std::string>& list, int stageCount,
                               std::vector<std::shared_ptr<TowerTalent>>& assets, std::vector<int>& levels);
    void GetGeneralTalentListAsset(std::vector<std::shared_ptr<TowerTalent>>& assets,
                                   std::vector<int>& levels, int stageCount) const;
    void GetClassTalentListAsset(TowerClass classT, std::vector<std::shared_ptr<TowerTalent>>& assets,
                                 std::vector<int>& levels, int stageCount) const;
    void GetSpTalentAsset(const std::string& towerID, int stageCount, std::shared_ptr<TowerTalent>& asset,
                          int& lv, bool& isAvailable) const;
    const std::vector<std::string>& GetGeneralTalentListID() const { return generalList; }
    const std::vector<std::string>& GetAllSpTalentID() const { return spTalentValueList; }

    // What the fighting power counts: the general list, the special talents, and the class lists of
    // Flower, Vegetable, Fruit, Mushroom and Succulent. None without a catalogue.
    static std::optional<FightingTalentLists> GetFightingLists();
};
