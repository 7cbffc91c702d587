#pragma once

#include <array>
#include <memory>

#include "engine/core/Ref.h"
#include "towers/core/VirtualTower.h"
#include "units/hero_skills/SkillPrefabs.h"

namespace lf {
class GameObject;
class JsonReader;
}  // namespace lf

// One skin of one hero (the asset "SkinMsg_" + skin index of "ABPrefab/Hero/" + hero name): the hero's
// figure in this skin, which the battle places under the hero, and the look of its tower form. Each hero's
// asset is its own record (below), adding the effect sets of the hero's five skills in skill order. Data
// only, read once with the asset and never changed by the game.
//
// Asset form: "currentSkinPuppet" (template "bundle/name"), "virtualTower" (VirtualTower), and one object
// per effect set named like the field ("hs1000Prefab", ...).
class HeroAppearance {
  public:
    virtual ~HeroAppearance() = default;

    lf::Ref<lf::GameObject> currentSkinPuppet;
    VirtualTower virtualTower;

    // The effect set of skill digit 0 to 4 (none for another digit or a set the asset lacks).
    virtual std::shared_ptr<const SkillPrefabs> SkillSet(int digit) const = 0;

  protected:
    void ReadBase(const lf::JsonReader& reader);
    // Reads the set `key` into a new T.
    template <class T>
    static std::shared_ptr<T> ReadSet(const lf::JsonReader& reader, const char* key);
};

// The skin records of the five heroes; the fields are the skin assets', the array view serves SkillSet.
#define LF_HERO_SKIN_MSG(Name, N)                                                                          \
    class Name : public HeroAppearance {                                                                   \
      public:                                                                                              \
        static Name Read(const lf::JsonReader& reader);                                                    \
        std::shared_ptr<HS##N##000Prefab> hs##N##000Prefab;                                                \
        std::shared_ptr<HS##N##001Prefab> hs##N##001Prefab;                                                \
        std::shared_ptr<HS##N##002Prefab> hs##N##002Prefab;                                                \
        std::shared_ptr<HS##N##003Prefab> hs##N##003Prefab;                                                \
        std::shared_ptr<HS##N##004Prefab> hs##N##004Prefab;                                                \
        std::shared_ptr<const SkillPrefabs> SkillSet(int digit) const override {                           \
            const std::array<std::shared_ptr<const SkillPrefabs>, 5> sets{                                 \
                hs##N##000Prefab, hs##N##001Prefab, hs##N##002Prefab, hs##N##003Prefab, hs##N##004Prefab}; \
            return digit >= 0 && digit < 5 ? sets[static_cast<size_t>(digit)] : nullptr;                   \
        }                                                                                                  \
    };

LF_HERO_SKIN_MSG(HeroGirlSkinMsg, 1)
LF_HERO_SKIN_MSG(Hero2SkinMsg, 2)
LF_HERO_SKIN_MSG(Hero3SkinMsg, 3)
LF_HERO_SKIN_MSG(Hero4SkinMsg, 4)
LF_HERO_SKIN_MSG(Hero5SkinMsg, 5)

#undef LF_HERO_SKIN_MSG
