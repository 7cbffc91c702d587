/*
 * Tests the asset store from the outside: a test writes small files into a temporary assets
 * folder, asks the store for them by bundle and name, and compares the returned object and the log
 * lines. Typed loads turn files into shared objects, while templates come from builder functions
 * registered under the same kind of location. The store's settings, loaders and templates are
 * static, so the fixture points the store at its folder after the base set-up and removes its
 * loader before the base teardown. Timed release is driven by stepping frames.
 */
#include "engine/assets/AssetStore.h"

#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// A configuration asset as a game type would declare one.
struct TuningConfig {
    int startEnergy = 200;
    float speed = 1;
    std::vector<int> costs;
    // The values already in c serve as the fallbacks, so the defaults live in the member
    // initialisers alone: {"startEnergy": 150} gives 150 and leaves speed at 1. No loader is
    // registered for this type; Load goes through this method instead.
    static TuningConfig Read(const JsonReader& r) {
        TuningConfig c;
        c.startEnergy = r.Int("startEnergy", c.startEnergy);
        c.speed = r.Float("speed", c.speed);
        c.costs = r.List<int>("costs");
        return c;
    }
};

// A type another module would register a loader for (as audio registers its clips).
struct ClipStandIn {
    std::string file;
    size_t bytes = 0;
};

// Has neither a Read method nor a registered loader, so a load can only end in the "no loader"
// error.
struct NoLoaderType {};

// The test template carries HeroStandIn. OtherStandIn is never added to it, so asking for that
// type brings out the missing-component warning.
class HeroStandIn : public Component {};
class OtherStandIn : public Component {};

class AssetsStoreTest : public test::EngineTest {
  protected:
    // The folder's constructor has already pointed the store at itself, but it ran before the base
    // set-up. Setting the directory again afterwards makes the tests independent of what the base
    // does to the store; Engine::Reset, for one, puts the default directory back.
    void SetUp() override {
        EngineTest::SetUp();
        AssetStore::SetAssetsDir(folder.Dir());
    }
    // Also runs after tests that registered no loader, so unregistering an absent one has to work.
    // Registration is static: a loader left behind could answer in a later test.
    void TearDown() override {
        AssetStore::UnregisterLoader<ClipStandIn>();
        EngineTest::TearDown();
    }

    // As a fixture member it is built before SetUp and deleted after TearDown, so each test starts
    // with an empty GameRes.
    test::AssetsTestFolder folder;
};

TEST_F(AssetsStoreTest, ConfigurationAssetHits) {
    folder.Write("ABConfig/General/GlobalConfig.json", R"({"startEnergy": 150, "costs": [50, 100, 150]})");
    auto config = AssetStore::Load<TuningConfig>("ABConfig/General", "GlobalConfig");
    // ASSERT ends the test on a null asset, before the dereferences below.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->startEnergy, 150);
    EXPECT_FLOAT_EQ(config->speed, 1);  // missing: the type's default
    EXPECT_EQ(config->costs, (std::vector<int>{50, 100, 150}));
    // The same asset by its full location, and with a trailing slash, while it is held.
    EXPECT_EQ(AssetStore::Load<TuningConfig>("Assets/GameRes/ABConfig/General", "GlobalConfig"), config);
    // Comparing shared pointers tests identity, not equal contents: the three spellings must lead
    // to one and the same object.
    EXPECT_EQ(AssetStore::Load<TuningConfig>("ABConfig/General/", "GlobalConfig"), config);
    // The missing speed field left no log line: outside strict mode a default is filled in
    // silently.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AssetsStoreTest, MissesAreLoggedOnce) {
    folder.Write("ABConfig/General/GlobalConfig.json", "{}");
    struct Case {
        const char* bundle;
        const char* name;
    };
    // A missing name, a missing bundle and an empty bundle. The empty one still counts as a
    // location, so it gives the "no asset" warning and not the "not a location" error.
    const Case cases[] = {
        {"ABConfig/General", "Nope"}, {"ABConfig/Missing", "GlobalConfig"}, {"", "GlobalConfig"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one line belongs to this load alone.
        log.Clear();
        EXPECT_FALSE(AssetStore::Load<TuningConfig>(c.bundle, c.name));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count("no asset", LogType::Warning), 1);
    }
    EXPECT_FALSE(AssetStore::Exists("ABConfig/General", "Nope"));
    EXPECT_TRUE(AssetStore::Exists("ABConfig/General", "GlobalConfig"));
}

