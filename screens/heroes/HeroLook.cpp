/*
 * Reads a hero's worn skin and skills for display and switches images between grey and colour. The
 * skin's name and attack both go through one lookup of the suit saved in the profile, so they
 * speak of the same skin. Nothing is kept between calls, so a changed suit counts from the next
 * call.
 */
#include "screens/heroes/HeroLook.h"

#include "engine/core/GameObject.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Image.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "profile/SaveData.h"

namespace HeroLook {

namespace {
// A missing table and a skin that is not found both come out as null, so the callers need one
// test.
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

std::array<std::shared_ptr<HeroSkill>, 4> Skills(HeroClass hero) {
    // When the service exists its answer is final, and the bundle is not tried after it.
    if (ConfigComponent* config = ComponentMgr::GetConfigComponent()) return config->LoadHeroConfig(hero);
    std::array<std::shared_ptr<HeroSkill>, 4> skills;
    // For a hero of value 1 the third skill is "HS1003" and goes to index 2. A value without a
    // name falls back to the folder "None".
    const std::string bundle = "ABPrefab/Hero/" + std::string(lf::EnumNames::NameOf(hero).value_or("None"));
    for (int k = 1; k <= 4; ++k)
        skills[static_cast<size_t>(k - 1)] = ABOperation::Load<HeroSkill>(
            "HS" + std::to_string(static_cast<int>(hero)) + "00" + std::to_string(k), bundle, true);
    return skills;
}

// Reaches lf::Image components only, so a skeleton figure has to be greyed by its owner, as
// HeroItem does.
void SetGrey(lf::Transform* root, bool grey) {
    if (!root) return;
    for (lf::Image* image : root->GetGameObject().GetComponentsInChildren<lf::Image>(true))
        image->SetGrey(grey);
}

}  // namespace HeroLook
