#include "app/sim/BattleRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <set>
#include <system_error>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/board/BattleTemplates.h"
#include "battle/hud/UIAutoBuild.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageAutoTower.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/FrameRenderer.h"
#include "features/FeaturesHooks.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/MonetisationHooks.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "screens/ScreensHooks.h"
#include "tools/generator/ProgressModel.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/hero/Hero.h"

namespace {

using Clock = std::chrono::steady_clock;

// The key of the runner's time-scale request: no engine object has it (instance ids are positive).
constexpr int kSpeedKey = -4511;
// After the end is settled its routine runs on (the defeat's second of real time, the victory's 1.5 s of
// game time) until it has saved the result; should it never do, the battle is over after this much real
// time.
constexpr double kEndSeconds = 3.0;

std::string JsonText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Exact(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string Fixed(double v, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, v);
    return text;
}

}  // namespace

struct BattleRunner::Live {
    Clock::time_point wallStart;
    double gameStart = 0;       // game clock when the scene's controller woke
    bool speedSet = false;      // the runner's speed request is filed
    bool roundStarted = false;  // the first round was asked for
    int framesSinceReady = -1;  // frames since the set-up let go of the loading bar
    double readyAtGame = -1;    // game time from which the rounds may start (after a closed window)
    double settledAtReal = -1;  // real time when the end was settled
    // How the end was settled, kept from that frame: the controller may be gone by the time the result is
    // read (a window's answer loads another scene), and a win stays a win.
    StageManager::BattleEnd settledEnd = StageManager::BattleEnd::None;
    double endGameSeconds = 0;
    int waves = 0;
    // The stage's configuration and plan as this battle changed them (a new player's towers, half the
    // plan): held, so that the battle's own loads get these same objects.
    std::shared_ptr<StageConfig> config;
    std::shared_ptr<StageAutoTower> plan;
    // The scene's projectile holder, found once it is there (each frame counts its flying children).
    lf::Ref<lf::GameObject> bullets;
    Result result;
};

bool BattleRunner::Result::AsTheRuleSays() const {
    return plan == "none" ? result == "defeat" : result == "win";
}

bool BattleRunner::Result::FromJson(const std::string& line, Result& r) {
    lf::Json j = lf::Json::parse(line, nullptr, false);
    if (!j.is_object()) return false;
    auto text = [&](const char* key) {
        return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
    };
    auto number = [&](const char* key) {
        return j.contains(key) && j[key].is_number() ? j[key].get<double>() : 0.0;
    };
    r.stage = text("stage");
    r.plan = text("plan");
    r.progress = text("progress");
    r.result = text("result");
    r.error = text("error");
    r.stars = static_cast<int>(number("stars"));
    r.hp = static_cast<int>(number("hp"));
    r.heroLevel = static_cast<int>(number("hero_level"));
    r.rounds = static_cast<int>(number("rounds"));
    r.gameSeconds = number("game_seconds");
    r.wallSeconds = number("wall_seconds");
    r.peakEnemies = static_cast<int>(number("peak_enemies"));
    r.peakTowers = static_cast<int>(number("peak_towers"));
    r.peakProjectiles = static_cast<int>(number("peak_projectiles"));
    return true;
}

std::vector<std::pair<int, int>> BattleRunner::HalfPlan(StageAutoTower& plan) {
    std::vector<std::pair<int, int>> out;
    std::size_t k = 0;
    for (auto [pos, towers] : {std::pair{&plan.pos_1, &plan.tower_1}, std::pair{&plan.pos_2, &plan.tower_2},
                               std::pair{&plan.pos_3, &plan.tower_3}}) {
        std::vector<lf::Vector3Int> keptPos;
        std::vector<std::string> keptTowers;
        for (std::size_t i = 0; i < pos->size(); ++i, ++k) {
            if (k % 2 == 1) {
                out.emplace_back((*pos)[i].x, (*pos)[i].y);
                continue;
            }
            keptPos.push_back((*pos)[i]);
            keptTowers.push_back(i < towers->size() ? (*towers)[i] : std::string());
        }
        *pos = std::move(keptPos);
        *towers = std::move(keptTowers);
    }
    return out;
}

