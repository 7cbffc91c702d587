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
// kept (TCol) until the engine resets. It lists every talent id by reach: general talents act on every
// tower (kind code "TTW3"), class talents on one tower class ("TTW1"), special talents on one tower id
// each ("TTW2": parallel lists of tower and talent ids). Talent assets are loaded by id from the same
// bundle; a level is the player's wall level (0 without one).
//
// Queries that hand out ids give a new list the caller owns, except GetGeneralTalentListID,
// GetClassTalentListID and GetAllSpTalentID, which give the catalogue's own lists for reading. The
// paired queries (assets and levels) leave an id whose asset is missing or not available at the stage
// count out of both lists, so the n-th level always belongs to the n-th asset.
class TowerTalentCollection {
  public:
    using Assets = std::vector<std::shared_ptr<TowerTalent>>;
    using Ids = std::vector<std::string>;

    static constexpr const char* kBundle = "ABPrefab/TowerTalent/Common";
    static constexpr const char* kAssetName = "Collection";
    static constexpr const char* kAssetType = "TowerTalentCollection";
    static TowerTalentCollection Read(const lf::JsonReader& reader);

    std::vector<int> randomWeightList{0, 55, 70, 100};
    Ids changeKeyList;
    Ids changeValueList;
    Ids generalList;
    Ids collection1List;
    Ids collection2List;
    Ids collection3List;
    Ids collection4List;
    Ids collection5List;
    Ids spTalentKeyList;
    Ids spTalentValueList;

    // The catalogue, loaded on first use; none while it is missing (a failed load is tried again).
    static std::shared_ptr<const TowerTalentCollection> TCol();

    // ---- Lookups by id ----
    // The talent asset `id`, none when missing.
    static std::shared_ptr<TowerTalent> GetAssetFormID(std::string_view id);
    // The same; `isAvailable` = the asset exists and `stageCount` reaches its targetStageCount.
    static std::shared_ptr<TowerTalent> GetAssetFormID(std::string_view id, int stageCount,
                                                       bool& isAvailable);
    // As the lookup above, with the talent's level; the class is not used.
    static void GetTalentAssetFormTalentID(const std::string& talentID, TowerClass tClass, int stageCount,
                                           std::shared_ptr<TowerTalent>& asset, int& lv, bool& isAvailable);
    // "TTW3" general, "TTW2" special, else "TTW1".
    std::string CheckTalentType(const std::string& talentID) const;
    // The special talent id of a tower id; empty when it has none.
    std::string GetSpTalentID(const std::string& towerID) const;
    // The tower id of a special talent id; empty for another id.
    std::string GetTowerID(const std::string& talentID) const;
    // An old talent id's current id, a tower id's special talent id, else the id itself.
    std::string GetIdFormTTToTTW(const std::string& TTid) const;

    // ---- Lists of ids ----
    // The general ids: the catalogue's own list; a new copy.
    const Ids& GetGeneralTalentListID() const { return generalList; }
    Ids GetLevelThreeTalent() const { return generalList; }
    // The class list of a class (None: the general list); none for any other value.
    const Ids* GetClassTalentListID(TowerClass classT) const;
    // The special talent ids: the catalogue's own list.
    const Ids& GetAllSpTalentID() const { return spTalentValueList; }
    // The special ids (the wall's collection) as a new list, and their number.
    Ids GetAllTalentID() const { return spTalentValueList; }
    int GetAllTalentNum() const { return static_cast<int>(spTalentValueList.size()); }
    // General, the five class lists, special.
    Ids GetTotalTalentID() const;
    // The five class lists one after the other.
    Ids GetALLLevelOneTalent() const;
    // The five class lists, then the general list (the retired talents of the migration).
    Ids GetUnUsedTalentID() const;
    // The special talent of every tower the player has unlocked, in catalogue order.
    Ids GetAllUnLockedSpTalent() const;
    // The special ids without an entry on the player's wall (all of them with an empty wall).
    Ids GetAllLockedTalentID() const;

    // ---- Assets with levels ----
    // The available assets of `list`, in order.
    static Assets GetAssetFormID(const Ids* list, int stageCount);
    // The level of every id of `list`, in order.
    static std::vector<int> GetLvFormID(const Ids* list);
    // The pairs of `list`: available assets and their levels.
    static void GetAssetFormID(const Ids& list, int stageCount, Assets& assets, std::vector<int>& levels);
    // The available assets and their levels of the general list, one class list, all class lists, the
    // special talents, and all of them together.
    void GetGeneralTalentListAsset(Assets& assets, std::vector<int>& levels, int stageCount) const;
    void GetClassTalentListAsset(TowerClass classT, Assets& assets, std::vector<int>& levels,
                                 int stageCount) const;
    void GetAllClassTalentListAsset(Assets& assets, std::vector<int>& levels, int stageCount) const;
    void GetAllSpTalnetAsset(Assets& assets, std::vector<int>& levels, int stageCount) const;
    void GetTotalTalentAsset(Assets& assets, std::vector<int>& levels, int stageCount) const;
    // Every talent on the player's wall, in the profile's order, all stages.
    static void GetAllUnlockTalent(Assets& assets, std::vector<int>& levels);
    // The assets of the special ids without an entry on the player's wall, all stages.
    void GetAllLockedTalent(Assets& assets, std::vector<int>& levels) const;
    // The special talent of a tower id with its level; none, 0 and false without one.
    void GetSpTalentAsset(const std::string& towerID, int stageCount, std::shared_ptr<TowerTalent>& asset,
                          int& lv, bool& isAvailable) const;

    // ---- Wall checks ----
    // At least one piece held.
    static bool CheckHaveTalentPiece(const std::string& talentID);
    // Below the cap, and the pieces held cover the next level's step (by the talent's own rarity).
    static bool CheckTalentOnlyPieceUp(const std::string& talentID);
    // Below the cap, and the currency and the pieces held cover the next level's step.
    static bool CheckTalentPieceAndResource(const std::string& talentID);
    // The special ids split into owned or upgradable by pieces / with some pieces / without any.
    void GetAllCollectTalent(Ids& collectIDList, Ids& collectButUnlockIDList, Ids& unCollectIDList) const;

    // ---- Authoring ----
    // The catalogue filled in code: emptied, a class talent added, old ids led to a new one, a tower's
    // special talent set.
    void InitData();
    void SaveTowerTalentCollection(TowerClass classT, const std::string& id);
    void SaveChangeInfo(const std::string& TTWid, const std::vector<std::string>& oldID);
    void SaveSPTalent(const std::string& towerId, const std::string& talentID);

    // What the fighting power counts: the general list, the special talents, and the class lists of
    // Flower, Vegetable, Fruit, Mushroom and Succulent. None without a catalogue.
    static std::optional<FightingTalentLists> GetFightingLists();

  private:
    Ids* ClassList(TowerClass classT);
};
