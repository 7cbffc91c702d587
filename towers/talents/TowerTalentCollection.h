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

// The tower-talent catalogue: the asset "Collection" of the talent bundle, with the ids of the general
// talents, of each tower class's talents and of each tower's special talent (two parallel lists). So far
// the content has no catalogue; every lookup then answers as for an empty one.
class TowerTalentCollection {
  public:
    static constexpr const char* kAssetType = "TowerTalentCollection";
    static constexpr const char* kBundle = "ABPrefab/TowerTalent/Common";
    static constexpr const char* kAssetName = "Collection";

    std::vector<std::string> generalList;
    std::vector<std::string> collection1List;
    std::vector<std::string> collection2List;
    std::vector<std::string> collection3List;
    std::vector<std::string> collection4List;
    std::vector<std::string> collection5List;
    std::vector<std::string> spTalentKeyList;    // tower ids
    std::vector<std::string> spTalentValueList;  // their special talents, by position

    static TowerTalentCollection Read(const lf::JsonReader& reader);

    // The catalogue, loaded from the talent bundle (the asset store shares it while it is held); none,
    // logged by the store, while the content has none.
    static std::shared_ptr<const TowerTalentCollection> TCol();

    // The talent asset `id` of the catalogue's bundle, none when missing; `available` tells whether
    // `stageCount` reaches the talent's target stage count.
    static std::shared_ptr<const TowerTalent> GetAssetFormID(std::string_view id, int stageCount,
                                                             bool& available);

    const std::vector<std::string>& GetGeneralTalentListID() const { return generalList; }
    const std::vector<std::string>& GetAllSpTalentID() const { return spTalentValueList; }
    // The class talents of Flower to Succulent; the general list for None; none for any other value.
    const std::vector<std::string>* GetClassTalentListID(TowerClass classT) const;

    // What the fighting power counts: the general list, the special talents, and the class lists of
    // Flower, Vegetable, Fruit, Mushroom and Succulent. None without a catalogue.
    static std::optional<FightingTalentLists> GetFightingLists();
};