std::string BattleRunner::StartingTower(const std::string& tower, const std::vector<std::string>& starting) {
    if (starting.empty()) return tower;
    for (const std::string& id : starting)
        if (id.size() >= 2 && tower.size() >= 2 && id[1] == tower[1]) return id;
    return starting.front();
}

std::string BattleRunner::Result::Json(bool exact) const {
    std::string j = "{\"stage\":" + JsonText(stage) + ",\"plan\":" + JsonText(plan) +
                    ",\"progress\":" + JsonText(progress) + ",\"hero_level\":" + std::to_string(heroLevel) +
                    ",\"result\":" + JsonText(result) + ",\"stars\":" + std::to_string(stars) +
                    ",\"hp\":" + std::to_string(hp) + ",\"rounds\":" + std::to_string(rounds) +
                    ",\"game_seconds\":" + (exact ? Exact(gameSeconds) : Fixed(gameSeconds, 2)) +
                    ",\"wall_seconds\":" + (exact ? Exact(wallSeconds) : Fixed(wallSeconds, 3)) +
                    ",\"peak_enemies\":" + std::to_string(peakEnemies) +
                    ",\"peak_towers\":" + std::to_string(peakTowers) +
                    ",\"peak_projectiles\":" + std::to_string(peakProjectiles);
    if (!error.empty()) j += ",\"error\":" + JsonText(error);
    return j + "}";
}

std::string BattleRunner::Result::Text() const {
    std::string t = stage + " " + plan + ": " + result + ", " + std::to_string(stars) + " stars, hp " +
                    std::to_string(hp) + ", round " + std::to_string(rounds) + ", " + Fixed(gameSeconds, 1) +
                    " s of game in " + Fixed(wallSeconds, 3) + " s; at most " + std::to_string(peakEnemies) +
                    " enemies, " + std::to_string(peakTowers) + " towers, " +
                    std::to_string(peakProjectiles) + " projectiles";
    if (!error.empty()) t += " (" + error + ")";
    return t;
}

BattleRunner::BattleRunner(std::filesystem::path assetsDir, std::filesystem::path dataDir)
    : assetsDir_(std::move(assetsDir)), dataDir_(std::move(dataDir)) {
    // The layers above the core answer its hooks, lowest first; these registrations outlive resets.
    GameHooks::ClearAll();
    lanternfield::RegisterBattleHooks();
    lanternfield::RegisterMonetisationHooks();
    lanternfield::RegisterScreensHooks();
    lanternfield::RegisterFeaturesHooks();
}

BattleRunner::~BattleRunner() {
    if (live_) End();
}

BattleRunner::Result BattleRunner::Run(const Battle& battle) {
    std::string error;
    if (!Begin(battle, error)) {
        Result r = End();
        r.result = "error";
        r.error = error;
        return r;
    }
    while (!Finished())
        Frame();
    return End();
}

