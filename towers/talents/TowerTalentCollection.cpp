#include "towers/talents/TowerTalentCollection.h"

#include "foundation/pools/ABOperation.h"

std::shared_ptr<const TowerTalent> TowerTalentCollection::GetAssetFormID(std::string_view id, int stageCount,
                                                                         bool& available) {
    std::shared_ptr<const TowerTalent> talent = ABOperation::Load<TowerTalent>(id, kBundle, true);
    available = talent && stageCount >= talent->targetStageCount;
    return talent;
}
