/*
 * Builds a hero's skin record from its JSON asset. Each generated Read makes a record, fills the
 * common part through ReadBase, then the five effect sets through ReadSet, and returns it by
 * value.
 */
#include "units/hero_skills/HeroAppearance.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "foundation/records/AssetRef.h"

void HeroAppearance::ReadBase(const lf::JsonReader& r) {
    AssetRef ref;
    // Text that does not split into a bundle and a name leaves the puppet unset.
    if (AssetRef::Split(r.String("currentSkinPuppet", ""), ref))
        currentSkinPuppet = lf::AssetStore::LoadTemplate(ref.bundle, ref.name);
    virtualTower = r.Read<VirtualTower>("virtualTower");
}

template <class T>
std::shared_ptr<T> HeroAppearance::ReadSet(const lf::JsonReader& r, const char* key) {
    // A missing key gives null, not an empty set, so SkillSet answers null for that digit.
    if (!r.Has(key)) return nullptr;
    auto set = std::make_shared<T>();
    set->ReadFrom(r.Child(key));
    return set;
}

// N is pasted into the type and field names and into the key: with N = 2 the first set is read
// from "hs2000Prefab" into hs2000Prefab.
#define LF_HERO_SKIN_MSG_READ(Name, N)                                          \
    Name Name::Read(const lf::JsonReader& r) {                                  \
        Name m;                                                                 \
        m.ReadBase(r);                                                          \
        m.hs##N##000Prefab = ReadSet<HS##N##000Prefab>(r, "hs" #N "000Prefab"); \
        m.hs##N##001Prefab = ReadSet<HS##N##001Prefab>(r, "hs" #N "001Prefab"); \
        m.hs##N##002Prefab = ReadSet<HS##N##002Prefab>(r, "hs" #N "002Prefab"); \
        m.hs##N##003Prefab = ReadSet<HS##N##003Prefab>(r, "hs" #N "003Prefab"); \
        m.hs##N##004Prefab = ReadSet<HS##N##004Prefab>(r, "hs" #N "004Prefab"); \
        return m;                                                               \
    }

LF_HERO_SKIN_MSG_READ(HeroGirlSkinMsg, 1)
LF_HERO_SKIN_MSG_READ(Hero2SkinMsg, 2)
LF_HERO_SKIN_MSG_READ(Hero3SkinMsg, 3)
LF_HERO_SKIN_MSG_READ(Hero4SkinMsg, 4)
LF_HERO_SKIN_MSG_READ(Hero5SkinMsg, 5)