bool BattleRunner::Begin(const Battle& battle, std::string& error) {
    if (live_) End();
    battle_ = battle;
    live_ = std::make_unique<Live>();
    Live& live = *live_;
    live.wallStart = Clock::now();
    live.result.stage = std::to_string(battle.chapter) + "-" + std::to_string(battle.stage);
    live.result.plan = !battle.plan ? "none" : battle.halfPlan ? "half" : "auto";
    live.result.progress = battle.expectedProgress ? "expected" : "none";
    live.result.result = "error";

    // A clean engine with the game's content, scenes and templates, as the program starts one.
    lf::Engine::Reset();
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    std::filesystem::remove(dataDir_ / "Data", ec);
    lf::Application::SetPersistentDataPath(dataDir_.string());
    lf::Application::SetVersion(Global::kAppVersion);
    lf::Application::SetTargetFrameRate(45);
    lf::AssetStore::SetAssetsDir(assetsDir_);
    lf::Random::InitState(battle.seed);
    lf::Screen::SetSize(540, 960);
    // Nothing is drawn: without a backend the frame's draw phase does no work.
    lf::FrameRenderer::SetBackend(nullptr);
    lanternfield::RegisterBattleScenes();
    lanternfield::RegisterGameScenes();
    BattleTemplates::RegisterAll();
    const GlobalConfig* global = Global::GetGlobalConfig();
    // Without a speed asked, the game's own super speed.
    if (battle_.speed <= 0) battle_.speed = global && global->SuperSpeed > 0 ? global->SuperSpeed : 3;

    // A new player's profile with the hero asked: the starting hero as it comes, another unlocked with its
    // starting state and all four skills at level 1 at least; the level asked when it is above that.
    SaveData::Load();
    SaveData::SeedNewPlayer();
    // Every guide reads as done: the runner's battles are played by their plans, never held by a guide.
    SaveData::SaveGuideInfo("GuidePass1.7");
    if (battle.hero != HeroClass::Girl) {
        Hero::UnlockNewHero(battle.hero, false);
        const std::string digit = std::to_string(static_cast<int>(battle.hero));
        for (int k = 1; k <= 4; ++k) {
            const std::string id = "HS" + digit + "00" + std::to_string(k);
            if (SaveData::GetHeroSkillLevel(battle.hero, id) < 1)
                SaveData::SaveHeroSkillLevel(battle.hero, id, 1);
        }
    }
    // The progress the player has at this stage: the expected hero level, star, towers and talents.
    const ExpectedProgress::Stage* expected = nullptr;
    if (battle.expectedProgress) {
        if (!expectedTable_)
            expectedTable_ = lf::AssetStore::Load<ExpectedProgress>(ExpectedProgress::kBundle,
                                                                    ExpectedProgress::kAssetName);
        expected = expectedTable_ ? expectedTable_->Find(battle.chapter, battle.stage) : nullptr;
        if (!expected) {
            error = "no expected progress for the stage " + live.result.stage + " (ABStage/ExpectedProgress)";
            return false;
        }
        if (expected->heroLevel > SaveData::GetHeroLevel(battle.hero))
            SaveData::SaveHeroLevel(battle.hero, expected->heroLevel, true);
        if (expected->heroStar > SaveData::GetHeroStar(battle.hero))
            SaveData::SaveHeroStar(battle.hero, expected->heroStar);
        for (const std::string& tower : expected->towers)
            SaveData::SaveTowerUnlock(tower);
        for (const ExpectedProgress::Talent& t : expected->talents)
            SaveData::SaveTalentWallLevel(t.id, t.level, false);
    }
    if (battle.heroLevel > SaveData::GetHeroLevel(battle.hero))
        SaveData::SaveHeroLevel(battle.hero, battle.heroLevel, true);
    // The skills the hero's level has unlocked, at level 1.
    if (global) {
        const std::string digit = std::to_string(static_cast<int>(battle.hero));
        for (std::size_t k = 0; k < global->SkillUnlockHeroLevelNeedList.size() && k < 4; ++k) {
            const std::string id = "HS" + digit + "00" + std::to_string(k + 1);
            if (SaveData::GetHeroLevel(battle.hero) >= global->SkillUnlockHeroLevelNeedList[k] &&
                SaveData::GetHeroSkillLevel(battle.hero, id) < 1)
                SaveData::SaveHeroSkillLevel(battle.hero, id, 1);
        }
    }
    Hero::currHero = battle.hero;
    live.result.heroLevel = SaveData::GetHeroLevel(battle.hero);

    // The stage chosen and its scene loaded, as the pre-battle window's fight button does; a climb floor
    // or a daily index on the map the game draws for it from the pools the furthest stage opens.
    std::string scene = "NormalStage";
    int chapter = battle.chapter, stageIndex = battle.stage;
    const bool ladder = battle.mode == Mode::Climb || battle.mode == Mode::Daily;
    if (battle.mode == Mode::Challenge) {
        Global::SetIsChallenge(true);
        scene = "ChallengeStage";
    } else if (ladder) {
        SaveData::SaveStageStage(battle.chapter, battle.stage, 3, false, false);
        int map = -1;
        if (battle.mode == Mode::Climb) {
            SaveData::SaveClimbStage(battle.level);
            map = Global::GetClimbMap(SaveData::maxChapter, SaveData::maxStage);
            SaveData::SaveClimbMap(map);
            scene = "ClimbStage";
        } else {
            map = Global::GetDailyMap(SaveData::maxChapter, SaveData::maxStage,
                                      battle.level == Global::maxDailyStageIndex);
            SaveData::SaveDailyStatus(battle.level, map);
            scene = "DailyStage";
        }
        const std::string name =
            (battle.mode == Mode::Climb ? "climb " : "daily ") + std::to_string(battle.level);
        if (map <= 0) {
            live.result.stage = name;
            error = "no map of the pool is open at the furthest stage " + std::to_string(battle.chapter) +
                    "-" + std::to_string(battle.stage);
            return false;
        }
        Global::MapValueToStage(map, chapter, stageIndex);
        live.result.stage = name + " (map " + std::to_string(map) + " = " + std::to_string(chapter) + "-" +
                            std::to_string(stageIndex) + ")";
    }
    // The stage's configuration and plan, changed for this battle before the scene reads them.
    const std::string bundle = "ABStage/Chapter" + TwoDigits(chapter) + "/Stage" + TwoDigits(stageIndex);
    live.config = lf::AssetStore::Load<StageConfig>(bundle, TwoDigits(chapter) + "_" + TwoDigits(stageIndex));
    live.plan = lf::AssetStore::Load<StageAutoTower>(bundle, "AutoPlant");
    if (!battle.expectedProgress && live.config && global) {
        // A new player's towers: those the unlock table gives before the first stage.
        std::vector<std::string> starting;
        const std::size_t n =
            std::min({global->towerUnlockDictKey.size(), global->towerUnlockChapterDictValue.size(),
                      global->towerUnlockStageDictValue.size()});
        for (std::size_t i = 0; i < n; ++i)
            if (global->towerUnlockChapterDictValue[i] < 1 ||
                (global->towerUnlockChapterDictValue[i] == 1 && global->towerUnlockStageDictValue[i] <= 0))
                starting.push_back(global->towerUnlockDictKey[i]);
        std::vector<std::string> towers;
        for (const std::string& id : live.config->towerIDList) {
            const std::string mapped = StartingTower(id, starting);
            if (std::find(towers.begin(), towers.end(), mapped) == towers.end()) towers.push_back(mapped);
        }
        live.config->towerIDList = towers;
        if (live.plan)
            for (std::vector<std::string>* group :
                 {&live.plan->tower_1, &live.plan->tower_2, &live.plan->tower_3})
                for (std::string& id : *group)
                    id = StartingTower(id, starting);
    }
    if (battle.plan && battle.halfPlan && live.plan) HalfPlan(*live.plan);
    SceneMgr::LoadScene(scene, chapter, stageIndex, false, ladder);
    if (Global::currChapter != chapter || Global::currStage != stageIndex) {
        error = "the stage " + live.result.stage + " has no configuration";
        return false;
    }
    for (int frame = 0; frame < 10 && !StageManager::Instance(); ++frame)
        lf::Engine::Step(kFrameSeconds);
    StageManager* stage = StageManager::Instance();
    if (!stage || !stage->currConfig) {
        error = "the scene " + scene + " did not set up the stage " + live.result.stage;
        return false;
    }
    live.gameStart = lf::Time::TimeAsDouble();
    live.waves = static_cast<int>(stage->currConfig->eConfigList.size());
    return true;
}

