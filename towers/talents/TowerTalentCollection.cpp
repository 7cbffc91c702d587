#include "towers/talents/TowerTalentCollection.h"

#include <algorithm>

#include "engine/core/ModuleState.h"
#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/TowerTalentCostCollection.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

namespace {

// The loaded catalogue, renewed at every engine reset.
struct CatalogueState {
    std::shared_ptr<const TowerTalentCollection> tcol;
};

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// The class list of a class of a catalogue (const or not); None is the general list.
template <class Catalogue>
auto ClassListOf(Catalogue& c, TowerClass classT) -> decltype(&c.generalList) {
    switch (classT) {
        case TowerClass::None:
            return &c.generalList;
        case TowerClass::Flower:
            return &c.collection1List;
        case TowerClass::Vegetable:
            return &c.collection2List;
        case TowerClass::Fruit:
            return &c.collection3List;
        case TowerClass::Mushroom:
            return &c.collection4List;
        case TowerClass::Succulent:
            return &c.collection5List;
    }
    return nullptr;
}

// The step to the level above the talent's current one, by its own rarity; none at the cap, without the
// asset or the table, or when the table has no row for it (logged by the table).
std::optional<TalentUpCost> NextStep(const std::string& talentID) {
    const int level = SaveData::GetTalentWallLevel(talentID);
    if (level >= Global::MaxTalentWallLevel) return std::nullopt;
    std::shared_ptr<TowerTalent> talent = TowerTalentCollection::GetAssetFormID(talentID);
    std::shared_ptr<const TowerTalentCostCollection> table = TowerTalentCostCollection::TUpCost();
    if (!talent || !table) return std::nullopt;
    return table->FindCostMsg(talent->talentRarity, level + 1);
}

}  // namespace

TowerTalentCollection TowerTalentCollection::Read(const lf::JsonReader& r) {
    TowerTalentCollection c;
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
    if (!state.tcol) state.tcol = ABOperation::Load<TowerTalentCollection>(kAssetName, kBundle, true);
    return state.tcol;
}

// ---- Lookups by id ----

std::shared_ptr<TowerTalent> TowerTalentCollection::GetAssetFormID(std::string_view id) {
    if (id.empty()) return nullptr;
    return ABOperation::Load<TowerTalent>(id, kBundle, true);
}

std::shared_ptr<TowerTalent> TowerTalentCollection::GetAssetFormID(std::string_view id, int stageCount,
                                                                   bool& isAvailable) {
    std::shared_ptr<TowerTalent> talent = GetAssetFormID(id);
    isAvailable = talent && stageCount >= talent->targetStageCount;
    return talent;
}

void TowerTalentCollection::GetTalentAssetFormTalentID(const std::string& talentID, TowerClass,
                                                       int stageCount, std::shared_ptr<TowerTalent>& asset,
                                                       int& lv, bool& isAvailable) {
    asset = GetAssetFormID(talentID, stageCount, isAvailable);
    lv = SaveData::GetTalentWallLevel(talentID);
}

std::string TowerTalentCollection::CheckTalentType(const std::string& talentID) const {
    if (Contains(generalList, talentID)) return "TTW3";
    if (Contains(spTalentValueList, talentID)) return "TTW2";
    return "TTW1";
}

std::string TowerTalentCollection::GetSpTalentID(const std::string& towerID) const {
    for (std::size_t i = 0; i < spTalentKeyList.size() && i < spTalentValueList.size(); ++i)
        if (spTalentKeyList[i] == towerID) return spTalentValueList[i];
    return {};
}

std::string TowerTalentCollection::GetTowerID(const std::string& talentID) const {
    for (std::size_t i = 0; i < spTalentKeyList.size() && i < spTalentValueList.size(); ++i)
        if (spTalentValueList[i] == talentID) return spTalentKeyList[i];
    return {};
}

std::string TowerTalentCollection::GetIdFormTTToTTW(const std::string& TTid) const {
    for (std::size_t i = 0; i < changeKeyList.size() && i < changeValueList.size(); ++i)
        if (changeKeyList[i] == TTid) return changeValueList[i];
    if (Contains(spTalentKeyList, TTid)) return GetSpTalentID(TTid);
    return TTid;
}

// ---- Lists of ids ----

