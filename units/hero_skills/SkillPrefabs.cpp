/*
 * Fills effect sets from a JSON object, turning location strings into template references.
 * ReadFrom loads the three shared fields and then calls the virtual ReadOwn, so each subclass adds
 * only its own. All template fields go through Template.
 */
#include "units/hero_skills/SkillPrefabs.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "foundation/records/AssetRef.h"

void SkillPrefabs::ReadFrom(const lf::JsonReader& r) {
    holdEffPrefab = Template(r, "holdEffPrefab");
    castEffectPrefab = Template(r, "castEffectPrefab");
    takeEffectPrefab = Template(r, "takeEffectPrefab");
    ReadOwn(r);
}

lf::Ref<lf::GameObject> SkillPrefabs::Template(const lf::JsonReader& r, const char* key) {
    // A missing field reads as an empty location, which Split turns down, so the result is an
    // empty Ref without asking the asset store.
    const std::string location = r.String(key, "");
    AssetRef ref;
    if (!AssetRef::Split(location, ref)) return {};
    return lf::AssetStore::LoadTemplate(ref.bundle, ref.name);
}

void HSAutoAtkPrefab::ReadOwn(const lf::JsonReader& r) {
    growUpPrefab = Template(r, "growUpPrefab");
}

void HS1001Prefab::ReadOwn(const lf::JsonReader& r) {
    linePrefab = Template(r, "linePrefab");
    bulletPrefab = Template(r, "bulletPrefab");
    bulletHitPrefab = Template(r, "bulletHitPrefab");
}

void HSHolderPrefab::ReadOwn(const lf::JsonReader& r) {
    prefab = Template(r, "prefab");
}

void HS3003Prefab::ReadOwn(const lf::JsonReader& r) {
    hitEffectPrefab = Template(r, "hitEffectPrefab");
}

void HS4001Prefab::ReadOwn(const lf::JsonReader& r) {
    // The current value is passed as the fallback, so an asset without this field keeps the
    // declared 7.
    maxPhaseIndex = r.Int("maxPhaseIndex", maxPhaseIndex);
}

void HS5003Prefab::ReadOwn(const lf::JsonReader& r) {
    buffSingPrefab = Template(r, "buffSingPrefab");
}

void HS5004Prefab::ReadOwn(const lf::JsonReader& r) {
    seedPrefab = Template(r, "seedPrefab");
}