void BattleRunner::Frame() {
    if (!live_) return;
    Live& live = *live_;
    StageManager* stage = StageManager::Instance();
    if (stage && stage->SettledEnd() == StageManager::BattleEnd::None) {
        // The battle's controller clears every speed request as it wakes: the runner's goes in after.
        if (!live.speedSet) {
            TimeScaler::SetTimeScale(kSpeedKey, battle_.speed, false);
            live.speedSet = true;
        }
        // A window the set-up opened (the tower introduction) is closed at once, as a player would; the
        // set-up then waits a second of game time before it lets the rounds start.
        if (FUIManager* windows = FUIManager::Instance(); windows && !windows->inUseUI.empty()) {
            const auto& top = windows->inUseUI.back();
            if (top && top->uiScript) top->uiScript->OnClose();
            live.readyAtGame = lf::Time::TimeAsDouble() + 1.0;
        }
        if (!SceneMgr::isLoading && live.framesSinceReady < 0) live.framesSinceReady = 0;
        const bool ready = live.framesSinceReady >= 1 && lf::Time::TimeAsDouble() >= live.readyAtGame;
        if (ready && battle_.plan)
            if (UIAutoBuild* button = UIAutoBuild::Instance();
                button && !button->inBuild && button->CheckOperation())
                button->StartPlan();
        if (ready && !live.roundStarted && stage->inFirst) {
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::RoundStart, {});
            live.roundStarted = true;
        }
    }
    lf::Engine::Step(kFrameSeconds);
    if (live.framesSinceReady >= 0) ++live.framesSinceReady;
    Sample();
    stage = StageManager::Instance();
    if (stage && stage->SettledEnd() != StageManager::BattleEnd::None && live.settledAtReal < 0) {
        live.settledAtReal = lf::Time::UnscaledTimeAsDouble();
        live.settledEnd = stage->SettledEnd();
        live.endGameSeconds = lf::Time::TimeAsDouble() - live.gameStart;
        live.result.hp = stage->GetHp();
        live.result.rounds = std::min(stage->round, live.waves);
        live.result.stars = stage->SettledEnd() == StageManager::BattleEnd::Win ? stage->GetStageValue() : 0;
    }
}

