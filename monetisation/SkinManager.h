#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class GameObject;
}
class HeroAppearance;
class SkillPrefabs;
class VirtualTower;

// Finds the assets of a hero's worn skin for the battle: the appearance asset "SkinMsg_" + skin index of
// "ABPrefab/Hero/" + hero name (each hero's of its own record type), and in it the hero's figure, the look
// of its tower form and the effect set of each skill. The current hero is Hero::currHero and its skin
// Hero::CurrHeroSkin(). It keeps nothing: the asset store keeps the loaded appearances.
class SkinManager {
  public:
    // The appearance of `hero` in skin `index`; none, with the error "皮肤信息未找到", when missing.
    static std::shared_ptr<const HeroAppearance> GetHeroAppearance(HeroClass hero, int index);
    // Of the current hero's worn skin.
    static std::shared_ptr<const VirtualTower> GetVirtualTower();
    static lf::Ref<lf::GameObject> GetHeroSkinObj();
    // The effect set of `skillId` ("HS" + hero digit + "00" + skill digit) in the current hero's worn
    // skin; none for another hero digit, an appearance of another hero, or (with the error
    // "技能预制体信息不存在") a skill digit outside 0 to 4.
    static std::shared_ptr<const SkillPrefabs> GetSkillMsg(const std::string& skillId);
    static std::shared_ptr<const SkillPrefabs> GetGirlMsg(const HeroAppearance& appearance,
                                                          const std::string& id);
    static std::shared_ptr<const SkillPrefabs> GetHero2Msg(const HeroAppearance& appearance,
                                                           const std::string& id);
    static std::shared_ptr<const SkillPrefabs> GetHero3Msg(const HeroAppearance& appearance,
                                                           const std::string& id);
    static std::shared_ptr<const SkillPrefabs> GetHero4Msg(const HeroAppearance& appearance,
                                                           const std::string& id);
    static std::shared_ptr<const SkillPrefabs> GetHero5Msg(const HeroAppearance& appearance,
                                                           const std::string& id);
};
