/*
 * Reads each tower folder's configuration and template data into the content index and checks that
 * the two agree with each other and with the assets they name. Load also claims the skeleton files
 * and builds the templates once, so it needs the configurations in the index before those steps.
 * Check first looks for towers that are offered but absent, then goes through the loaded ones. The
 * attack kind from the template data steers most of the later rules: the launcher, the bullet
 * templates, the skeleton art and the price rule.
 */
#include "tools/checker/TowerFamily.h"

#include <cctype>
#include <system_error>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "foundation/records/AssetRef.h"
#include "towers/core/TowerTemplates.h"

namespace {

const std::string kPrefix = "ABPrefab/Tower/";

// The length is tested first, which makes the four index reads valid. "T302" passes, while "T602"
// fails on its class digit and "HS1000" on its length.
bool IsTowerId(const std::string& id) {
    return id.size() == 4 && id[0] == 'T' && id[1] >= '1' && id[1] <= '5' && std::isdigit(id[2]) &&
           std::isdigit(id[3]);
}

// For these kinds Check counts cost1 alone as the price paid, while the sale base is still the sum
// of the three costs.
bool FixedAtLevelThree(const std::string& kind) {
    return kind == "TowerHeroSkill2002" || kind == "TowerHeroSkill4003";
}

// These kinds may leave their skeleton fields empty and are left out of the refund rule.
bool HeroAutoAttack(const std::string& kind) {
    return kind == "TowerHSAuto1" || kind == "TowerHSAuto2";
}

// The curves and texts each launcher's template sets, by field name.
struct LauncherFields {
    const char* launcher;
    std::vector<std::string> curves;
    std::vector<std::string> texts;
};
// A launcher without a row here reads no curves and no texts, so whatever its template sets in
// kindCurves or kindTexts is reported.
const LauncherFields kLauncherFields[] = {
    {"BulletThrowControl", {"curveY1", "curveY2"}, {}},
    {"BulletTossControl", {"curve"}, {}},
    {"BulletAnimatorCollider", {}, {"triggerName"}},
};

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// A template's curves and texts: each is a field its launcher reads; a curve eases a move, so its keys run
// from time 0 to time 1; the animated launcher plays the trigger its text names, so it needs one.
void CheckCurvesAndTexts(const std::string& asset, const TowerPrefabData& prefab, ContentProblems& problems) {
    // The empty list stands in for a launcher that has no row, so the loops below need no null
    // test. It must outlive both pointers, which is why it is a local of the whole function.
    const std::vector<std::string> none;
    const std::vector<std::string>* curves = &none;
    const std::vector<std::string>* texts = &none;
    for (const LauncherFields& f : kLauncherFields)
        if (prefab.launcher == f.launcher) {
            curves = &f.curves;
            texts = &f.texts;
        }
    for (const auto& [name, curve] : prefab.kindCurves) {
        const std::string field = "kindCurves." + name;
        if (!Holds(*curves, name)) {
            problems.Add(asset, field, "is not a curve that " + prefab.launcher + " reads");
            continue;
        }
        // The count is tested first, so front and back are not called on an empty list. Keys at 0,
        // 0.5 and 1 pass; keys from 0 to 0.9 are reported. The times are compared exactly, without
        // a tolerance.
        const auto& keys = curve.Keys();
        if (keys.size() < 2 || keys.front().time != 0 || keys.back().time != 1)
            problems.Add(asset, field, "an easing curve needs keys from time 0 to time 1");
    }
    for (const auto& [name, text] : prefab.kindTexts) {
        const std::string field = "kindTexts." + name;
        if (!Holds(*texts, name))
            problems.Add(asset, field, "is not a text that " + prefab.launcher + " reads");
        else if (text.empty())
            problems.Add(asset, field, "is empty");
    }
    // This catches the text that is absent altogether; one that is present but empty is reported
    // in the loop above.
    if (prefab.launcher == "BulletAnimatorCollider" && !prefab.kindTexts.Find("triggerName"))
        problems.Add(asset, "kindTexts", "names no \"triggerName\", the trigger the animated attack plays");
}

}  // namespace