void BattleRunner::SetSpeed(float speed) {
    battle_.speed = speed;
    if (live_ && live_->speedSet) TimeScaler::SetTimeScale(kSpeedKey, speed, false);
}

void BattleRunner::Sample() {
    Live& live = *live_;
    if (EnemyManager* spawner = EnemyManager::Instance()) {
        int enemies = 0;
        for (const auto& unit : spawner->eList)
            enemies += unit && !unit->IsDead();
        for (const auto& boss : spawner->eBossList)
            enemies += boss && !boss->IsDead();
        live.result.peakEnemies = std::max(live.result.peakEnemies, enemies);
    }
    if (TowerManager* roster = TowerManager::Instance()) {
        int towers = 0;
        for (const auto& [seat, tower] : roster->getSeatTowerDict())
            towers += static_cast<bool>(tower);
        live.result.peakTowers = std::max(live.result.peakTowers, towers);
    }
    if (!live.bullets)
        live.bullets = lf::Ref<lf::GameObject>(lf::GameObject::Find(BattleScene::kBulletParent));
    // The projectiles' parent keeps the count of its children switched on (its pool's idle ones are off).
    if (lf::GameObject* bullets = live.bullets.Get())
        live.result.peakProjectiles =
            std::max(live.result.peakProjectiles, bullets->GetTransform().ActiveChildCount());
}

bool BattleRunner::Finished() const {
    if (!live_) return true;
    const Live& live = *live_;
    if (!StageManager::Instance()) return true;  // the scene went
    if (live.settledAtReal >= 0) {
        // The end routine's work is done once the result is in the profile: a victory's stage result, a
        // defeat's count in the chapter's run of defeats.
        if (battle_.mode == Mode::Climb || battle_.mode == Mode::Daily) {
            // A mode's result is in the profile once its window is up, waiting for the answer.
            FUIManager* windows = FUIManager::Instance();
            const bool shown = windows && !windows->inUseUI.empty();
            return shown || lf::Time::UnscaledTimeAsDouble() - live.settledAtReal >= kEndSeconds;
        }
        const bool saved = live.settledEnd == StageManager::BattleEnd::Win
                               ? SaveData::GetStageStatus(battle_.chapter, battle_.stage).has_value()
                               : SaveData::GetProcessInfo(static_cast<SectionMap>(battle_.chapter)) > 0;
        return saved || lf::Time::UnscaledTimeAsDouble() - live.settledAtReal >= kEndSeconds;
    }
    return lf::Time::TimeAsDouble() - live.gameStart > battle_.maxGameSeconds;
}

BattleRunner::Result BattleRunner::End() {
    Result r;
    if (!live_) return r;
    Live& live = *live_;
    r = live.result;
    StageManager* stage = StageManager::Instance();
    if (live.settledAtReal >= 0) {
        r.result = live.settledEnd == StageManager::BattleEnd::Win ? "win" : "defeat";
        r.gameSeconds = live.endGameSeconds;
    } else if (stage) {
        r.result = "timeout";
        r.gameSeconds = lf::Time::TimeAsDouble() - live.gameStart;
        r.hp = stage->GetHp();
        r.rounds = std::min(stage->round, live.waves);
    }
    r.wallSeconds = std::chrono::duration<double>(Clock::now() - live.wallStart).count();
    live_.reset();
    lf::Engine::Reset();
    return r;
}
