/*
 * Hero templates, skills, skins and the shared level tables are loaded hero by hero and then
 * checked against the naming scheme that ties them together. A hero's position in HeroNames gives
 * the digit in its skill ids, so the order of that list matters throughout. Load fills the index
 * with prefab data, skills and the common collection; skins and figures are loaded without being
 * kept. Check also reads towers, text keys and the tuning asset, which this Load does not fill, so
 * they must be in the index before Check runs.
 */
#include "tools/checker/HeroFamily.h"

#include <system_error>

#include "engine/assets/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/startup/Global.h"
#include "units/hero/HeroTemplates.h"
#include "units/hero_skills/HeroAppearance.h"

namespace {

const std::string kPrefix = "ABPrefab/Hero/";

// A reward code of a configuration table that names something the game can grant.
bool RewardCode(const std::string& code) {
    // The three bare digits are compared as whole codes, so "12" does not pass as "1".
    if (code == "1" || code == "2" || code == "3") return true;
    auto starts = [&](const char* prefix) { return code.rfind(prefix, 0) == 0; };
    // For these short codes the length and the last digit are both tested: "I03" passes, "I04" and
    // "I012" do not. Once the start matches, the answer is final and the looser tests below are
    // not tried.
    if (starts("I0")) return code.size() == 3 && code[2] >= '1' && code[2] <= '3';
    if (starts("C0")) return code.size() == 3 && code[2] >= '1' && code[2] <= '3';
    if (starts("S0")) return code.size() == 3 && code[2] >= '1' && code[2] <= '4';
    // Only the start of these codes is tested; what follows it is not examined.
    return starts("TTW") || starts("HeroPiece") || starts("Hero") || starts("Girl");
}

// Each hero has its own skin record type, chosen by the hero's name. The record is not kept: the
// load is made for its own effect. A name not listed falls to the last branch and is read as
// Hero5SkinMsg, so a further hero needs a branch of its own.
void LoadSkin(const std::string& hero, const std::string& bundle, const std::string& name) {
    if (hero == "Girl")
        lf::AssetStore::Load<HeroGirlSkinMsg>(bundle, name);
    else if (hero == "Hero2")
        lf::AssetStore::Load<Hero2SkinMsg>(bundle, name);
    else if (hero == "Hero3")
        lf::AssetStore::Load<Hero3SkinMsg>(bundle, name);
    else if (hero == "Hero4")
        lf::AssetStore::Load<Hero4SkinMsg>(bundle, name);
    else
        lf::AssetStore::Load<Hero5SkinMsg>(bundle, name);
}

}  // namespace

// For each hero the prefab data is loaded by name, then the rest of the folder is sorted by file
// name into figures, skins and skills.
void HeroFamily::Load(ContentIndex& index, ContentProblems&) {
    std::error_code ec;
    for (const std::string& hero : ContentIndex::HeroNames()) {
        const std::string bundle = kPrefix + hero;
        if (auto prefab = lf::AssetStore::Load<HeroPrefabData>(bundle, HeroPrefabData::kName))
            index.heroPrefabs[hero] = prefab;
        index.ClaimAsset(bundle, "HeroPrefab.json");
        // A missing hero folder gives an empty range, so the loop is skipped and the hero simply
        // adds no skills.
        for (const auto& entry : std::filesystem::directory_iterator(index.root / bundle, ec)) {
            const std::string name = entry.path().stem().string();
            // The prefab data was loaded and claimed above; without this test it would fall
            // through and be read as a skill.
            if (entry.path().extension() != ".json" || name == HeroPrefabData::kName) continue;
            // The skins' figures: skeleton data beside the templates of the same name.
            if (name.rfind(HeroTemplates::kPuppetPrefix, 0) == 0) {
                // Loaded but not stored, since Check has no test of its own for the figures. The
                // continue keeps the file from being read as a skill.
                lf::AssetStore::Load<lf::SkeletonData>(bundle, name);
                index.ClaimAsset(bundle, name + ".json");
                continue;
            }
            // The hero's skin records, read as their hero's record type (their templates must exist).
            if (name.rfind("SkinMsg_", 0) == 0) {
                LoadSkin(hero, bundle, name);
                index.ClaimAsset(bundle, name + ".json");
                continue;
            }
            // Whatever matched no earlier name is taken for a skill. It is stored under its file
            // name, so Check can compare that with the Id inside and report a name outside the
            // scheme.
            if (auto skill = lf::AssetStore::Load<HeroSkill>(bundle, name)) index.heroSkills[name] = skill;
            index.ClaimAsset(bundle, name + ".json");
        }
        if (lf::AssetStore::HasTemplate(bundle, HeroPrefabData::kName))
            lf::AssetStore::LoadTemplate(bundle, HeroPrefabData::kName);
    }
    // May be null; Check then leaves out the tests of the common tables.
    index.heroData = lf::AssetStore::Load<HeroDataCollection>(kPrefix + "Common", "HeroDataCollection");
    index.ClaimAsset(kPrefix + "Common", "HeroDataCollection.json");
}

void HeroFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    // Counts by index because the digit is the position plus one: the second hero has digit 2 and
    // skills "HS2001" to "HS2004". Reordering HeroNames would change the ids expected of each
    // hero.
    for (std::size_t h = 0; h < ContentIndex::HeroNames().size(); ++h) {
        const std::string& hero = ContentIndex::HeroNames()[h];
        const std::string digit = std::to_string(h + 1);
        const std::string asset = kPrefix + hero + "/HeroPrefab";
        // Tested before the prefab data is looked up, so a missing template is reported even for a
        // hero whose data did not load.
        if (!index.HasTemplate(kPrefix + hero, HeroPrefabData::kName))
            problems.Add(asset, "", "no template \"HeroPrefab\" is built");
        auto prefabIt = index.heroPrefabs.find(hero);
        if (prefabIt == index.heroPrefabs.end()) continue;
        const HeroPrefabData& prefab = *prefabIt->second;
        if (prefab.HPMax <= 0) problems.Add(asset, "HPMax", "is not above 0");
        if (prefab.skillList.size() != 4) problems.Add(asset, "skillList", "needs the hero's four skills");
        // Runs over the actual length, so the entries are compared even when there are not four. A
        // fifth entry would be compared with the id ending in 5.
        for (std::size_t k = 0; k < prefab.skillList.size(); ++k) {
            const std::string expected = "HS" + digit + "00" + std::to_string(k + 1);
            // The asset is looked up only when the id is the expected one, so a wrong id gives one
            // problem and not two.
            if (prefab.skillList[k] != expected)
                problems.Add(asset, content::Index("skillList", k),
                             "is \"" + prefab.skillList[k] + "\", not " + expected);
            else if (!index.heroSkills.count(expected))
                problems.Add(asset, content::Index("skillList", k),
                             "skill \"" + expected + "\" has no asset");
        }
        // Skill digit 0 is the auto-attack, so the second hero's is "HS2000"; the four listed
        // skills start at 1.
        const std::string autoAttack = "HS" + digit + "000";
        if (prefab.AutoAtk != autoAttack)
            problems.Add(asset, "AutoAtk", "is not the auto-attack " + autoAttack);
        else if (!index.heroSkills.count(autoAttack))
            problems.Add(asset, "AutoAtk", "skill \"" + autoAttack + "\" has no asset");
        // Uses the expected id, not the AutoAtk field, so the tower form is tested even when that
        // field is wrong.
        if (!index.towers.count(autoAttack))
            problems.Add(asset, "AutoAtk",
                         "the auto-attack's tower form \"" + autoAttack + "\" has no Config");
    }
    for (const auto& [id, skill] : index.heroSkills) {
        // Goes back from id to hero: "HS3002" has the digit 3 and so index 2. The length and digit
        // are tested before the list is indexed; an id that fails gives an empty hero name, shown
        // as "?" in the asset path.
        const std::string hero = id.size() == 6 && id[2] >= '1' && id[2] <= '5'
                                     ? ContentIndex::HeroNames()[static_cast<std::size_t>(id[2] - '1')]
                                     : "";
        const std::string asset = kPrefix + (hero.empty() ? "?" : hero) + "/" + id;
        // The test for an empty hero comes first and ends the condition, so the substring and
        // id[5] are read only when the id has six characters. "HS3004" passes; "HS3005" and
        // "HS3014" are reported.
        if (hero.empty() || id.rfind("HS", 0) != 0 || id.substr(3, 2) != "00" || id[5] < '0' || id[5] > '4')
            problems.Add(asset, "Id",
                         "\"" + id + "\" is not a hero-skill id (HS, hero digit, 00, skill digit)");
        if (skill->Id != id) problems.Add(asset, "Id", "\"" + skill->Id + "\" differs from the asset's name");
        if (skill->type == SkillType::None) problems.Add(asset, "type", "names no SkillType");
        // Pairs five field names with pointers to their lists so that one test serves them. Only
        // emptiness is tested, not whether a list has an entry for each level.
        for (const auto& [field, list] :
             {std::pair<const char*, const std::vector<float>*>{"RadiusList", &skill->RadiusList},
              {"CoolDownList", &skill->CoolDownList},
              {"value1List", &skill->value1List},
              {"value2List", &skill->value2List},
              {"value3List", &skill->value3List}})
            if (list->empty()) problems.Add(asset, field, "is empty: every level reads an entry");
        if (!index.HasTextKey(skill->SkillName))
            problems.Add(asset, "SkillName", "text key \"" + skill->SkillName + "\" has no text");
        if (!index.HasTextKey(skill->MainDescr))
            problems.Add(asset, "MainDescr", "text key \"" + skill->MainDescr + "\" has no text");
        // The battle texts are optional: an empty key is skipped, while the name and main
        // description above must have a text.
        for (const auto& [field, key] :
             {std::pair<const char*, const std::string*>{"BattleDescr1", &skill->BattleDescr1},
              {"BattleDescr2", &skill->BattleDescr2}})
            if (!key->empty() && !index.HasTextKey(*key))
                problems.Add(asset, field, "text key \"" + *key + "\" has no text");
    }
    // The summoned towers of skills 2002 and 4003.
    for (const char* id : {"HS2002", "HS4003"})
        if (index.heroSkills.count(id) && !index.towers.count(id))
            problems.Add(kPrefix + (id[2] == '2' ? "Hero2/" : "Hero4/") + id, "",
                         std::string("its tower \"") + id + "\" has no Config");

    const HeroDataCollection* d = index.heroData.get();
    // What follows reads the common collection through this pointer, so nothing below runs without
    // it.
    if (!d) return;
    const std::string asset = kPrefix + "Common/HeroDataCollection";
    const std::size_t heroes = ContentIndex::HeroNames().size();
    const std::size_t levels = Global::MaxHeroLevel;
    // The needed count is a minimum. Surplus keys are not reported as such, but each must still
    // have a text.
    auto keys = [&](const char* field, const std::vector<std::string>& list, std::size_t need) {
        if (list.size() < need) problems.Add(asset, field, "needs " + std::to_string(need) + " keys");
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!index.HasTextKey(list[i]))
                problems.Add(asset, content::Index(field, i), "text key \"" + list[i] + "\" has no text");
    };
    keys("HeroName", d->HeroName, heroes);
    keys("HeroDescr", d->HeroDescr, heroes);
    // Four short descriptions per hero, so five heroes need 20 keys.
    keys("HSMiniDescr", d->HSMiniDescr, heroes * 4);
    // Takes the size and not the list, so lists of different element types can share it. Longer
    // lists pass; only too few entries for the highest level are reported.
    auto perLevel = [&](const char* field, std::size_t size) {
        if (size < levels)
            problems.Add(asset, field,
                         "has " + std::to_string(size) + " entries, needs one per level (" +
                             std::to_string(levels) + ")");
    };
    perLevel("HeroUpAtkList", d->HeroUpAtkList.size());
    perLevel("UpCostTypeList", d->UpCostTypeList.size());
    perLevel("UpCostValueList", d->UpCostValueList.size());
    perLevel("UpUnlockTypeList", d->UpUnlockTypeList.size());
    perLevel("UpUnlockValueList", d->UpUnlockValueList.size());
    perLevel("LevelUpNeddStar", d->LevelUpNeddStar.size());
    // The values are tested apart from the length, so a list that is too short still has its
    // entries checked.
    for (std::size_t i = 0; i < d->UpCostTypeList.size(); ++i)
        if (d->UpCostTypeList[i] < 1 || d->UpCostTypeList[i] > 3)
            problems.Add(asset, content::Index("UpCostTypeList", i),
                         "is not a ConsumeType (1 gold, 2 diamonds, 3 an ad)");
    // The unlocks are stored as reward codes, so they go through RewardCode, which accepts "1" to
    // "3" as well as the prefixed codes.
    for (std::size_t i = 0; i < d->UpUnlockTypeList.size(); ++i)
        if (!RewardCode(d->UpUnlockTypeList[i]))
            problems.Add(asset, content::Index("UpUnlockTypeList", i),
                         "\"" + d->UpUnlockTypeList[i] + "\" is not a reward code");
    for (std::size_t i = 0; i < d->LevelUpNeddStar.size(); ++i)
        if (d->LevelUpNeddStar[i] < 1 || d->LevelUpNeddStar[i] > Global::MaxHeroStar)
            problems.Add(asset, content::Index("LevelUpNeddStar", i), "is not a star count (1-5)");
    // A hero starts at star 1, so the steps number one less than the highest star: a limit of 5
    // needs four steps, to stars 2, 3, 4 and 5.
    if (d->upStarMsgList.size() < static_cast<std::size_t>(Global::MaxHeroStar - 1))
        problems.Add(asset, "upStarMsgList",
                     "needs a step for every star from 2 to " + std::to_string(Global::MaxHeroStar));
    for (std::size_t i = 0; i < d->upStarMsgList.size(); ++i) {
        const UpStarMsg& m = d->upStarMsgList[i];
        // The position decides the star: index 0 must reach star 2 and index 3 star 5. A swapped
        // pair is reported at both places.
        if (m.starLevel != static_cast<int>(i) + 2)
            problems.Add(asset, content::Index("upStarMsgList", i) + ".starLevel",
                         "the step at index i reaches star i + 2");
        if (m.resType == ResourceType::None)
            problems.Add(asset, content::Index("upStarMsgList", i) + ".resType", "names no currency");
    }
    // Skipped when the tuning asset was not loaded. Four entries are the minimum, one for each
    // skill a hero's skillList must hold.
    if (index.global && index.global->SkillUnlockHeroLevelNeedList.size() < 4)
        problems.Add("ABConfig/General/GlobalConfig", "SkillUnlockHeroLevelNeedList",
                     "needs a level for each of the four skills");
}