const TowerTalentCollection::Ids* TowerTalentCollection::GetClassTalentListID(TowerClass classT) const {
    return ClassListOf(*this, classT);
}

TowerTalentCollection::Ids* TowerTalentCollection::ClassList(TowerClass classT) {
    return ClassListOf(*this, classT);
}

TowerTalentCollection::Ids TowerTalentCollection::GetALLLevelOneTalent() const {
    Ids ids;
    for (const Ids* list :
         {&collection1List, &collection2List, &collection3List, &collection4List, &collection5List})
        Append(ids, *list);
    return ids;
}

TowerTalentCollection::Ids TowerTalentCollection::GetTotalTalentID() const {
    Ids ids = generalList;
    Append(ids, GetALLLevelOneTalent());
    Append(ids, spTalentValueList);
    return ids;
}

TowerTalentCollection::Ids TowerTalentCollection::GetUnUsedTalentID() const {
    Ids ids = GetALLLevelOneTalent();
    Append(ids, generalList);
    return ids;
}

TowerTalentCollection::Ids TowerTalentCollection::GetAllUnLockedSpTalent() const {
    Ids ids;
    for (std::size_t i = 0; i < spTalentKeyList.size() && i < spTalentValueList.size(); ++i)
        if (SaveData::CheckTowerUnlock(spTalentKeyList[i])) ids.push_back(spTalentValueList[i]);
    return ids;
}

TowerTalentCollection::Ids TowerTalentCollection::GetAllLockedTalentID() const {
    Ids ids = GetAllTalentID();
    std::optional<std::vector<std::string>> owned;
    SaveData::GetAllUnlockTalent(owned);
    if (!owned || owned->empty()) return ids;
    std::erase_if(ids, [&](const std::string& id) { return Contains(*owned, id); });
    return ids;
}

// ---- Assets with levels ----

TowerTalentCollection::Assets TowerTalentCollection::GetAssetFormID(const Ids* list, int stageCount) {
    Assets assets;
    if (!list) return assets;
    for (const std::string& id : *list) {
        bool available = false;
        std::shared_ptr<TowerTalent> talent = GetAssetFormID(id, stageCount, available);
        if (talent && available) assets.push_back(std::move(talent));
    }
    return assets;
}

std::vector<int> TowerTalentCollection::GetLvFormID(const Ids* list) {
    std::vector<int> levels;
    if (!list) return levels;
    for (const std::string& id : *list)
        levels.push_back(SaveData::GetTalentWallLevel(id));
    return levels;
}

void TowerTalentCollection::GetAssetFormID(const Ids& list, int stageCount, Assets& assets,
                                           std::vector<int>& levels) {
    assets.clear();
    levels.clear();
    for (const std::string& id : list) {
        bool available = false;
        std::shared_ptr<TowerTalent> talent = GetAssetFormID(id, stageCount, available);
        if (!talent || !available) continue;
        assets.push_back(std::move(talent));
        levels.push_back(SaveData::GetTalentWallLevel(id));
    }
}

void TowerTalentCollection::GetGeneralTalentListAsset(Assets& assets, std::vector<int>& levels,
                                                      int stageCount) const {
    GetAssetFormID(generalList, stageCount, assets, levels);
}

void TowerTalentCollection::GetClassTalentListAsset(TowerClass classT, Assets& assets,
                                                    std::vector<int>& levels, int stageCount) const {
    const Ids* list = GetClassTalentListID(classT);
    GetAssetFormID(list ? *list : Ids{}, stageCount, assets, levels);
}

void TowerTalentCollection::GetAllClassTalentListAsset(Assets& assets, std::vector<int>& levels,
                                                       int stageCount) const {
    GetAssetFormID(GetALLLevelOneTalent(), stageCount, assets, levels);
}

void TowerTalentCollection::GetAllSpTalnetAsset(Assets& assets, std::vector<int>& levels,
                                                int stageCount) const {
    GetAssetFormID(spTalentValueList, stageCount, assets, levels);
}

void TowerTalentCollection::GetTotalTalentAsset(Assets& assets, std::vector<int>& levels,
                                                int stageCount) const {
    GetAssetFormID(GetTotalTalentID(), stageCount, assets, levels);
}

