/*
 * Enemy content is read from disk into the shared ContentIndex, then cross-checked there, with a
 * problem added for each broken rule. Load walks three folders and fills four maps keyed by folder
 * or file name: template data, skeletons, skills and archive records. An entry is stored only when
 * its asset loads, so Check reads an absent key as missing content. The family keeps no state of
 * its own, so Load must have run on the same index before Check.
 */
#include "tools/checker/EnemyFamily.h"

#include <system_error>

#include "engine/assets/AssetStore.h"
#include "foundation/records/AssetRef.h"
#include "units/enemy_skills/EnemySkillKinds.h"

namespace {

const std::string kPrefix = "ABPrefab/Enemy/";

// Drops the folder and the last extension, so "ES1001.json" gives "ES1001", the id used as the map
// key.
std::string Stem(const std::filesystem::path& file) {
    return file.stem().string();
}

}  // namespace

// Fills the index without reporting anything itself: a failed load leaves no map entry, and Check
// turns the gaps it cares about into problems.
void EnemyFamily::Load(ContentIndex& index, ContentProblems&) {
    std::error_code ec;
    // With the error code passed, a folder that can't be opened gives an empty range instead of an
    // exception, so the loop body is simply not entered.
    for (const auto& entry : std::filesystem::directory_iterator(index.root / "ABPrefab/Enemy", ec)) {
        if (!entry.is_directory(ec)) continue;
        const std::string id = entry.path().filename().string();
        // "Skill" sits among the enemy folders but holds the skill assets, which the second loop
        // reads. Without this line it would be treated as an enemy kind.
        if (id == "Skill") continue;
        const std::string bundle = kPrefix + id;
        if (std::filesystem::exists(entry.path() / "Enemy.json", ec)) {
            if (auto prefab = lf::AssetStore::Load<EnemyPrefabData>(bundle, EnemyPrefabData::kName)) {
                index.enemyPrefabs[id] = prefab;
                AssetRef place;
                // The skeleton field is one reference string, split here into bundle and name. The
                // file is claimed before it is loaded, so the claim stands even when the load
                // fails; the missing map entry then makes Check report the skeleton.
                if (AssetRef::Split(prefab->skeleton, place)) {
                    index.ClaimAsset(place.bundle, place.name + ".json");
                    if (auto skeleton = lf::AssetStore::Load<lf::SkeletonData>(place.bundle, place.name))
                        index.enemySkeletons[id] = skeleton;
                }
            }
            // Claimed outside the existence test, so a folder without "Enemy.json" still makes the
            // claim.
            index.ClaimAsset(bundle, "Enemy.json");
            // The template is loaded for the load's own effect and the result is dropped. The test
            // before it keeps a kind without a template out of LoadTemplate; Check reports that
            // kind.
            if (lf::AssetStore::HasTemplate(bundle, EnemyPrefabData::kName))
                lf::AssetStore::LoadTemplate(bundle, EnemyPrefabData::kName);
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(index.root / "ABPrefab/Enemy/Skill", ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string id = Stem(entry.path());
        // As the kind reads it: the shared fields and the kind's own values.
        if (auto skill = EnemySkillKinds::LoadAsset(id)) index.enemySkills[id] = skill;
        // Claimed whether or not the skill could be loaded.
        index.ClaimAsset(EnemySkill::kBundle, id + ".json");
    }
    for (const auto& entry : std::filesystem::directory_iterator(index.root / EnemyData::kBundle, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string id = Stem(entry.path());
        if (auto data = lf::AssetStore::Load<EnemyData>(EnemyData::kBundle, id)) index.enemyData[id] = data;
        index.ClaimAsset(EnemyData::kBundle, id + ".json");
    }
}

// Works from the maps alone. Only bosses are required by name; the other loops test what was
// found, so an empty map passes them without a problem.
void EnemyFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    for (const std::string& boss : ContentIndex::BossIds()) {
        // The two tests are independent: a boss without both a record and template data gives two
        // problems.
        if (!index.enemyData.count(boss))
            problems.Add(std::string(EnemyData::kBundle) + "/" + boss, "",
                         "the boss's archive record is missing");
        if (!index.enemyPrefabs.count(boss))
            problems.Add(kPrefix + boss + "/Enemy", "", "the boss's template data is missing");
    }
    for (const auto& [id, data] : index.enemyData) {
        const std::string asset = std::string(EnemyData::kBundle) + "/" + id;
        // The map key is the file name, so this ties the ID stored inside the record to the name
        // it is loaded by.
        if (data->ID != id) problems.Add(asset, "ID", "\"" + data->ID + "\" differs from the asset's name");
        if (!index.HasTextKey(data->Name))
            problems.Add(asset, "Name", "text key \"" + data->Name + "\" has no text");
        if (!index.HasTextKey(data->Descr))
            problems.Add(asset, "Descr", "text key \"" + data->Descr + "\" has no text");
        // Both ends are allowed: 0 and 100 pass, -1 and 101 are reported.
        if (data->showHp < 0 || data->showHp > 100)
            problems.Add(asset, "showHp", "is not a rating from 0 to 100");
        if (data->showSpeed < 0 || data->showSpeed > 100)
            problems.Add(asset, "showSpeed", "is not a rating from 0 to 100");
        // The link is tested in this direction only: a record needs template data, while template
        // data without a record is accepted unless the kind is a boss.
        if (!index.enemyPrefabs.count(id))
            problems.Add(asset, "ID", "no enemy kind \"" + id + "\" has a template");
    }
    for (const auto& [id, prefab] : index.enemyPrefabs) {
        const std::string asset = kPrefix + id + "/Enemy";
        const std::string& cls = prefab->enemyClass;
        // The class name also selects the animation list further down, so a new class has to be
        // added here and, if it plays more animations, there too.
        if (cls != "Enemy" && cls != "EnemyReborner" && cls != "EnemyTurtle")
            problems.Add(asset, "enemyClass", "\"" + cls + "\" is not Enemy, EnemyReborner or EnemyTurtle");
        if (prefab->colliderSize.x <= 0 || prefab->colliderSize.y <= 0)
            problems.Add(asset, "colliderSize", "is not above 0");
        if (!index.HasTemplate(prefab->deadPrefab))
            problems.Add(asset, "deadPrefab", "template \"" + prefab->deadPrefab + "\" does not exist");
        if (!index.HasTemplate(kPrefix + id, EnemyPrefabData::kName))
            problems.Add(asset, "", "no template \"Enemy\" is built for it");
        auto skeleton = index.enemySkeletons.find(id);
        if (skeleton == index.enemySkeletons.end()) {
            problems.Add(asset, "skeleton", "skeleton \"" + prefab->skeleton + "\" does not exist");
            // The animation and skin tests dereference the skeleton found above, so a kind without
            // one stops here, after its other fields have been tested.
            continue;
        }
        std::vector<const char*> animations = {"walk", "idle", "stun", "cast1", "cast2",
                                               "hit1", "hit2", "eye1", "eye2",  "eye3"};
        // A turtle needs the four defend animations on top of the ten common ones, 14 names in
        // all.
        if (cls == "EnemyTurtle")
            animations.insert(animations.end(), {"defend_in", "defend_idle", "defend_hit", "defend_out"});
        // Each absent animation is its own problem, so one run lists the full set still to be
        // made.
        for (const char* animation : animations)
            if (!skeleton->second->FindAnimation(animation))
                problems.Add(asset, "skeleton", std::string("has no animation \"") + animation + "\"");
        for (const char* skin : {"1", "2"})
            if (!skeleton->second->HasSkin(skin))
                problems.Add(asset, "skeleton", std::string("has no skin \"") + skin + "\"");
    }
    for (const auto& [id, skill] : index.enemySkills) {
        const std::string asset = std::string(EnemySkill::kBundle) + "/" + id;
        // Six characters starting with "ES10": "ES1001" passes, while "ES101" is too short and
        // "ES2001" has the wrong start.
        if (id.size() != 6 || id.rfind("ES10", 0) != 0)
            problems.Add(asset, "", "\"" + id + "\" is not an enemy skill id (ES10nn)");
        if (skill->type == SkillType::None) problems.Add(asset, "type", "names no SkillType");
        // The cast kinds are listed once and tested both ways: "ES1002" must be Cast, and a kind
        // outside the list, such as "ES1004", must not be. A new cast kind has to be added here,
        // or its correct type is reported.
        const bool cast = id == "ES1002" || id == "ES1003" || id == "ES1005" || id == "ES1010";
        if (cast && skill->type != SkillType::Cast) problems.Add(asset, "type", "this kind is cast (1)");
        if (!cast && skill->type == SkillType::Cast) problems.Add(asset, "type", "this kind is not cast");
        // Comes on top of the tests above, so an "ES1001" of type Cast gives two problems: not a
        // cast kind, and not a Trigger.
        if (id == "ES1001" && skill->type != SkillType::Trigger)
            problems.Add(asset, "type", "the split is a Trigger (3)");
        if (skill->coolDownList.empty()) problems.Add(asset, "coolDownList", "is empty");
        // The three effect templates are optional. An empty name means none and is skipped; a name
        // that is set must lead to a template.
        for (const std::string* ref :
             {&skill->holdEffPrefab, &skill->castEffectPrefab, &skill->takeEffectPrefab})
            if (!ref->empty() && !index.HasTemplate(*ref))
                problems.Add(asset, "", "template \"" + *ref + "\" does not exist");
    }
}
