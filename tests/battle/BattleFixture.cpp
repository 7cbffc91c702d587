/*
 * Builds a complete small battle on disk and starts it, so that a test controls all of its
 * content. SetUp fills two JSON documents in memory, the stage and the tuning; a test edits them,
 * and Load writes them into the temporary assets folder before it loads the scene. RecordSteps
 * then needs the controller that Load returned, and has to run before the Step that performs the
 * set-up, or the set-up's calls go unrecorded. What the battle does afterwards is read from calls,
 * shownHp, hurt and result.
 */
#include "tests/battle/BattleFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "battle/results/NormalBattleResult.h"
#include "battle/stage/BattleScene.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "units/hero/Hero.h"

namespace lf::test {

namespace {

// Falls back to the working directory when the variable is unset, so the tests then have to be
// started from the source root.
std::filesystem::path Source() {
    const char* dir = std::getenv("LANTERNFIELD_SOURCE_DIR");
    return dir ? dir : ".";
}

// A missing file gives an empty stream, on which parse throws; a wrong source folder therefore
// shows up in SetUp already.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// Replaces an existing file. The stream is a temporary, so the text is flushed and closed when the
// statement ends and can be read straight away.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A declared sprite without art: drawn as a shape.
void Declare(const std::filesystem::path& bundle, const std::string& name, int w = 100, int h = 100) {
    // The size is in pixels at 100 to the unit: the default picture covers one unit square, and
    // 800 x 1100 covers 8 x 11 units, the map's columns and rows.
    WriteText(bundle / (name + ".sprite.json"),
              "{\"size\": [" + std::to_string(w) + ", " + std::to_string(h) + "], \"pixelsPerUnit\": 100}");
}

nlohmann::json Cell(const FixtureCell& c) {
    return {{"main", c.main},       {"sub", c.sub},         {"MapThree", c.three},
            {"MapFour", c.four},    {"MapFive", c.five},    {"towerPoolIndex", c.pool},
            {"towerID", c.towerID}, {"towerLv", c.towerLv}, {"hasTowerAward", false}};
}

}  // namespace

void BattleFixture::SetUp() {
    EngineTest::SetUp();
    lf::AssetStore::SetAssetsDir(assets.Path());
    lf::Screen::SetSize(540, 960);
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterGameScenes();
    // These two numbers have to match the path Chapter01/Stage01/01_01.json that WriteContent
    // gives the stage.
    Global::currChapter = 1;
    Global::currStage = 1;
    // Read by path from the source tree, because the assets folder set above is still empty.
    tuning = ReadJson(Source() / "assets/GameRes/ABConfig/General/GlobalConfig.json");
    // The stage, whole: nothing of it comes from the game's own stage assets.
    stage = nlohmann::json::parse(R"({
      "HiddenFighting": 0, "gDataName": "", "gEndDataName": "", "towerShow": "", "InitEnergy": 200,
      "clearStageGold": 100, "bprFirstPass": {"resourceType": 1, "addValue": 10},
      "randomRewardList": [{"RandomType": "1", "MinValue": 50, "MaxValue": 100, "Weight": 100}],
      "useGuideReward": false, "guideRewardTypeList": [], "guideRewardIDList": [], "guideRewardCountList": [],
      "barrierHp": 1.0, "enemyHp": 1.0, "barrierHpChallenge": 1.5, "enemyHpChallenge": 1.5,
      "pathList": [{"PointArray": [[-3, 4, 0, 0], [-3, -5, 0, 0]]}], "progressBarOffest": [0, 0],
      "mapConfig": {"inited": false, "poolIndexList": [], "poolCountList": []},
      "colorBG": {"r": 0.18, "g": 0.3, "b": 0.2, "a": 1}, "towerIDList": ["T201", "T101", "T301"],
      "towerPoolCountList": [],
      "eConfigList": [{"StageIndex": 1, "RoundIndex": 1, "beginTime": 0, "finalTime": 24, "ECData": [
        {"InstanceId": "w1", "KindId": "E101", "Time": 0, "Escape": 1, "gourpCount": 5, "gourpInterval": 1.2,
         "deriveInstanceID": "", "skinID": "1", "isBoss": false, "usePathIndex": 1, "hp": 60, "moveSpeed": 1.0,
         "goldGet": 2, "expGet": 1, "energyGet": 10, "skl1ID": "", "skl1Lv": 0, "skl2ID": "", "skl2Lv": 0,
         "scale": 1}]}],
      "deriveConfig": {"StageIndex": 1, "RoundIndex": 0, "beginTime": 0, "finalTime": 0, "ECData": []},
      "ABRequireList": [], "ThemeABName": "ABMap/Theme01"
    })");
    nlohmann::json& map = stage["mapConfig"];
    // Row keys count from 1 while the columns are array indices from 0, hence the y + 1 in
    // SetCell.
    for (int row = 1; row <= 11; ++row) {
        nlohmann::json cells = nlohmann::json::array();
        for (int x = 0; x < 8; ++x)
            cells.push_back(Cell({}));
        map["Row" + std::to_string(row)] = cells;
    }
    // Lands in Row11 at index 3. A test that wants the hero elsewhere has to blank this cell as
    // well as set the new one.
    SetCell(3, 10, {5, 2});
    SetWaves(1);
    // A hero without a body: the battle needs its object and component.
    if (!lf::AssetStore::HasTemplate("ABPrefab/Hero/Girl", "HeroPrefab"))
        lf::AssetStore::RegisterTemplate("ABPrefab/Hero/Girl", "HeroPrefab", [] {
            lf::GameObject* hero = lf::GameObject::CreateTemplate("HeroPrefab");
            hero->AddComponent<Hero>();
            return hero;
        });
}

