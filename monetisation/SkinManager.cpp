/*
 * Resolves the current hero and worn skin to an appearance asset and takes the tower form, the
 * figure or a skill's effect set out of it. Every lookup goes through GetHeroAppearance, which
 * picks the record type by hero; the skill path later checks that type again, because the hero
 * digit in a skill id need not be the current hero's. Failures come back as empty pointers or
 * refs, so callers must test the result.
 */
#include "monetisation/SkinManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pools/ABOperation.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HeroAppearance.h"

namespace {

// Bundle folder names, indexed by the HeroClass value less 1; the order must follow that enum.
const char* const kHeroNames[] = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};

// Loads with the exact record type but returns the base, so that the branches for the five heroes
// can share one result.
template <class Record>
std::shared_ptr<const HeroAppearance> Load(const std::string& name, const std::string& bundle) {
    return ABOperation::Load<Record>(name, bundle);
}

// The set of skill digit `id`'s last character from an appearance of the record type `Record`.
template <class Record>
std::shared_ptr<const SkillPrefabs> SetOf(const HeroAppearance& appearance, const std::string& id) {
    // Fails when the skill id names one hero and the loaded appearance belongs to another, for
    // example "HS2001" while the Girl is the current hero.
    if (!dynamic_cast<const Record*>(&appearance)) {
        lf::Debug::LogError("SkinManager: the appearance is not of the hero of " + id);
        return nullptr;
    }
    // An empty id gives '\0', which the range check below turns away like any other non-digit.
    const char digit = id.empty() ? '\0' : id.back();
    if (digit < '0' || digit > '4') {
        lf::Debug::LogError("技能预制体信息不存在");
        return nullptr;
    }
    return appearance.SkillSet(digit - '0');
}

}  // namespace

// Builds the asset's name and bundle from the hero and the skin: Hero2 in skin 1 is "SkinMsg_1" of
// "ABPrefab/Hero/Hero2". The index itself is not checked; an unknown one simply names an asset
// that has to be found.
std::shared_ptr<const HeroAppearance> SkinManager::GetHeroAppearance(HeroClass hero, int index) {
    const int digit = static_cast<int>(hero);
    std::shared_ptr<const HeroAppearance> found;
    // Must come before kHeroNames is indexed; a hero outside 1 to 5 skips the load and ends in the
    // same error as a missing asset.
    if (digit >= 1 && digit <= 5) {
        const std::string name = "SkinMsg_" + std::to_string(index);
        const std::string bundle = std::string("ABPrefab/Hero/") + kHeroNames[digit - 1];
        switch (hero) {
            case HeroClass::Girl:
                found = Load<HeroGirlSkinMsg>(name, bundle);
                break;
            case HeroClass::Hero2:
                found = Load<Hero2SkinMsg>(name, bundle);
                break;
            case HeroClass::Hero3:
                found = Load<Hero3SkinMsg>(name, bundle);
                break;
            case HeroClass::Hero4:
                found = Load<Hero4SkinMsg>(name, bundle);
                break;
            // Only 5 can get here, since the range was checked above.
            default:
                found = Load<Hero5SkinMsg>(name, bundle);
                break;
        }
    }
    if (!found) lf::Debug::LogError("皮肤信息未找到");
    return found;
}

std::shared_ptr<const VirtualTower> SkinManager::GetVirtualTower() {
    std::shared_ptr<const HeroAppearance> appearance =
        GetHeroAppearance(Hero::currHero, Hero::CurrHeroSkin());
    if (!appearance) return nullptr;
    // Points at the tower inside the appearance but shares ownership of the whole appearance, so
    // the tower stays valid for as long as the caller holds the result.
    return std::shared_ptr<const VirtualTower>(appearance, &appearance->virtualTower);
}

lf::Ref<lf::GameObject> SkinManager::GetHeroSkinObj() {
    std::shared_ptr<const HeroAppearance> appearance =
        GetHeroAppearance(Hero::currHero, Hero::CurrHeroSkin());
    // Hands on the ref stored in the appearance; no instance of the figure is made here.
    return appearance ? appearance->currentSkinPuppet : lf::Ref<lf::GameObject>();
}

// Uses two characters of the id: the third picks the hero's record type, the last the set.
// "HS2003" asks for set 3 of a Hero2 appearance.
std::shared_ptr<const SkillPrefabs> SkinManager::GetSkillMsg(const std::string& skillId) {
    // An id shorter than three characters gets digit 0, which falls to the default below and
    // returns nothing without a log line of its own.
    const int digit = skillId.size() > 2 ? skillId[2] - '0' : 0;
    std::shared_ptr<const HeroAppearance> appearance =
        GetHeroAppearance(Hero::currHero, Hero::CurrHeroSkin());
    if (!appearance) return nullptr;
    switch (digit) {
        case 1:
            return GetGirlMsg(*appearance, skillId);
        case 2:
            return GetHero2Msg(*appearance, skillId);
        case 3:
            return GetHero3Msg(*appearance, skillId);
        case 4:
            return GetHero4Msg(*appearance, skillId);
        case 5:
            return GetHero5Msg(*appearance, skillId);
        default:
            return nullptr;
    }
}

// This and the four functions after it differ only in the record type they demand of the
// appearance.
std::shared_ptr<const SkillPrefabs> SkinManager::GetGirlMsg(const HeroAppearance& a, const std::string& id) {
    return SetOf<HeroGirlSkinMsg>(a, id);
}
std::shared_ptr<const SkillPrefabs> SkinManager::GetHero2Msg(const HeroAppearance& a, const std::string& id) {
    return SetOf<Hero2SkinMsg>(a, id);
}
std::shared_ptr<const SkillPrefabs> SkinManager::GetHero3Msg(const HeroAppearance& a, const std::string& id) {
    return SetOf<Hero3SkinMsg>(a, id);
}
std::shared_ptr<const SkillPrefabs> SkinManager::GetHero4Msg(const HeroAppearance& a, const std::string& id) {
    return SetOf<Hero4SkinMsg>(a, id);
}
std::shared_ptr<const SkillPrefabs> SkinManager::GetHero5Msg(const HeroAppearance& a, const std::string& id) {
    return SetOf<Hero5SkinMsg>(a, id);
}
