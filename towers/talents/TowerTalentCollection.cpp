/*
 * Reads the talent catalogue from JSON, keeps it in per-engine state and answers which talents a
 * tower, a class or the whole roster can have. Queries go from a tower id or class to talent ids,
 * then to assets filtered by stage count, with levels taken from the player's save. TCol is the
 * way in; the other lookups either work on the catalogue it returns or load a single talent by id.
 */
#include "towers/talents/TowerTalentCollection.h"

#include "engine/core/ModuleState.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"
#include "profile/SaveData.h"

namespace {
// The loaded catalogue, renewed at every engine reset.
struct CatalogueState {
    std::shared_ptr<const TowerTalentCollection> tcol;
};
}  // namespace

TowerTalentCollection TowerTalentCollection::Read(const lf::JsonReader& r) {
    TowerTalentCollection c;
    // Read when present, so an asset without this key keeps the default weights from the member's
    // initializer.
    if (r.Has("randomWeightList")) c.randomWeightList = r.List<int>("randomWeightList");
    c.changeKeyList = r.List<std::string>("changeKeyList");
    c.changeValueList = r.List<std::string>("changeValueList");
    c.generalList = r.List<std::string>("generalList");
    c.collection1List = r.List<std::string>("collection1List");
    c.collection2List = r.List<std::string>("collection2List");
    c.collection3List = r.List<std::string>("collection3List");
    c.collection4List = r.List<std::string>("collection4List");
    c.collection5List = r.List<std::string>("collection5List");
    c.spTalentKeyList = r.List<std::string>("spTalentKeyList");
    c.spTalentValueList = r.List<std::string>("spTalentValueList");
    return c;
}

std::shared_ptr<const TowerTalentCollection> TowerTalentCollection::TCol() {
    CatalogueState& state = lf::ModuleState<CatalogueState>();
    // A failed load leaves the state empty, which is what makes the next call try again.
    if (!state.tcol) state.tcol = ABOperation::Load<TowerTalentCollection>("Collection", kBundle, true);
    return state.tcol;
}

std::shared_ptr<TowerTalent> TowerTalentCollection::GetAssetFormID(std::string_view id) {
    // GetSpTalentID answers with an empty id for a tower without a special talent; stopping here
    // keeps that from becoming an asset request.
    if (id.empty()) return nullptr;
    return ABOperation::Load<TowerTalent>(id, kBundle, true);
}

std::shared_ptr<TowerTalent> TowerTalentCollection::GetAssetFormID(std::string_view id, int stageCount,
                                                                   bool& available) {
    std::shared_ptr<TowerTalent> talent = GetAssetFormID(id);
    // The asset is returned even when the stage is too low. With targetStageCount 5, stage count 4
    // gives the asset and false, 5 gives the asset and true.
    available = talent && stageCount >= talent->targetStageCount;
    return talent;
}

std::string TowerTalentCollection::GetSpTalentID(const std::string& towerID) const {
    // The two lists are matched by position. A key without a value at its index is ignored, and
    // for a tower id listed twice the first entry wins.
    for (std::size_t i = 0; i < spTalentKeyList.size() && i < spTalentValueList.size(); ++i)
        if (spTalentKeyList[i] == towerID) return spTalentValueList[i];
    return {};
}

const std::vector<std::string>* TowerTalentCollection::GetClassTalentListID(TowerClass classT) const {
    switch (classT) {
        case TowerClass::None:
            return &generalList;
        case TowerClass::Flower:
            return &collection1List;
        case TowerClass::Vegetable:
            return &collection2List;
        case TowerClass::Fruit:
            return &collection3List;
        case TowerClass::Mushroom:
            return &collection4List;
        case TowerClass::Succulent:
            return &collection5List;
    }
    // Reached by a value outside the enumerators above; callers must test for it.
    return nullptr;
}

void TowerTalentCollection::GetAssetFormID(const std::vector<std::string>& list, int stageCount,
                                           std::vector<std::shared_ptr<TowerTalent>>& assets,
                                           std::vector<int>& levels) {
    // Earlier contents of both outputs are dropped, so results of several calls don't add up in
    // the same vectors.
    assets.clear();
    levels.clear();
    for (const std::string& id : list) {
        bool available = false;
        std::shared_ptr<TowerTalent> talent = GetAssetFormID(id, stageCount, available);
        // Skipping before either push keeps the outputs aligned: for ids A, B, C with B not
        // available, assets holds A and C, and levels holds their two levels.
        if (!talent || !available) continue;
        assets.push_back(std::move(talent));
        levels.push_back(SaveData::GetTalentWallLevel(id));
    }
}

void TowerTalentCollection::GetGeneralTalentListAsset(std::vector<std::shared_ptr<TowerTalent>>& assets,
                                                      std::vector<int>& levels, int stageCount) const {
    GetAssetFormID(generalList, stageCount, assets, levels);
}

void TowerTalentCollection::GetClassTalentListAsset(TowerClass classT,
                                                    std::vector<std::shared_ptr<TowerTalent>>& assets,
                                                    std::vector<int>& levels, int stageCount) const {
    const std::vector<std::string>* list = GetClassTalentListID(classT);
    // The outputs are emptied here too, or the caller would take the results of an earlier query
    // for this class.
    if (!list) {
        assets.clear();
        levels.clear();
        return;
    }
    GetAssetFormID(*list, stageCount, assets, levels);
}

void TowerTalentCollection::GetSpTalentAsset(const std::string& towerID, int stageCount,
                                             std::shared_ptr<TowerTalent>& asset, int& lv,
                                             bool& isAvailable) const {
    const std::string id = GetSpTalentID(towerID);
    asset = GetAssetFormID(id, stageCount, isAvailable);
    // The level depends on the asset existing, not on isAvailable: a talent still closed by its
    // stage count reports its wall level along with false.
    lv = asset ? SaveData::GetTalentWallLevel(id) : 0;
}

std::optional<FightingTalentLists> TowerTalentCollection::GetFightingLists() {
    std::shared_ptr<const TowerTalentCollection> catalogue = TCol();
    if (!catalogue) return std::nullopt;
    FightingTalentLists lists;
    lists.general = catalogue->GetGeneralTalentListID();
    lists.special = catalogue->GetAllSpTalentID();
    // The position in this array decides the slot in lists.classes: Flower is 0, Succulent is 4.
    // Reordering it would move ids to another class.
    const TowerClass classes[] = {TowerClass::Flower, TowerClass::Vegetable, TowerClass::Fruit,
                                  TowerClass::Mushroom, TowerClass::Succulent};
    for (size_t i = 0; i < lists.classes.size(); ++i)
        if (const std::vector<std::string>* ids = catalogue->GetClassTalentListID(classes[i]))
            lists.classes[i] = *ids;
    return lists;
}