void BattleFixture::SetCell(int x, int y, FixtureCell cell) {
    // Keep x within 0 to 7 and y within 0 to 10: indexing JSON past its end adds elements or keys
    // instead of failing.
    stage["mapConfig"]["Row" + std::to_string(y + 1)][static_cast<size_t>(x)] = Cell(cell);
}

void BattleFixture::SetWaves(int waves) {
    // Copied before the list is emptied. Edits made to the first wave before this call reach every
    // copy, and after SetWaves(0) no pattern is left for a later call.
    nlohmann::json wave = stage["eConfigList"][0];
    stage["eConfigList"] = nlohmann::json::array();
    for (int i = 0; i < waves; ++i) {
        // Only the round number differs: SetWaves(3) gives rounds 1, 2 and 3 with the same enemy,
        // id and times.
        wave["RoundIndex"] = i + 1;
        stage["eConfigList"].push_back(wave);
    }
}

// Tuning and stage are rewritten on each call, so edits between two battles take effect; the
// window registry and the pictures are written only while absent.
void BattleFixture::WriteContent() {
    const std::filesystem::path root = assets.Path() / "GameRes";
    WriteText(root / "ABConfig/General/GlobalConfig.json", tuning.dump(2));
    // Comes after the tuning is written, since that creates the folder and copy_file does not.
    if (!std::filesystem::exists(root / "ABConfig/General/UIConfig.json"))
        std::filesystem::copy_file(Source() / "assets/GameRes/ABConfig/General/UIConfig.json",
                                   root / "ABConfig/General/UIConfig.json",
                                   std::filesystem::copy_options::overwrite_existing);
    WriteText(root / "ABStage/Chapter01/Stage01/01_01.json", stage.dump(2));
    // Lets go of a config set by an earlier battle, as its file has just been rewritten.
    Global::SetGlobalConfig(nullptr);
    const std::string theme = stage.value("ThemeABName", std::string());
    if (!theme.empty() && theme.find('/') != std::string::npos && !std::filesystem::exists(root / theme)) {
        const std::filesystem::path bundle = root / theme;
        // "ABMap/Theme01" gives the atlas name "Theme01". A theme without a slash gets no
        // pictures.
        const std::string atlas = theme.substr(theme.find('/') + 1);
        Declare(bundle, "BG", 800, 1100);
        for (const char* entry : {"Entry", "Entry2", "EntryDown", "EntryHor", "EntryUp"})
            Declare(bundle, entry);
        WriteText(bundle / (atlas + ".atlas.json"), R"({"names": ["TPIn", "TPOut", "Stack"]})");
    }
    // The tile folder doubles as the marker for the whole block below, so a test that creates it
    // beforehand gets none of these pictures.
    if (std::filesystem::exists(root / "ABAtlas/Tiles")) return;
    // The pictures every battle reads, written once.
    Declare(root / "ABStage/Road01/Stage01", "Road", 800, 1100);
    Declare(root / "ABAtlas/Tiles", "line");
    for (int chapter = 0; chapter <= 5; ++chapter) {
        const std::string digits = (chapter < 10 ? "0" : "") + std::to_string(chapter);
        for (int shape = 1; shape <= 4; ++shape)
            for (int variant = 1; variant <= 3; ++variant) {
                // Chapter 1, shape 2, variant 2 becomes "Obs_2_0102" in ABMap/Chapter01.
                const std::string name =
                    "Obs_" + std::to_string(shape) + "_" + digits + "0" + std::to_string(variant);
                Declare(root / ("ABMap/Chapter" + digits), name);
            }
    }
    Declare(root / "ABMap/Chapter00", "Obs_1_0001");
}

