#include "screens/heroes/HeroLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "profile/SaveData.h"

namespace HeroLook {

namespace {
const HeroSuitMsg* Worn(HeroClass hero) {
    const std::shared_ptr<const HeroSuitPriceConfig> table = HeroSuitPriceConfig::HeroSuitConfig();
    return table ? table->GetSuitMsg(hero, SaveData::GetHeroWearSuit(hero)) : nullptr;
}
}  // namespace

std::string WornSkinName(HeroClass hero) {
    const HeroSuitMsg* skin = Worn(hero);
    return skin ? RVLocalization::GetText(skin->skinNameKey) : "";
}

float WornSkinAttack(HeroClass hero) {
    const HeroSuitMsg* skin = Worn(hero);
    return skin ? skin->propertyAddValue : 0;
}

void SetGrey(lf::Transform* root, bool grey) {
    if (!root) return;
    for (lf::Image* image : root->GetGameObject().GetComponentsInChildren<lf::Image>(true))
        image->SetGrey(grey);
}

}  // namespace HeroLook
