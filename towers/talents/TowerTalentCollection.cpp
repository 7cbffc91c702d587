#include "towers/talents/TowerTalentCollection.h"

#include "engine/json/JsonReader.h"
#include "foundation/pools/ABOperation.h"

TowerTalentCollection TowerTalentCollection::Read(const lf::JsonReader& reader) {
    TowerTalentCollection c;
    c.generalList = reader.List<std::string>("generalList");
    c.collection1List = reader.List<std::string>("collection1List");
    c.collection2List = reader.List<std::string>("collection2List");
    c.collection3List = reader.List<std::string>("collection3List");
    c.collection4List = reader.List<std::string>("collection4List");
    c.collection5List = reader.List<std::string>("collection5List");
    c.spTalentKeyList = reader.List<std::string>("spTalentKeyList");
    c.spTalentValueList = reader.List<std::string>("spTalentValueList");
    return c;
}

std::shared_ptr<const TowerTalentCollection> TowerTalentCollection::TCol() {
    return ABOperation::Load<TowerTalentCollection>(kAssetName, kBundle, true);
}

std::shared_ptr<const TowerTalent> TowerTalentCollection::GetAssetFormID(std::string_view id, int stageCount,
                                                                         bool& available) {
    std::shared_ptr<const TowerTalent> talent = ABOperation::Load<TowerTalent>(id, kBundle, true);
    available = talent && stageCount >= talent->targetStageCount;
    return talent;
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
    return nullptr;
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
        if (const std::vector<std::string>* ids = catalogue->GetClassTalentListID(classes[i]))
            lists.classes[i] = *ids;
    return lists;
}