void TowerTalentCollection::GetAllUnlockTalent(Assets& assets, std::vector<int>& levels) {
    std::optional<std::vector<std::string>> owned;
    SaveData::GetAllUnlockTalent(owned);
    GetAssetFormID(owned ? *owned : Ids{}, INT32_MAX, assets, levels);
}

void TowerTalentCollection::GetAllLockedTalent(Assets& assets, std::vector<int>& levels) const {
    GetAssetFormID(GetAllLockedTalentID(), INT32_MAX, assets, levels);
}

void TowerTalentCollection::GetSpTalentAsset(const std::string& towerID, int stageCount,
                                             std::shared_ptr<TowerTalent>& asset, int& lv,
                                             bool& isAvailable) const {
    const std::string id = GetSpTalentID(towerID);
    asset = GetAssetFormID(id, stageCount, isAvailable);
    lv = asset ? SaveData::GetTalentWallLevel(id) : 0;
}

// ---- Wall checks ----

bool TowerTalentCollection::CheckHaveTalentPiece(const std::string& talentID) {
    return SaveData::GetTowerTalentPieceCount(talentID) >= 1;
}

bool TowerTalentCollection::CheckTalentOnlyPieceUp(const std::string& talentID) {
    std::optional<TalentUpCost> step = NextStep(talentID);
    return step && SaveData::GetTowerTalentPieceCount(talentID) >= step->upStarCostPiece;
}

bool TowerTalentCollection::CheckTalentPieceAndResource(const std::string& talentID) {
    std::optional<TalentUpCost> step = NextStep(talentID);
    if (!step) return false;
    const bool currency =
        (step->upStarCostType == ResourceType::Gold || step->upStarCostType == ResourceType::Diamond) &&
        SaveData::GetResourceCount(step->upStarCostType) >= step->upStarCostNum;
    return currency && SaveData::GetTowerTalentPieceCount(talentID) >= step->upStarCostPiece;
}

void TowerTalentCollection::GetAllCollectTalent(Ids& collectIDList, Ids& collectButUnlockIDList,
                                                Ids& unCollectIDList) const {
    collectIDList.clear();
    collectButUnlockIDList.clear();
    unCollectIDList.clear();
    for (const std::string& id : GetAllTalentID()) {
        if (SaveData::CheckTalentLock(id) || CheckTalentOnlyPieceUp(id))
            collectIDList.push_back(id);
        else if (CheckHaveTalentPiece(id))
            collectButUnlockIDList.push_back(id);
        else
            unCollectIDList.push_back(id);
    }
}

// ---- Authoring ----

void TowerTalentCollection::InitData() {
    for (Ids* list :
         {&changeKeyList, &changeValueList, &generalList, &collection1List, &collection2List,
          &collection3List, &collection4List, &collection5List, &spTalentKeyList, &spTalentValueList})
        list->clear();
}

void TowerTalentCollection::SaveTowerTalentCollection(TowerClass classT, const std::string& id) {
    if (Ids* list = ClassList(classT)) list->push_back(id);
}

void TowerTalentCollection::SaveChangeInfo(const std::string& TTWid, const std::vector<std::string>& oldID) {
    for (const std::string& old : oldID) {
        if (Contains(changeKeyList, old)) continue;
        changeKeyList.push_back(old);
        changeValueList.push_back(TTWid);
    }
}

void TowerTalentCollection::SaveSPTalent(const std::string& towerId, const std::string& talentID) {
    spTalentKeyList.push_back(towerId);
    spTalentValueList.push_back(talentID);
}

std::optional<FightingTalentLists> TowerTalentCollection::GetFightingLists() {
    std::shared_ptr<const TowerTalentCollection> catalogue = TCol();
    if (!catalogue) return std::nullopt;
    FightingTalentLists lists;
    lists.general = catalogue->GetGeneralTalentListID();
    lists.special = catalogue->GetAllSpTalentID();
    const TowerClass classes[] = {TowerClass::Flower, TowerClass::Vegetable, TowerClass::Fruit,
                                  TowerClass::Mushroom, TowerClass::Succulent};
    for (size_t i = 0; i < lists.classes.size(); ++i)
        if (const Ids* ids = catalogue->GetClassTalentListID(classes[i])) lists.classes[i] = *ids;
    return lists;
}