TEST_F(AssetsStoreTest, WrongTypesGiveNoneAndAreLogged) {
    folder.Write("ABConfig/General/GlobalConfig.json", R"({"startEnergy": 1})");
    folder.Write("ABConfig/General/Other.json", R"({"$type": "StageConfig", "startEnergy": 1})");
    folder.Write("ABLanguage/Common/KEY/KEY.txt", "a|b");
    struct Case {
        // std::function hides the asked type, so loads of different types fit in one table. True
        // means the load gave nothing.
        std::function<bool()> loadsNone;
        const char* line;
    };
    // In the second row the file's "$type" entry names another type, so the message can give both
    // names. The other files have no such entry, and their messages say only what the asset is
    // not.
    const Case cases[] = {
        {[] { return !AssetStore::Load<Sprite>("ABConfig/General", "GlobalConfig"); },
         "ABConfig/General/GlobalConfig is not a Sprite"},
        {[] { return !AssetStore::Load<TuningConfig>("ABConfig/General", "Other"); },
         "ABConfig/General/Other is a StageConfig, not a TuningConfig"},
        {[] { return !AssetStore::Load<TuningConfig>("ABLanguage/Common/KEY", "KEY"); },
         "ABLanguage/Common/KEY/KEY is not a TuningConfig"},
        {[] { return !AssetStore::LoadTemplate("ABConfig/General", "GlobalConfig"); },
         "ABConfig/General/GlobalConfig is not a template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        EXPECT_TRUE(c.loadsNone());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Count(c.line, LogType::Warning), 1);
    }
    // The same file is a fine text asset.
    EXPECT_EQ(AssetStore::Load<TextAsset>("ABConfig/General", "GlobalConfig")->text, R"({"startEnergy": 1})");
}

TEST_F(AssetsStoreTest, MalformedJsonLoadsAsNoneWithOneLogLine) {
    // The first file is cut off after a comma. The second is valid JSON but an array, and fields
    // can only be read from an object. Both are errors, while a missing asset or a wrong type is a
    // warning.
    folder.Write("ABStage/Chapter01/Stage01/01_01.json", R"({"startEnergy": 150,)");
    folder.Write("ABStage/Chapter01/Stage01/List.json", "[1, 2]");
    EXPECT_FALSE(AssetStore::Load<TuningConfig>("ABStage/Chapter01/Stage01", "01_01"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("ABStage/Chapter01/Stage01/01_01: malformed JSON", LogType::Error), 1);
    log.Clear();
    EXPECT_FALSE(AssetStore::Load<TuningConfig>("ABStage/Chapter01/Stage01", "List"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("is not a JSON object", LogType::Error), 1);
}

TEST_F(AssetsStoreTest, FieldProblemsNameTheAsset) {
    folder.Write("ABConfig/General/GlobalConfig.json", R"({"startEnergy": "lots"})");
    auto config = AssetStore::Load<TuningConfig>("ABConfig/General", "GlobalConfig");
    ASSERT_TRUE(config);
    // "lots" is not a number, so the fallback of 200 stays. A bad field costs that field, not the
    // whole asset.
    EXPECT_EQ(config->startEnergy, 200);
    EXPECT_EQ(log.Count("ABConfig/General/GlobalConfig: field 'startEnergy'", LogType::Error), 1);
    // Strict loading (the content checker) also reports missing fields.
    log.Clear();
    // Strict mode has to be on before the load, because fields are checked while the file is read.
    // The load below also needs a new file name: GlobalConfig is still held by config and would be
    // shared, not read again.
    AssetStore::SetStrict(true);
    folder.Write("ABConfig/General/Strict.json", R"({"startEnergy": 1})");
    EXPECT_TRUE(AssetStore::Load<TuningConfig>("ABConfig/General", "Strict"));
    EXPECT_EQ(log.Count("'speed' is missing"), 1);
    EXPECT_EQ(log.Count("'costs' is missing"), 1);
}

TEST_F(AssetsStoreTest, TextAssetsDropTheByteOrderMark) {
    // EF BB BF is the UTF-8 byte order mark; left in, it would become part of the first key. The
    // last escape ends before the U, which is no hex digit; a text starting with A to F would be
    // swallowed into it.
    folder.Write("ABLanguage/Common/KEY/KEY.txt", "\xEF\xBB\xBFUI_A|UI_B");
    folder.Write("ABLanguage/Common/CNS/CNS.txt", "关卡|配置");
    EXPECT_EQ(AssetStore::Load<TextAsset>("ABLanguage/Common/KEY", "KEY")->text, "UI_A|UI_B");
    auto cns = AssetStore::Load<TextAsset>("ABLanguage/Common/CNS", "CNS");
    EXPECT_EQ(cns->text, "关卡|配置");
    EXPECT_EQ(cns->name, "CNS");
}

TEST_F(AssetsStoreTest, SharedWhileHeldAndReadAgainOnceDropped) {
    folder.Write("ABConfig/General/GlobalConfig.json", R"({"startEnergy": 1})");
    auto first = AssetStore::Load<TuningConfig>("ABConfig/General", "GlobalConfig");
    first->startEnergy = 99;  // state kept on a shared asset is seen by every holder
    // The pointer from this load dies with the statement, so first is again the sole holder and
    // the reset below frees the asset.
    EXPECT_EQ(AssetStore::Load<TuningConfig>("ABConfig/General", "GlobalConfig")->startEnergy, 99);
    first.reset();
    // Nobody holds it and it was not cached: the next load reads the file again.
    folder.Write("ABConfig/General/GlobalConfig.json", R"({"startEnergy": 2})");
    EXPECT_EQ(AssetStore::Load<TuningConfig>("ABConfig/General", "GlobalConfig")->startEnergy, 2);
    // Loads without the third argument put nothing in the cache; the sharing above came from first
    // being alive.
    EXPECT_EQ(AssetStore::CachedCount(), 0);
    // Each type has its own entry: the same file as a text asset is another object.
    EXPECT_TRUE(AssetStore::Load<TextAsset>("ABConfig/General", "GlobalConfig"));
}

TEST_F(AssetsStoreTest, CachedAssetsAreReleasedOnTheRealTimeIntervalOnlyWhenUnused) {
    folder.Write("ABConfig/General/A.json", R"({"startEnergy": 1})");
    folder.Write("ABConfig/General/B.json", R"({"startEnergy": 2})");
    AssetStore::SetAutoReleaseInterval(1.0);
    // The returned pointer dies with this statement, so from here on only the cache holds A. The
    // 11 differs from the file's 1 and later tells the cached object from a fresh read.
    AssetStore::Load<TuningConfig>("ABConfig/General", "A", true)->startEnergy = 11;
    auto held = AssetStore::Load<TuningConfig>("ABConfig/General", "B", true);
    EXPECT_EQ(AssetStore::CachedCount(), 2);

    Step(45);  // 0.9 s of real time: before the sweep
    EXPECT_TRUE((AssetStore::IsCached<TuningConfig>("ABConfig/General", "A")));
    // Still the cached object, with the state put on it.
    EXPECT_EQ(AssetStore::Load<TuningConfig>("ABConfig/General", "A")->startEnergy, 11);

    Step(10);  // 1.1 s: the sweep has run; only the held asset stays
    EXPECT_FALSE((AssetStore::IsCached<TuningConfig>("ABConfig/General", "A")));
    EXPECT_TRUE((AssetStore::IsCached<TuningConfig>("ABConfig/General", "B")));
    // Loaded without caching, so A stays out of the cache and the final count depends on B alone.
    EXPECT_EQ(AssetStore::Load<TuningConfig>("ABConfig/General", "A")->startEnergy, 1);  // read anew

    held.reset();
    Step(40);  // 1.9 s: the next sweep is due at 2.0 s
    EXPECT_TRUE((AssetStore::IsCached<TuningConfig>("ABConfig/General", "B")));
    // Now at 2.2 s, past the second sweep, which finds B without a holder.
    Step(15);
    EXPECT_EQ(AssetStore::CachedCount(), 0);
}

TEST_F(AssetsStoreTest, ReleaseFollowsRealTimeAlsoWhilePaused) {
    folder.Write("ABConfig/General/A.json", "{}");
    AssetStore::SetAutoReleaseInterval(1.0);
    // At scale 0 no game time passes, so a sweep timed by game time would never come.
    SetTimeScale(0);
    AssetStore::Load<TuningConfig>("ABConfig/General", "A", true);
    Step(45);
    EXPECT_EQ(AssetStore::CachedCount(), 1);
    Step(10);
    EXPECT_EQ(AssetStore::CachedCount(), 0);
    // One long frame counts in full: real time is not capped as game time is.
    SetTimeScale(1);
    AssetStore::Load<TuningConfig>("ABConfig/General", "A", true);
    // Real time goes from 1.1 s to 1.6 s, short of the sweep at 2.0 s. The 1.5 s frame after it
    // leads to 3.1 s.
    Step(1, 0.5);
    EXPECT_EQ(AssetStore::CachedCount(), 1);
    Step(1, 1.5);
    EXPECT_EQ(AssetStore::CachedCount(), 0);
}

TEST_F(AssetsStoreTest, ManualReleaseAndTurningTheSweepOff) {
    folder.Write("ABConfig/General/A.json", "{}");
    folder.Write("ABConfig/General/B.json", "{}");
    // An interval of 0 turns the sweep off: after 30 s both entries are still cached, although
    // nobody else holds A.
    AssetStore::SetAutoReleaseInterval(0);
    AssetStore::Load<TuningConfig>("ABConfig/General", "A", true);
    auto held = AssetStore::Load<TuningConfig>("ABConfig/General", "B", true);
    StepSeconds(30);
    EXPECT_EQ(AssetStore::CachedCount(), 2);
    // The result is the number of assets let go: A goes, B stays because held still points at it.
    EXPECT_EQ(AssetStore::ReleaseUnused(), 1);
    // Unlike ReleaseUnused, this drops held assets from the cache too. B lives on through held,
    // and the store can still find it.
    AssetStore::ClearCache();
    EXPECT_EQ(AssetStore::CachedCount(), 0);
    EXPECT_EQ(AssetStore::Load<TuningConfig>("ABConfig/General", "B"), held);  // still shared while held
}

TEST_F(AssetsStoreTest, RegisteredLoadersServeTheirTypes) {
    // A null from FindFile or ReadFile is handed on as null, and the store picks the warning: "no
    // asset" when no file has that name, "is not a" when one exists with another extension, like
    // Notes.txt.
    AssetStore::RegisterLoader<ClipStandIn>([](AssetRequest& request) -> std::shared_ptr<ClipStandIn> {
        auto file = request.FindFile({".wav", ".ogg"});
        if (!file) return nullptr;
        auto bytes = request.ReadFile(*file);
        if (!bytes) return nullptr;
        return std::make_shared<ClipStandIn>(ClipStandIn{file->filename().string(), bytes->size()});
    });
    folder.Write("ABPrefab/Audio/Common/Click.ogg", "OggS....");
    folder.Write("ABPrefab/Audio/Common/Notes.txt", "not a clip");
    auto clip = AssetStore::Load<ClipStandIn>("ABPrefab/Audio/Common", "Click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->file, "Click.ogg");
    EXPECT_EQ(clip->bytes, 8u);
    EXPECT_FALSE(AssetStore::Load<ClipStandIn>("ABPrefab/Audio/Common", "Missing"));
    EXPECT_EQ(log.Count("no asset ABPrefab/Audio/Common/Missing (asked for a ClipStandIn)"), 1);
    EXPECT_FALSE(AssetStore::Load<ClipStandIn>("ABPrefab/Audio/Common", "Notes"));
    EXPECT_EQ(log.Count("Notes is not a ClipStandIn"), 1);

    AssetStore::UnregisterLoader<ClipStandIn>();
    // The clip is let go before the next load, so a live shared object cannot answer in place of
    // the removed loader.
    clip.reset();
    log.Clear();
    EXPECT_FALSE(AssetStore::Load<ClipStandIn>("ABPrefab/Audio/Common", "Click"));
    EXPECT_EQ(log.Count("no loader for ClipStandIn", LogType::Error), 1);
    EXPECT_FALSE(AssetStore::Load<NoLoaderType>("ABPrefab/Audio/Common", "Click"));
    EXPECT_EQ(log.Count("no loader for NoLoaderType", LogType::Error), 1);
}

TEST_F(AssetsStoreTest, AFailingLoaderIsLoggedAndGivesNone) {
    // The exception must not leave Load: its text ends up in a single error line and the caller
    // gets null, as with other failed loads.
    AssetStore::RegisterLoader<ClipStandIn>(
        [](AssetRequest&) -> std::shared_ptr<ClipStandIn> { throw std::runtime_error("bad header"); });
    folder.Write("ABPrefab/Audio/Common/Click.wav", "RIFF");
    EXPECT_FALSE(AssetStore::Load<ClipStandIn>("ABPrefab/Audio/Common", "Click"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("bad header", LogType::Error), 1);
}

TEST_F(AssetsStoreTest, LocationsThatLeaveTheRootAreRefused) {
    // Locations are judged by their spelling. "./ABConfig" would stay inside the root, yet it is
    // refused like the ones that climb out.
    const char* bundles[] = {"../outside", "ABConfig/../..", "ABConfig\\General", "./ABConfig"};
    for (const char* bundle : bundles) {
        SCOPED_TRACE(bundle);
        log.Clear();
        EXPECT_FALSE(AssetStore::Load<TextAsset>(bundle, "GlobalConfig"));
        EXPECT_EQ(log.Count("not a location", LogType::Error), 1);
    }
    log.Clear();
    // An empty name is refused, although an empty bundle is accepted as a location in
    // MissesAreLoggedOnce.
    EXPECT_FALSE(AssetStore::Load<TextAsset>("ABConfig/General", ""));
    EXPECT_EQ(log.Count("not a location"), 1);
}

TEST_F(AssetsStoreTest, TemplatesAreBuiltOnceAndFoundByBundleAndName) {
    int builds = 0;
    AssetStore::RegisterTemplate("ABPrefab/Hero/Girl", "HeroPrefab", [&builds] {
        ++builds;
        GameObject* hero = GameObject::CreateTemplate("HeroPrefab");
        hero->AddComponent<HeroStandIn>();
        return hero;
    });
    Ref<HeroStandIn> hero = AssetStore::LoadTemplate<HeroStandIn>("ABPrefab/Hero/Girl", "HeroPrefab");
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->GetGameObject().IsTemplate());
    Ref<GameObject> object = AssetStore::LoadTemplate("Assets/GameRes/ABPrefab/Hero/Girl", "HeroPrefab");
    // The typed load gives a component on the template, the untyped one the template object
    // itself. Both lead to one object, so the full and the short location share an entry.
    EXPECT_EQ(object.Get(), &hero->GetGameObject());
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(AssetStore::Exists("ABPrefab/Hero/Girl", "HeroPrefab"));

    // The copy takes the components along but not the template mark.
    GameObject* copy = Instantiate(object.Get());
    EXPECT_FALSE(copy->IsTemplate());
    EXPECT_TRUE(copy->GetComponent<HeroStandIn>());
    EXPECT_EQ(log.Lines().size(), 0u);

    // A template without the asked component, and a location without a template.
    EXPECT_FALSE(AssetStore::LoadTemplate<OtherStandIn>("ABPrefab/Hero/Girl", "HeroPrefab"));
    EXPECT_EQ(log.Count("the template ABPrefab/Hero/Girl/HeroPrefab has no OtherStandIn", LogType::Warning),
              1);
    EXPECT_FALSE(AssetStore::LoadTemplate("ABPrefab/Hero/Hero2", "HeroPrefab"));
    EXPECT_EQ(log.Count("no template ABPrefab/Hero/Hero2/HeroPrefab", LogType::Warning), 1);
    // A template is not a configuration asset.
    EXPECT_FALSE(AssetStore::Load<TuningConfig>("ABPrefab/Hero/Girl", "HeroPrefab"));
    EXPECT_EQ(log.Count("ABPrefab/Hero/Girl/HeroPrefab is not a TuningConfig"), 1);
}

TEST_F(AssetsStoreTest, ADestroyedTemplateIsBuiltAgainAndResetClearsBuilders) {
    int builds = 0;
    AssetStore::RegisterTemplate("ABPrefab/Effect/Common", "Boom", [&builds] {
        ++builds;
        return GameObject::CreateTemplate("Boom");
    });
    Ref<GameObject> first = AssetStore::LoadTemplate("ABPrefab/Effect/Common", "Boom");
    // With the template destroyed, the next load must run the builder again and not hand out a
    // dead object.
    DestroyImmediate(first.Get());
    Step();
    EXPECT_TRUE(AssetStore::LoadTemplate("ABPrefab/Effect/Common", "Boom"));
    EXPECT_EQ(builds, 2);

    Engine::Reset();
    // The reset has put the default directory back. It has also dropped the builder, so builds
    // stays at 2 below.
    AssetStore::SetAssetsDir(folder.Dir());
    EXPECT_FALSE(AssetStore::HasTemplate("ABPrefab/Effect/Common", "Boom"));
    EXPECT_FALSE(AssetStore::LoadTemplate("ABPrefab/Effect/Common", "Boom"));
    EXPECT_EQ(builds, 2);
}

TEST_F(AssetsStoreTest, BrokenBuildersAreLogged) {
    AssetStore::RegisterTemplate("ABPrefab/Common/General", "Null", [] { return nullptr; });
    // This builder asks for the template it is building. The inner load must log and return, since
    // running the builder again would recurse without end; the outer load still completes with an
    // object.
    AssetStore::RegisterTemplate("ABPrefab/Common/General", "Self", []() -> GameObject* {
        AssetStore::LoadTemplate("ABPrefab/Common/General", "Self");
        return GameObject::CreateTemplate("Self");
    });
    EXPECT_FALSE(AssetStore::LoadTemplate("ABPrefab/Common/General", "Null"));
    EXPECT_EQ(log.Count("gave no object", LogType::Error), 1);
    EXPECT_TRUE(AssetStore::LoadTemplate("ABPrefab/Common/General", "Self"));
    EXPECT_EQ(log.Count("asks for itself", LogType::Error), 1);
}

TEST_F(AssetsStoreTest, ResetRestoresTheDefaults) {
    AssetStore::SetAutoReleaseInterval(3);
    AssetStore::SetStrict(true);
    Engine::Reset();
    EXPECT_EQ(AssetStore::AutoReleaseInterval(), AssetStore::kDefaultAutoReleaseInterval);
    EXPECT_FALSE(AssetStore::Strict());
    EXPECT_NE(AssetStore::AssetsDir(), folder.Dir());
    EXPECT_EQ(AssetStore::AssetsDir().filename(), "assets");
    EXPECT_EQ(AssetStore::RootDir(), AssetStore::AssetsDir() / "GameRes");
    // std::filesystem counts a trailing slash when comparing paths, so this holds only if both the
    // "Assets/GameRes/" prefix and the final slash are dropped.
    EXPECT_EQ(AssetStore::BundleDir("Assets/GameRes/ABConfig/General/"),
              AssetStore::RootDir() / "ABConfig/General");
}

}  // namespace
}  // namespace lf