// Maps an attack kind to the launcher that fires it. It also serves as the list of known kinds:
// Check reports a towerKind without a row here as no attack kind, so a new kind has to be added.
const std::map<std::string, std::string>& TowerFamily::KindLaunchers() {
    static const std::map<std::string, std::string> table = {
        {"Tower", "BulletControl"},
        {"TowerSplash", "BulletControl"},
        {"TowerSplashChance", "BulletControl"},
        {"TowerThrow", "BulletTossControl"},
        {"TowerArea", "BulletAreaControl"},
        {"TowerAreaEightDir", "BulletImpaleOnceHitControl"},
        {"TowerAreaEnergyCreator", "BulletAreaControl"},
        {"TowerAreaSuper", "BulletAreaControl"},
        {"TowerRaycast", "BulletRaycast"},
        {"TowerComboRaycast", "BulletRaycast"},
        {"TowerImpale", "BulletImpaleControl"},
        {"TowerImpaleFission", "BulletImpaleFissionControl"},
        {"TowerFission", "BulletFissionControl"},
        {"TowerSector", "BulletImpaleOnceHitControl"},
        {"TowerThreeAtk", "BulletControl"},
        {"TowerBoomerang", "BulletBoomerang"},
        {"TowerCriter", "BulletControl"},
        {"TowerFarthestIgnoreFocus", "BulletControl"},
        {"TowerBuffCaster", "BulletControl"},
        {"TowerHSAuto1", "BulletControl"},
        {"TowerHSAuto2", "BulletControl"},
        {"TowerHeroSkill2002", "BulletControl"},
        {"TowerHeroSkill4003", "BulletAreaControl"},
    };
    return table;
}

// Towers bound to one attack kind. An id without a row may use whichever kind KindLaunchers knows.
const std::map<std::string, std::string>& TowerFamily::RequiredKinds() {
    static const std::map<std::string, std::string> table = {
        {"T101", "TowerSplash"},
        {"T302", "TowerSplash"},
        {"T401", "TowerSplash"},
        {"T404", "TowerSplashChance"},
        {"T104", "TowerThrow"},
        {"T102", "TowerAreaSuper"},
        {"T304", "TowerAreaEnergyCreator"},
        {"T503", "TowerRaycast"},
        {"T504", "TowerFission"},
        {"T501", "TowerSector"},
        {"T303", "TowerBoomerang"},
        {"T201", "TowerBuffCaster"},
        {"HS1000", "TowerHSAuto1"},
        {"HS2000", "TowerHSAuto2"},
        {"HS3000", "TowerHSAuto1"},
        {"HS4000", "TowerHSAuto1"},
        {"HS5000", "TowerHSAuto1"},
        {"HS2002", "TowerHeroSkill2002"},
        {"HS4003", "TowerHeroSkill4003"},
    };
    return table;
}

// The three steps depend on their order: the folders fill index.towers, and the skeleton claims
// and the template builds then walk that map. Problems are left for Check to report.
void TowerFamily::Load(ContentIndex& index, ContentProblems&) {
    std::error_code ec;
    // With the error code a missing folder yields an empty range, so the loop does not run and
    // nothing is thrown.
    for (const auto& entry : std::filesystem::directory_iterator(index.root / "ABPrefab/Tower", ec)) {
        if (!entry.is_directory(ec)) continue;
        const std::string id = entry.path().filename().string();
        const std::string bundle = kPrefix + id;
        // The two files are handled apart, so a folder may give one without the other. Check looks
        // each up by itself and can tell which is missing.
        if (std::filesystem::exists(entry.path() / "Config.json", ec)) {
            if (auto data = lf::AssetStore::Load<TowerData>(bundle, "Config")) index.towers[id] = data;
            index.ClaimAsset(bundle, "Config.json");
        }
        if (std::filesystem::exists(entry.path() / "TowerPrefab.json", ec)) {
            if (auto prefab = lf::AssetStore::Load<TowerPrefabData>(bundle, TowerPrefabData::kName))
                index.towerPrefabs[id] = prefab;
            index.ClaimAsset(bundle, "TowerPrefab.json");
        }
    }
    // The skeleton files the configurations name.
    for (const auto& [id, data] : index.towers)
        for (const std::string* ref : {&data->puppetRight, &data->puppetRightUp, &data->puppetRightDown,
                                       &data->puppetUp, &data->puppetDown}) {
            AssetRef place;
            // A reference that Split refuses claims nothing here; Check later reports an empty or
            // unknown skeleton for the tower that names it.
            if (AssetRef::Split(*ref, place)) index.ClaimAsset(place.bundle, place.name + ".json");
        }
    // Building every template once runs its builder as the game will.
    for (const auto& [id, data] : index.towers)
        if (lf::AssetStore::HasTemplate(kPrefix + id, TowerPrefabData::kName))
            lf::AssetStore::LoadTemplate(kPrefix + id, TowerPrefabData::kName);
}