// Content goes first because the scene reads it while loading. A null return means the scene did
// not load, so check it before calling RecordSteps.
StageManager* BattleFixture::Load(const char* scene) {
    WriteContent();
    if (!lf::SceneManager::LoadSceneImmediate(scene)) return nullptr;
    return StageManager::Instance();
}

void BattleFixture::RecordSteps(StageManager& s, int hpMax) {
    StageSteps& st = s.steps;
    // Makes a recorder that accepts and ignores whatever arguments its step passes. It returns
    // nothing, so steps that must answer, or whose arguments matter, have their own lambdas below.
    auto note = [this](const char* name) { return [this, name](auto&&...) { calls.emplace_back(name); }; };
    st.LoginAndStageCheck.Register(note("LoginAndStageCheck"));
    st.PointStageStart.Register(note("PointStageStart"));
    st.UIManagerInit.Register(note("UIManager.Init"));
    st.UpdateEnergyText.Register(note("UpdateEnergyText"));
    st.UpdateWaveText.Register(note("UpdateWaveText"));
    st.StageFirstPause.Register(note("StageFirstPause"));
    st.FlagEnemyBegin.Register(note("FlagEnemyBegin"));
    st.UIOperationInit.Register(note("UIOperation.Init"));
    st.InputSetRunning.Register([this](bool on) { calls.emplace_back(on ? "Input on" : "Input off"); });
    st.InputSetStop.Register(note("Input stop"));
    st.TowerManagerInit.Register(note("TowerManager.Init"));
    st.TowerManagerInitTowerList.Register(note("TowerManager.InitTowerList"));
    // Seats registered in a row leave a single entry, so an expected call list does not depend on
    // how many seats the map has.
    st.TowerManagerRegisterSeat.Register([this](lf::Vector3Int, bool add) {
        if (calls.empty() || calls.back() != "RegisterSeat")
            calls.emplace_back(add ? "RegisterSeat" : "UnRegisterSeat");
    });
    st.TowerManagerBuildTower.Register([this](const std::string& id, lf::Vector3Int, int lv) {
        calls.push_back("Build " + id + " " + std::to_string(lv));
    });
    st.EnemyManagerInit.Register(note("EnemyManager.Init"));
    st.EnemyManagerStartRound.Register(note("EnemyManager.StartRound"));
    st.HeroInit.Register(note("Hero.Init"));
    st.HeroUpdateHP.Register([this](int hp, int, int) {
        shownHp = hp;
        calls.emplace_back("Hero.UpdateHP");
    });
    // Keeps the latest damage only, without summing, and adds nothing to calls.
    st.HeroTakeDamage.Register([this](int damage) { hurt = damage; });
    // Captured by value, since the step is asked after RecordSteps has returned.
    st.HeroHPMax.Register([hpMax] { return hpMax; });
    st.ItemSkillInit.Register(
        [this](bool onlyThird) { calls.emplace_back(onlyThird ? "KeepItemSkill3" : "ItemSkillInit"); });
    st.TowerSimpleDes.Register([](const std::string& id) { return id; });
    st.OpenBarrierAllClear.Register(note("OpenBarrierAllClear"));
    st.VictoryWindow.Register([this](std::shared_ptr<NormalBattleResult> r) {
        calls.emplace_back("VictoryWindow");
        // Sharing ownership keeps the record readable after the window's caller has released it.
        result = std::move(r);
        return true;
    });
    st.DefeatWindow.Register([this](std::shared_ptr<NormalBattleResult> r) {
        calls.emplace_back("DefeatWindow");
        result = std::move(r);
        return true;
    });
    st.ReviveOffer.Register(note("ReviveOffer"));
    st.FarmRecaclute.Register(note("FarmRecaclute"));
    st.BossArrivedGo.Register([this](bool show) { calls.emplace_back(show ? "Boss shown" : "Boss hidden"); });
    st.GuideControlStarRound.Register([](const std::string&) { return false; });
    st.CreateGuide.Register(note("CreateGuide"));
    st.StartGuide.Register(note("StartGuide"));
}

}  // namespace lf::test
