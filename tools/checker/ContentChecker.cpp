/*
 * Runs the asset families over a content folder in two passes, all loads and then all checks, and
 * collects what they report together with what the loaders log. A shared index carries the loaded
 * assets and the claimed files from the first pass to the second, and a final walk over the folder
 * reports files nobody claimed. The art name list reuses the load pass alone. Both entry points
 * reset the global engine before and after their work, so they must not run while something else
 * depends on it.
 */
#include "tools/checker/ContentChecker.h"
#include "tools/checker/ArtNames.h"

#include <system_error>

#include "battle/board/BattleTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "tools/checker/ArtFamily.h"
#include "tools/checker/AttributionFamily.h"
#include "tools/checker/BattlePassFamily.h"
#include "tools/checker/DailyFamily.h"
#include "tools/checker/EnemyFamily.h"
#include "tools/checker/FarmFamily.h"
#include "tools/checker/FortuneSignInFamily.h"
#include "tools/checker/GuideFamily.h"
#include "tools/checker/HeroFamily.h"
#include "tools/checker/MapFamily.h"
#include "tools/checker/PropFamily.h"
#include "tools/checker/RewardFamily.h"
#include "tools/checker/SoundFamily.h"
#include "tools/checker/StageFamily.h"
#include "tools/checker/TalentFamily.h"
#include "tools/checker/TextFamily.h"
#include "tools/checker/TowerFamily.h"
#include "tools/checker/TuningFamily.h"

// Each call builds new, empty families, so nothing loaded in one run carries over to the next. The
// order here is also the order in which problems come out.
std::vector<std::unique_ptr<ContentFamily>> ContentChecker::Families() {
    std::vector<std::unique_ptr<ContentFamily>> families;
    // Texts and the tuning asset first: the others look their keys and lists up.
    families.push_back(std::make_unique<TextFamily>());
    families.push_back(std::make_unique<TuningFamily>());
    families.push_back(std::make_unique<SoundFamily>());
    families.push_back(std::make_unique<ArtFamily>());
    families.push_back(std::make_unique<TowerFamily>());
    families.push_back(std::make_unique<EnemyFamily>());
    families.push_back(std::make_unique<HeroFamily>());
    families.push_back(std::make_unique<PropFamily>());
    families.push_back(std::make_unique<StageFamily>());
    families.push_back(std::make_unique<TalentFamily>());
    families.push_back(std::make_unique<RewardFamily>());
    families.push_back(std::make_unique<AttributionFamily>());
    families.push_back(std::make_unique<DailyFamily>());
    families.push_back(std::make_unique<FarmFamily>());
    families.push_back(std::make_unique<MapFamily>());
    families.push_back(std::make_unique<FortuneSignInFamily>());
    families.push_back(std::make_unique<BattlePassFamily>());
    families.push_back(std::make_unique<GuideFamily>());
    return families;
}

namespace {

// A clean engine reading the content of `assetsDir` with every loader and template the families use.
void PrepareEngine(const std::filesystem::path& assetsDir, bool strict) {
    // The reset comes first, so that the folder, the strictness and the registrations below are
    // set on the fresh engine.
    lf::Engine::Reset();
    lf::AssetStore::SetAssetsDir(assetsDir);
    lf::AssetStore::SetStrict(strict);
    lf::SkeletonDataLoader::Register();
    lf::AudioClipLoader::Register();
    BattleTemplates::RegisterAll();
}

}  // namespace

std::vector<std::string> ContentChecker::Run(const std::filesystem::path& assetsDir, Checked* checked) {
    Checked seen;
    PrepareEngine(assetsDir, true);

    ContentIndex index;
    // Read after PrepareEngine, which has just set the folder this root is derived from.
    index.root = lf::AssetStore::RootDir();
    ContentProblems problems;
    // The listener turns loader warnings and errors into problem lines. It holds references to the
    // local index and problems, so it has to be removed before this method returns.
    const int listener =
        lf::Debug::AddListener([&](lf::LogType type, std::string_view message, std::string_view) {
            // While a lookup has set quiet, a miss is an answer and not a problem. Plain log
            // messages are dropped at all times.
            if (index.quiet || type == lf::LogType::Log) return;
            std::string line(message);
            // 12 is the length of "AssetStore: ", so the line begins with what follows the prefix.
            if (line.rfind("AssetStore: ", 0) == 0) line.erase(0, 12);
            problems.AddLine(line);
        });

    std::error_code ec;
    // The overload with an error code returns false for a missing folder instead of throwing, so
    // that case becomes an ordinary problem line.
    if (!std::filesystem::is_directory(index.root, ec)) {
        problems.AddLine(index.root.string() + ": there is no content folder");
    } else {
        auto families = Families();
        seen.families = static_cast<int>(families.size());
        // Every load is finished before the first check, because a check may look up assets that a
        // later family loads.
        for (auto& family : families)
            family->Load(index, problems);
        for (auto& family : families)
            family->Check(index, problems);
        // Every file is some family's: a file none loads is content the checker cannot vouch for. A README
        // and the pictures it shows ("README-chart.png") are the folder's notes, not content.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(index.root, ec)) {
            if (!entry.is_regular_file(ec) || entry.path().filename().string().rfind("README", 0) == 0)
                continue;
            ++seen.files;
            // Claims are written relative to the root with forward slashes; generic_string gives
            // the same form on every platform, without which the comparison would fail on Windows.
            const std::string relative =
                std::filesystem::relative(entry.path(), index.root, ec).generic_string();
            if (!index.Claimed(relative)) problems.Add(relative, "", "no asset family loads this file");
        }
    }
    lf::Debug::RemoveListener(listener);
    lf::AssetStore::SetStrict(false);
    lf::Engine::Reset();
    // When the folder is missing, both counts are still 0 here.
    if (checked) *checked = seen;
    return problems.Lines();
}

std::vector<std::string> ContentChecker::ArtNameList(const std::filesystem::path& assetsDir) {
    // Not strict and with no listener: this call wants names, so load problems go into a local
    // list that is dropped.
    PrepareEngine(assetsDir, false);
    ContentIndex index;
    index.root = lf::AssetStore::RootDir();
    index.quiet = true;
    ContentProblems problems;
    // The families are destroyed when this loop ends, so Expand can use only what they put into
    // the index.
    for (auto& family : Families())
        family->Load(index, problems);
    std::vector<std::string> names;
    // The names are expanded before the engine is reset, while its loaders and folder are still
    // set.
    for (const ArtNames::Resolved& n : ArtNames::Expand(index))
        names.push_back(n.bundle + "/" + n.name);
    lf::Engine::Reset();
    return names;
}
