/*
 * Guides are loaded by the family each file names, and their texts and the places that start them
 * are then checked. Load sorts the files into a battle map and a menu map and collects the guide
 * names from the stages; a guide its loader refuses stays in its map as null. Check relies on
 * that: text checks skip nulls, while a null or absent entry is a problem where a stage or the
 * menu's start rule needs the guide. Load must therefore run first.
 */
#include "tools/checker/GuideFamily.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/json/JsonReader.h"
#include "engine/text/EnumNames.h"
#include "features/guide/GuideCollection.h"
#include "features/guide/GuidePlugin.h"
#include "foundation/records/StageConfig.h"

namespace {

// The family a guide file names ("battle" unless it says "menu"); empty for a file that is no JSON object.
std::string FamilyOf(const std::filesystem::path& file) {
    // A file that can't be opened leaves the text empty. Parsing is told not to throw, so empty or
    // broken text gives a value that is no object, and the empty name returned makes Load report
    // the family.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const lf::Json json = lf::Json::parse(text.str(), nullptr, false);
    if (!json.is_object()) return {};
    const auto it = json.find("family");
    // A missing "family", or one that is not a string, counts as "battle". Another string is
    // returned as it stands, for Load to refuse.
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string("battle");
}

// One template serves both guide types, which need only share StepList and the step fields read
// here.
template <class Guide>
void CheckTexts(const Guide& guide, const std::string& asset, const ContentIndex& index,
                ContentProblems& problems) {
    for (std::size_t i = 0; i < guide.StepList.size(); ++i) {
        const auto& step = guide.StepList[i];
        // A step is tested only if it displays a description and has a point, since the text key
        // is built from the point's name.
        if (!step.displayDescr || step.PointIndex == GuidePoint::None) continue;
        // The key is the prefix plus the enum's name. A value without a name gives
        // "Asset_Guide_?", so it shows up as a key without text instead of failing here.
        const std::string key =
            "Asset_Guide_" + std::string(lf::EnumNames::NameOf(step.PointIndex).value_or("?"));
        if (!index.HasTextKey(key))
            problems.Add(asset, content::Index("StepList", i), "description key \"" + key + "\" has no text");
    }
}

}  // namespace

void GuideFamily::Load(ContentIndex& index, ContentProblems& problems) {
    // Both registrations come before the first load, because the guides below are read through the
    // loaders registered here.
    GuidePlugins::Register();
    GuideAssets::RegisterLoaders();
    const char* bundle = GuideAssets::kBundle;
    if (!lf::AssetStore::Load<GuideCollection>(bundle, "GuideCollection"))
        problems.Add(std::string(bundle) + "/GuideCollection", "", "the guide-point catalogue is missing");
    index.ClaimAsset(bundle, "GuideCollection.json");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(lf::AssetStore::BundleDir(bundle), error)) {
        const std::string name = entry.path().stem().string();
        // The catalogue lies in the same folder as the guides but was loaded above, and it belongs
        // to neither family.
        if (entry.path().extension() != ".json" || name == "GuideCollection") continue;
        index.ClaimAsset(bundle, name + ".json");
        const std::string family = FamilyOf(entry.path());
        // The loaders log every rule a guide breaks; the checker takes those lines as its problems.
        if (family == "menu")
            menu_[name] = lf::AssetStore::Load<UIGuideData>(bundle, name);
        else if (family == "battle")
            battle_[name] = lf::AssetStore::Load<GuideData>(bundle, name);
        else
            problems.Add(std::string(bundle) + "/" + name, "family", "is neither \"battle\" nor \"menu\"");
    }
    // Tries 5 chapters of 50 stages by name; chapter 2 stage 7 is "02_07" in
    // "ABStage/Chapter02/Stage07". Gaps are skipped, but a stage beyond these limits would not
    // have its guides checked.
    for (int c = 1; c <= 5; ++c) {
        for (int s = 1; s <= 50; ++s) {
            const std::string stageBundle =
                "ABStage/Chapter" + content::TwoDigits(c) + "/Stage" + content::TwoDigits(s);
            const std::string stageName = content::TwoDigits(c) + "_" + content::TwoDigits(s);
            if (!lf::AssetStore::Exists(stageBundle, stageName)) continue;
            if (auto config = lf::AssetStore::Load<StageConfig>(stageBundle, stageName))
                stageGuides_[stageBundle + "/" + stageName] = {config->gDataName, config->gEndDataName};
        }
    }
}

void GuideFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    const std::string bundle = GuideAssets::kBundle;
    for (const auto& [name, guide] : battle_)
        if (guide) CheckTexts(*guide, bundle + "/" + name, index, problems);
    for (const auto& [name, guide] : menu_)
        if (guide) CheckTexts(*guide, bundle + "/" + name, index, problems);
    for (const auto& [stage, names] : stageGuides_) {
        // Pairs each field name with a pointer to its value, so both names go through the same
        // test and the problem names the right field.
        for (const auto& [field, name] :
             {std::pair<const char*, const std::string*>{"gDataName", &names.first},
              {"gEndDataName", &names.second}}) {
            // A guide that is not there at all is the stages' own problem; here one that cannot run.
            if (name->empty() || !lf::AssetStore::Exists(bundle, *name)) continue;
            const auto it = battle_.find(*name);
            // Not found means the file is no battle guide, for example a menu guide; null means
            // its loader refused it. Neither can run in a stage.
            if (it == battle_.end() || !it->second)
                problems.Add(stage, field, "guide \"" + *name + "\" is not a battle guide that can run");
        }
    }
    // The menu's start rule loads these two as menu guides: GG05 after the first end guide, GG18 for the
    // first chapter pass.
    for (const char* name : {"GG05", "GG18"}) {
        // Looks in the menu map only, so a "GG05" filed as a battle guide is reported just like a
        // missing one.
        const auto start = menu_.find(name);
        if (start == menu_.end() || !start->second)
            problems.Add(bundle + "/" + name, "",
                         "a guide of the menu's start rule is missing or cannot run");
    }
}