// Relies on what other families' Load put into the index, such as the text keys, so it must run
// after them. One problem does not end the check of a tower; the remaining rules still run and
// report their own.
void TowerFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    // The main loop visits loaded towers, so one without a configuration would go unnoticed there.
    // This list, the unlockable towers plus the hero tower ids, is what must exist.
    std::vector<std::string> offered;
    if (index.global) offered = index.global->towerUnlockDictKey;
    offered.insert(offered.end(), ContentIndex::HeroTowerIds().begin(), ContentIndex::HeroTowerIds().end());
    for (const std::string& id : offered) {
        if (!index.towers.count(id))
            problems.Add(kPrefix + id + "/Config", "", "the tower's configuration is missing");
        if (!index.towerPrefabs.count(id))
            problems.Add(kPrefix + id + "/TowerPrefab", "", "the tower's template data is missing");
    }
    // Without the tuning asset the share falls back to 0.3, so the refund rule can still be worked
    // out.
    const float salePercent = index.global ? index.global->TowerSalePercent : 0.3f;

    for (const auto& [id, data] : index.towers) {
        const std::string asset = kPrefix + id + "/Config";
        const TowerData& d = *data;
        // The prefix decides which id rule applies: an "HS" id must have class None, while "T302"
        // must have the class whose number is 3.
        const bool heroTower = id.rfind("HS", 0) == 0;
        if (!heroTower && !IsTowerId(id))
            problems.Add(asset, "", "\"" + id + "\" is not a tower id (T, class digit, two digits)");
        // Enumeration values outside their tables are refused by the reader itself.
        if (IsTowerId(id) && static_cast<int>(d.towerClass) != id[1] - '0')
            problems.Add(asset, "towerClass", "differs from the class digit of \"" + id + "\"");
        else if (heroTower && d.towerClass != TowerClass::None)
            problems.Add(asset, "towerClass", "a hero's tower form belongs to no class");

        // Per-level lists: one entry per level.
        const std::pair<const char*, const std::vector<float>*> lists[] = {
            {"atkIntervalList", &d.atkIntervalList}, {"atkValue1List", &d.atkValue1List},
            {"atkRangeList", &d.atkRangeList},       {"value1List", &d.value1List},
            {"value2List", &d.value2List},           {"value3List", &d.value3List}};
        for (const auto& [name, list] : lists)
            if (list->size() != 3)
                problems.Add(asset, name,
                             "has " + std::to_string(list->size()) + " entries, needs one per level (3)");
        // The entries are examined whatever the length of the list, so a list of two can be
        // reported both for its length and for a value.
        for (std::size_t i = 0; i < d.atkIntervalList.size(); ++i)
            if (d.atkIntervalList[i] <= 0)
                problems.Add(asset, content::Index("atkIntervalList", i), "is not above 0");
        for (std::size_t i = 0; i < d.atkRangeList.size(); ++i)
            if (d.atkRangeList[i] <= 0)
                problems.Add(asset, content::Index("atkRangeList", i), "is not above 0");
        if (d.atkCrit < 0 || d.atkCrit > 1) problems.Add(asset, "atkCrit", "is not a chance from 0 to 1");
        if (d.eBuffInstance.dazedKind < 0 || d.eBuffInstance.dazedKind > 2)
            problems.Add(asset, "eBuffInstance.dazedKind", "is not a daze look (0-2)");

        // Texts.
        const std::pair<const char*, const std::string*> keys[] = {{"towerName", &d.towerName},
                                                                   {"description", &d.description},
                                                                   {"simpleDes", &d.simpleDes},
                                                                   {"shotDes", &d.shotDes}};
        for (const auto& [field, key] : keys)
            if (!index.HasTextKey(*key)) problems.Add(asset, field, "text key \"" + *key + "\" has no text");

        // Kind, launcher and the templates the kind fires.
        auto prefabIt = index.towerPrefabs.find(id);
        // Without template data the kind is an empty string, which matches no special case below:
        // bulletPrefab, bulletHitPrefab and the five skeletons are then still required.
        const std::string kind = prefabIt != index.towerPrefabs.end() ? prefabIt->second->towerKind : "";
        if (prefabIt != index.towerPrefabs.end()) {
            const std::string prefabAsset = kPrefix + id + "/TowerPrefab";
            // The launcher must be the one in the table, except that a kind fired by BulletControl
            // may also use its two named alternatives. So TowerSplash with BulletAnimatorCollider
            // passes, while TowerArea with it is reported, because its row says BulletAreaControl.
            auto launcher = KindLaunchers().find(kind);
            if (launcher == KindLaunchers().end())
                problems.Add(prefabAsset, "towerKind", "\"" + kind + "\" is not an attack kind");
            else if (prefabIt->second->launcher != launcher->second &&
                     !(launcher->second == "BulletControl" &&
                       (prefabIt->second->launcher == "BulletControlWaitForHead" ||
                        prefabIt->second->launcher == "BulletAnimatorCollider")))
                problems.Add(prefabAsset, "launcher",
                             "\"" + prefabIt->second->launcher + "\" does not fire " + kind + " (" +
                                 launcher->second + ")");
            // Independent of the launcher test: a known kind with the right launcher is still
            // reported if this id is bound to another kind, as "T104" is to TowerThrow.
            auto required = RequiredKinds().find(id);
            if (required != RequiredKinds().end() && required->second != kind)
                problems.Add(prefabAsset, "towerKind", "\"" + id + "\" must be a " + required->second);
            if (!index.HasTemplate(kPrefix + id, TowerPrefabData::kName))
                problems.Add(prefabAsset, "", "no template \"TowerPrefab\" is built for it");
            CheckCurvesAndTexts(prefabAsset, *prefabIt->second, problems);
        }
        // These three kinds need both extra templates, bulletOther1 and bulletOther2; the three
        // added below need just the first.
        const bool needsOthers = kind == "TowerAreaSuper" || kind == "TowerCriter" || kind == "TowerHSAuto2";
        const bool needsOther1 =
            needsOthers || kind == "TowerSplash" || kind == "TowerSplashChance" || kind == "TowerThrow";
        const std::pair<const char*, const std::string*> templates[] = {
            {"bulletHeadPrefab", &d.bulletHeadPrefab},
            {"bulletPrefab", &d.bulletPrefab},
            {"bulletHitPrefab", &d.bulletHitPrefab},
            {"bulletOther1", &d.bulletOther1},
            {"bulletOther2", &d.bulletOther2}};
        for (const auto& [field, ref] : templates) {
            const std::string name = field;
            const bool needed = name == "bulletPrefab" || name == "bulletHitPrefab" ||
                                (name == "bulletOther1" && needsOther1) ||
                                (name == "bulletOther2" && needsOthers);
            // Emptiness and existence are separate rules. An optional field may stay empty, but
            // once it names a template, that template must exist, whether the kind needs it or
            // not.
            if (ref->empty()) {
                if (needed) problems.Add(asset, field, "names no template, which " + kind + " fires");
            } else if (!index.HasTemplate(*ref)) {
                problems.Add(asset, field, "template \"" + *ref + "\" does not exist");
            }
        }

        // Skeleton art: the hero's forms take the hero's own; every other tower has its five facings.
        const std::pair<const char*, const std::string*> puppets[] = {{"puppetRight", &d.puppetRight},
                                                                      {"puppetRightUp", &d.puppetRightUp},
                                                                      {"puppetRightDown", &d.puppetRightDown},
                                                                      {"puppetUp", &d.puppetUp},
                                                                      {"puppetDown", &d.puppetDown}};
        for (const auto& [field, ref] : puppets) {
            if (ref->empty()) {
                // The automatic hero attacks may leave a facing empty. One they do fill in goes
                // through the same skeleton checks as the rest.
                if (!HeroAutoAttack(kind)) problems.Add(asset, field, "names no skeleton");
                continue;
            }
            auto skeleton = index.Skeleton(*ref);
            if (!skeleton) {
                problems.Add(asset, field, "skeleton \"" + *ref + "\" does not exist");
                // The animation and skin tests below read the skeleton, so a missing one must be
                // skipped here.
                continue;
            }
            for (const char* animation : {"idle", "attack"})
                if (!skeleton->FindAnimation(animation))
                    problems.Add(asset, field,
                                 std::string("skeleton has no animation \"") + animation + "\"");
            // Asked of this kind on top of "idle" and "attack", in each facing that names a
            // skeleton.
            if (kind == "TowerHeroSkill2002" && !skeleton->FindAnimation("stone"))
                problems.Add(asset, field, "skeleton has no animation \"stone\"");
            for (const char* skin : {"1", "3"})
                if (!skeleton->HasSkin(skin))
                    problems.Add(asset, field, std::string("skeleton has no skin \"") + skin + "\"");
        }

        // Prices: none below 0; the refund at TowerSalePercent never above that share of what was paid.
        if (d.cost1 < 0 || d.cost2 < 0 || d.cost3 < 0) problems.Add(asset, "cost1", "a price is below 0");
        if (!HeroAutoAttack(kind)) {
            const int sold = d.cost1 + d.cost2 + d.cost3;  // the sale base of a level-3 tower
            // For a kind fixed at level three, costs of 100, 50 and 50 give a sale base of 200 but
            // a paid price of 100. At a share of 0.3 that refunds 60 where 30 is the limit, so it
            // is reported; with cost2 and cost3 at 0 it passes. For other kinds paid equals sold,
            // so the comparison below cannot report them.
            const int paid = FixedAtLevelThree(kind) ? d.cost1 : sold;
            if (salePercent * static_cast<float>(sold) > salePercent * static_cast<float>(paid))
                problems.Add(asset, "cost2",
                             "sold at level 3 it refunds " +
                                 std::to_string(static_cast<int>(salePercent * sold)) +
                                 ", more than TowerSalePercent of the " + std::to_string(paid) + " paid");
        }
    }
}
