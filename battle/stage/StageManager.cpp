#include "battle/stage/StageManager.h"

#include <algorithm>
#include <any>
#include <array>
#include <utility>

#include "battle/board/Barrier.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/input/InputManager.h"
#include "battle/results/NormalBattleResult.h"
#include "battle/results/UnlockTowerShowData.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioController.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/records/StageConfig.h"
#include "foundation/records/TowerData.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "profile/SaveData.h"
#include "towers/core/TowerFace.h"
#include "towers/core/TowerManager.h"
#include "towers/talents/TowerTalent.h"
#include "units/enemies/EnemyManager.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"
#include "units/hero/Hero.h"
#include "units/hero_skills/HeroSkillBehaviour.h"
#include "units/props/ItemSkill.h"
#include "units/props/ItemSkill03.h"

namespace {

// The battle controller of the running scene, renewed at every engine reset.
struct StageManagerState {
    lf::Ref<StageManager> instance;
};

StageManagerState& State() {
    return lf::ModuleState<StageManagerState>();
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
    return text;
}

template <class T>
void AddOnce(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item) {
    if (!item) return;
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

}  // namespace

// ---- Life ----

StageManager* StageManager::Instance() {
    return State().instance.Get();
}

StageManager::StageManager(const StageManager& other)
    : lf::Component(other),
      bgCurve(other.bgCurve),
      ColorBegin(other.ColorBegin),
      ColorEnd(other.ColorEnd),
      duration(other.duration) {}

StageManager::~StageManager() = default;

void StageManager::WireSteps() {
    // The new player's milestone checks belong to the rewards side, above the battle.
    steps.LoginAndStageCheck.Register([] { GameHooks::Get().LoginAndStageCheck(); });
    // The analytics and attribution points of the battle go to the bridge.
    steps.PointStageStart.Register([](const std::string& playType, int chapter, int stage, HeroClass hero,
                                      int skin, int propOne, int propTwo, int propThree, float hiddenDiff) {
        SDKInterface::Instance()->PointStageStart(playType, chapter, stage, hero, skin, propOne, propTwo,
                                                  propThree, hiddenDiff);
    });
    steps.PointStageEnd.Register([](const std::string& playType, int chapter, int stage, int stars,
                                    float duration, bool isPassed, HeroClass hero, int skin, int propOne,
                                    int propTwo, int propThree, float hiddenDiff) {
        SDKInterface::Instance()->PointStageEnd(playType, chapter, stage, stars, static_cast<int>(duration),
                                                isPassed, hero, skin, propOne, propTwo, propThree,
                                                hiddenDiff);
    });
    steps.PointRevive.Register([](const std::string& playType, int chapter, int stage) {
        SDKInterface::Instance()->PointRevive(playType, chapter, stage);
    });
    steps.PointADButtonClick.Register([](const std::string& position, const std::string& positionType) {
        SDKInterface::Instance()->PointADButtonClick(position, positionType);
    });
    steps.OnAdjustADClick.Register(
        [](AdjustPoint point) { SDKInterface::Instance()->OnAdjustADClick(point); });
    // The guide's steps go to the guide runner of the features layer above the battle.
    steps.GuideControlStarRound.Register(
        [](const std::string& name) { return GameHooks::Get().GuideControlStarRound(name); });
    steps.CreateGuide.Register([](lf::Transform* parent) { GameHooks::Get().CreateBattleGuide(parent); });
    steps.StartGuide.Register([](const std::string& name, std::function<void()> roundStart) {
        GameHooks::Get().StartBattleGuide(name, std::move(roundStart));
    });
    // The roster of the scene; each call logs when the scene has none.
    auto roster = [](const char* call) -> TowerManager* {
        TowerManager* manager = TowerManager::Instance();
        if (!manager) lf::Debug::LogWarning(std::string(call) + ": no tower roster in this scene");
        return manager;
    };
    steps.TowerManagerInit.Register([roster](HeroClass hero) {
        if (TowerManager* m = roster("TowerManager.Init")) m->Init(hero);
    });
    steps.TowerManagerInitTowerList.Register([roster](const std::vector<std::string>& towers) {
        if (TowerManager* m = roster("TowerManager.InitTowerList")) m->InitTowerList(towers);
    });
    steps.TowerManagerRegisterSeat.Register([roster](lf::Vector3Int seat, bool add) {
        if (TowerManager* m = roster("TowerManager.RegisterSeat")) m->RegisterSeat(seat, add);
    });
    steps.TowerManagerUnRegisterSeat.Register([roster](lf::Vector3Int seat) {
        if (TowerManager* m = roster("TowerManager.UnRegisterSeat")) m->UnRegisterSeat(seat);
    });
    steps.TowerManagerBuildTower.Register([roster](const std::string& id, lf::Vector3Int seat, int level) {
        if (TowerManager* m = roster("TowerManager.BuildTower")) m->BuildTower(seat, id, level, false);
    });
    // The spawner of the scene.
    auto spawner = [](const char* call) -> EnemyManager* {
        EnemyManager* manager = EnemyManager::Instance();
        if (!manager) lf::Debug::LogWarning(std::string(call) + ": no wave spawner in this scene");
        return manager;
    };
    steps.EnemyManagerInit.Register([this, spawner](std::shared_ptr<const StageConfig> config) {
        if (EnemyManager* m = spawner("EnemyManager.Init")) m->Init(std::move(config), pathTrail);
    });
    steps.EnemyManagerStartRound.Register(
        [spawner](int chapter, int stage, int round, std::function<void()> done) {
            if (EnemyManager* m = spawner("EnemyManager.StartRound"))
                m->StartRound(chapter, stage, round, std::move(done));
        });
    // The hero placed on its cell.
    steps.HeroInit.Register([](lf::GameObject* go, lf::Vector3Int anchor, int face, bool lock, int skin,
                               std::vector<std::string>& towers) {
        if (Hero* hero = go ? go->GetComponent<Hero>() : nullptr)
            hero->Init(anchor, static_cast<TowerFace>(face), lock, skin, towers);
    });
    steps.HeroUpdateHP.Register([this](int, int, int) {
        if (currHero) currHero->UpdateHP();
    });
    steps.HeroTakeDamage.Register([this](float damage) {
        if (currHero) currHero->TakeDamage(damage);
    });
    steps.HeroHPMax.Register([this] { return currHero ? currHero->HPMax : 0; });
    // The worn skin's figure, from the skins side above the battle.
    steps.GetHeroSkinObj.Register([] { return GameHooks::Get().GetHeroSkinObj().Get(); });
    // The battle interface.
    steps.UIManagerInit.Register([](const StageConfig& config, bool hero, bool back, bool items, bool speed) {
        if (UIManager* ui = UIManager::Instance()) ui->Init(config, hero, back, items, speed);
    });
    steps.UpdateEnergyText.Register([](float energy) {
        if (UIManager* ui = UIManager::Instance()) ui->UpdateEnergyText(energy);
    });
    steps.UpdateWaveText.Register([](int roundNow, int roundMax) {
        if (UIManager* ui = UIManager::Instance()) ui->UpdateWaveText(roundNow, roundMax);
    });
    steps.StageFirstPause.Register([] {
        if (UIManager* ui = UIManager::Instance()) ui->StageFirstPause();
    });
    steps.FlagEnemyBegin.Register([](lf::Vector3 entry, int facing) {
        if (UIManager* ui = UIManager::Instance()) ui->FlagEnemyBegin(entry, facing);
    });
    steps.BossArrivedGo.Register([](bool show) {
        if (UIManager* ui = UIManager::Instance()) ui->ShowBossArrived(show);
    });
    steps.OpenBarrierAllClear.Register([] {
        if (UIManager* ui = UIManager::Instance()) ui->OpenBarrierAllClear();
    });
    steps.DisplayCritDamage.Register([](lf::Transform* target, float damage, bool isBarrier) {
        if (UIManager* ui = UIManager::Instance()) ui->DisplayCritDamage(target, damage, isBarrier);
    });
    steps.EnegryUIFollow.Register([](float amount, lf::Vector3 at) {
        if (UIManager* ui = UIManager::Instance()) ui->EnegryUIFollow(at, amount);
    });
    steps.EnegryUIFollowBig.Register([](float amount, lf::Vector3 at) {
        if (UIManager* ui = UIManager::Instance()) ui->EnegryUIFollowBig(at, amount);
    });
    steps.UIOperationInit.Register([](const std::vector<std::string>& towers,
                                      const std::vector<std::shared_ptr<const lf::Sprite>>& icons,
                                      const std::vector<std::string>& descriptions) {
        if (UIManager* ui = UIManager::Instance())
            if (::UIOperation* rings = ui->UIOperation.Get()) rings->Init(towers, icons, descriptions);
    });
    // A tower's short description, from its configuration "Config" of "ABPrefab/Tower/" + id.
    steps.TowerSimpleDes.Register([](const std::string& id) {
        auto data = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + id);
        return data ? data->GetSimpleDes() : std::string();
    });
    // The battle props, live components of this battle.
    steps.ItemSkillInit.Register([this](bool onlyThird) { ItemSkill::SetUpBattleProps(*this, onlyThird); });
    // Board input.
    steps.InputSetRunning.Register([](bool running) {
        if (InputManager* input = InputManager::Instance()) input->SetRunnning(running);
    });
    steps.InputSetStop.Register([](bool stop) {
        if (InputManager* input = InputManager::Instance()) input->SetStop(stop);
    });
    // The result windows; false when the window could not be opened (the end then answers for it).
    steps.VictoryWindow.Register([](std::shared_ptr<NormalBattleResult> result) {
        UIManager* ui = UIManager::Instance();
        return ui && ui->NormalModelWin(std::move(result)) != nullptr;
    });
    steps.DefeatWindow.Register([](std::shared_ptr<NormalBattleResult> result) {
        UIManager* ui = UIManager::Instance();
        return ui && ui->NormalModelDefeat(std::move(result)) != nullptr;
    });
    // The revive offer and the stage's clear awards, from the monetisation layer above the battle. An
    // offer that no window takes is answered 0 here, so the battle never waits for it.
    steps.ReviveOffer.Register([](int count, std::function<void(int)> choose) {
        if (GameHooks::Get().ReviveOffer(count, choose)) return;
        lf::Debug::LogWarning("The revive offer window could not be opened: answered as given up");
        if (choose) choose(0);
    });
    steps.ReviveOfferClose.Register([] { GameHooks::Get().ReviveOfferClose(); });
    // The towers the victory's progress unlocks, by the farm above the battle.
    steps.FarmRecaclute.Register([](bool write) { GameHooks::Get().RecountFarmTowers(write); });
    steps.StageThroughReward.Register([](const StageConfig& config) {
        return GameHooks::Get().StageThroughReward(config).value_or(std::array<Award, 4>{});
    });
    WireRoster();
}

void StageManager::WireRoster() {
    // The roster's calls into the rings, the input and the talent panels; a call already filled (a test's
    // recorder) is left as it is.
    TowerManager* manager = TowerManager::Instance();
    if (!manager) return;
    RosterSteps& r = manager->steps;
    auto fill = [](auto& hook, auto&& fn) {
        if (!hook.IsRegistered()) hook.Register(std::forward<decltype(fn)>(fn));
    };
    auto rings = []() -> ::UIOperation* {
        UIManager* ui = UIManager::Instance();
        return ui ? ui->UIOperation.Get() : nullptr;
    };
    fill(r.OpenBuildOpeartion, [rings](lf::Vector3Int seat, const std::vector<std::string>& prices) {
        if (::UIOperation* o = rings()) o->OpenBuildOpeartion(seat, prices);
    });
    fill(r.OpenTowerOpeartion,
         [rings](lf::Vector3Int seat, const std::vector<std::string>& texts, float range) {
             if (::UIOperation* o = rings()) o->OpenTowerOpeartion(seat, texts, range);
         });
    fill(r.RefreshBuildPrice, [rings](int ring, const std::vector<std::string>& texts) {
        if (::UIOperation* o = rings()) o->RefreshBuildPrice(ring, texts);
    });
    fill(r.CloseOpeningWindow, [rings] {
        if (::UIOperation* o = rings()) o->CloseOpeningWindow();
    });
    fill(r.IsOpening, [rings] {
        ::UIOperation* o = rings();
        return o && o->isOpening;
    });
    fill(r.ClearCancelAction, [] {
        if (InputManager* input = InputManager::Instance()) input->ClearCancelAction();
    });
    fill(r.DisplayTalentFocus, [](const std::vector<std::string>& texts,
                                  const std::vector<TowerTalentRarity>& rarities, lf::Transform* tower) {
        if (UIManager* ui = UIManager::Instance()) ui->DisplayTalentFocus(texts, rarities, tower);
    });
    fill(r.DisplayTalentStatisticalPanel,
         [](float atk, float speed, float crit, float critDamage, float range) {
             if (UIManager* ui = UIManager::Instance())
                 ui->DisplayTalentStatisticalPanel({atk, speed, crit, critDamage, range});
         });
}

void StageManager::Awake() {
    WireSteps();
    // The controller of this battle, also what the battle's windows ask for a restart or a leave.
    State().instance = this;
    BattleWindowHost::Register(*this);
    // The tile grid and its two maps.
    if (lf::GameObject* grid = lf::GameObject::Find(BattleScene::kGrid)) {
        tileGrid = grid->GetComponent<lf::Grid>();
        if (lf::Transform* seat = grid->GetTransform().Find(BattleScene::kSeatTilemap))
            mapSeat = seat->GetGameObject().GetComponent<lf::Tilemap>();
        if (lf::Transform* ground = grid->GetTransform().Find(BattleScene::kTilemap))
            map = ground->GetGameObject().GetComponent<lf::Tilemap>();
    }
    // The three messages of the battle interface.
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::RoundStart, {this, &StageManager::GameStart});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::GamePause, {this, &StageManager::GamePause});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::GameResume, {this, &StageManager::GameResume});
    messagesRegistered_ = true;
    // The cameras fitted to the screen; the game speed back to normal.
    SetResolution();
    TimeScaler::ClearTimeScale();
    // Without its configuration, map and theme the battle is not set up: back to the menu.
    LoadStageConfig();
    if (!currConfig) {
        lf::Debug::LogError("StageConfig Is Null");
        ExitWhenEnd();
        return;
    }
    if (!CheckStageAssets()) {
        ExitWhenEnd();
        return;
    }
    configLoaded_ = true;
    // The battle's atlases; the rounds count from 1.
    LoadAtlas();
    round = 1;
}

void StageManager::Start() {
    if (configLoaded_) StartCoroutine(SetUp());
}

void StageManager::OnDestroy() {
    // Recycled objects are destroyed from now on; the registered assets forget this battle.
    if (PoolManager* pool = PoolManager::Instance()) pool->end = true;
    ResetAll();
    if (AudioController::HasInstance()) AudioController::Instance()->Clear();
    if (messagesRegistered_) {
        QMsgDispatcher::UnRegisterGlobalMsg(this, MsgName::RoundStart);
        QMsgDispatcher::UnRegisterGlobalMsg(this, MsgName::GamePause);
        QMsgDispatcher::UnRegisterGlobalMsg(this, MsgName::GameResume);
        messagesRegistered_ = false;
    }
    if (State().instance.Get() == this) State().instance = nullptr;
    BattleWindowHost::Unregister(*this);
    // The shared assets this battle held go now, not with the object's memory after the frame, so a
    // battle loaded next reads them afresh.
    currConfig.reset();
    GeneralAtlas.reset();
    ThemeAtlas.reset();
    SkillAtlas.reset();
    TowerAtlas.reset();
    tiles_.clear();
}

bool StageManager::CheckStageAssets() {
    const std::string stageAsset = Global::StageBundleName(Global::currChapter, Global::currStage) + "/" +
                                   Global::StageAssetName(Global::currChapter, Global::currStage);
    bool hasHero = false;
    for (const auto& row : currMap.rows)
        for (const MapPoint& point : row)
            hasHero = hasHero || point.main == MapMain::Hero;
    if (!hasHero) {
        lf::Debug::LogError("Stage map is missing or has no hero cell: " + stageAsset + " mapConfig");
        return false;
    }
    const std::string& theme = currConfig->ThemeABName;
    const size_t slash = theme.find('/');
    const std::string atlasName = slash == std::string::npos ? std::string() : theme.substr(slash + 1);
    if (atlasName.empty() || !lf::AssetStore::Exists(theme, atlasName) ||
        !lf::AssetStore::Exists(theme, "BG")) {
        lf::Debug::LogError("Stage theme bundle is missing: \"" + theme + "\" of " + stageAsset);
        return false;
    }
    return true;
}

// ---- Creation steps ----

void StageManager::LoadStageConfig() {
    const std::string c = TwoDigits(Global::currChapter);
    const std::string s = TwoDigits(Global::currStage);
    currConfig = ABOperation::Load<StageConfig>(c + "_" + s, "ABStage/Chapter" + c + "/Stage" + s);
    if (currConfig) currMap = currConfig->mapConfig;
    globalConfig = Global::GetGlobalConfig();
}

void StageManager::SetResolution() {
    const float width = static_cast<float>(lf::Screen::Width());
    const float height = static_cast<float>(lf::Screen::Height());
    if (width <= 0) return;
    const float r = height / width;
    std::vector<lf::Camera*> cameras;
    for (const char* path : {BattleScene::kMainCamera, BattleScene::kAboveCamera})
        if (lf::GameObject* go = lf::GameObject::Find(path))
            if (lf::Camera* camera = go->GetComponent<lf::Camera>()) cameras.push_back(camera);
    if (r >= 2.1f) {
        for (lf::Camera* camera : cameras)
            camera->SetOrthographicSize(9);
        if (lf::GameObject* top = lf::GameObject::Find(BattleScene::kCanvasTop)) {
            lf::Transform& t = top->GetTransform();
            t.SetLocalPosition(t.LocalPosition() + lf::Vector3{0, -46, 0});
        }
    } else if (r >= 1.9f || r <= 1.4f) {
        for (lf::Camera* camera : cameras)
            camera->SetOrthographicSize(8);
    }
}

// ---- The set-up ----

lf::Routine StageManager::SetUp() {
    const StageConfig& config = *currConfig;
    const std::string c = TwoDigits(Global::currChapter);
    const std::string s = TwoDigits(Global::currStage);
    // The clock, the hidden difficulty, the milestone checks, the analytics point.
    gameBeginTime = lf::Time::TimeSinceStart();
    InitHiddenDiff();
    steps.LoginAndStageCheck();
    PointGameStart(useHiddenDiff);
    // Whether a guide runs this battle, and what it locks.
    const StartGuideFlags guide = NeedStartGuide();
    if (guide.need) CreateGuide(nullptr);
    closeAD = false;
    // The interface, the start energy, the counters.
    steps.UIManagerInit(config, guide.disableHeroSkill, guide.disableReturnBtn, guide.disableItemSkill,
                        guide.disableBtnSpeed);
    SetInitEnergy();
    steps.UpdateEnergyText(_energy);
    steps.UpdateWaveText(round, static_cast<int>(config.eConfigList.size()));
    // The roster for the chosen hero.
    steps.TowerManagerInit(Hero::currHero);
    // The camera rig and the board's background colour.
    if (lf::GameObject* rig = lf::GameObject::Find(BattleScene::kCameraParent)) {
        cameraTr = &rig->GetTransform();
        cameraOri = rig->GetTransform().Position();
    }
    if (lf::GameObject* main = lf::GameObject::Find(BattleScene::kMainCamera))
        if (lf::Camera* camera = main->GetComponent<lf::Camera>()) camera->SetBackgroundColor(config.colorBG);
    lf::Debug::Log(c + "_" + s);
    // The board of this chapter and stage, with the hero's cell.
    MapPoint heroMapPoint;
    lf::Vector3Int heroPoint;
    CreateMap("ABStage/Chapter" + c + "/Stage" + s, "ABStage/Road" + c + "/Stage" + s, heroMapPoint,
              heroPoint);
    // The hero on its cell; base HP at its full value.
    std::vector<std::string> towerList = config.towerIDList;
    CreatHero(heroMapPoint, heroPoint, Hero::currHero, 0, guide.disableHeroSkill, towerList);
    _hp = GetUseHpMax();
    steps.HeroUpdateHP(_hp, GetOriHpMax(), Shield);
    // The battle props.
    if (guide.disableItemSkill)
        KeepItemSkill3();
    else
        ItemSkillInit();
    // The roster's list, the seat collider nudge, the build ring, the spawner.
    steps.TowerManagerInitTowerList(towerList);
    StartCoroutine(FixBug());
    steps.UIOperationInit(towerList, SearchTowerIcon(towerList), SearchTowerDes(towerList));
    steps.EnemyManagerInit(currConfig);
    // The ad check (unless the stage turns ads off); the seats at full colour; the loading is over.
    if (!closeAD) SDKInterface::Instance()->CheckSDKIsHasAD();
    if (mapSeat) mapSeat->SetColor(lf::Color::White());
    SceneMgr::isLoading = false;
    // Then the end of the first frame is awaited.
    co_await lf::EndOfFrame{};
    // The tower introduction, once per profile; the second's wait of game time follows it only.
    const std::string& towerShow = config.towerShow;
    if (!towerShow.empty() && !SaveData::GetTowerShowIsCompleted(towerShow)) {
        // Shared with the window's callback, which may also run as the window is destroyed.
        auto closed = std::make_shared<bool>(false);
        auto data = std::make_shared<UnlockTowerShowData>();
        data->UnLockTowerData = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + towerShow);
        data->CallBackAction = [closed] { *closed = true; };
        if (UIBase* window = FUIManager::OpenUI(CommonUI::FUIUnlockTower, false)) {
            window->Init(nullptr, {std::any(data)});
            // The wait reads the flag through the frame's own holder (a lambda holding the shared flag
            // inside the co_await is destroyed twice by the compiler).
            const bool* flag = closed.get();
            co_await lf::WaitUntil{[flag] { return *flag; }};
            SaveData::SaveTowerShowCompleted(towerShow);
            SaveData::Write();
            co_await lf::WaitForSeconds{1};
        } else {
            // Without its window the introduction is left for a later battle.
            lf::Debug::LogWarning("The tower introduction of " + towerShow + " could not be opened");
        }
        data->CallBackAction = nullptr;
    }
    // The guide, or the first-pause prompt.
    if (guide.need) StartGuide();
    if (!guide.guideControlRound) RoundPrepare();
    OpenTestMode();
}

void StageManager::ItemSkillInit() {
    steps.ItemSkillInit(false);
}

void StageManager::KeepItemSkill3() {
    steps.ItemSkillInit(true);
}

StageManager::StartGuideFlags StageManager::NeedStartGuide() {
    StartGuideFlags f;
    const std::string g = currConfig ? currConfig->gDataName : std::string();
    auto done = [](const char* key) { return SaveData::GetGuideInfo(key); };
    f.disableReturnBtn = !done("GG04");
    f.disableHeroSkill = !done("GG05");
    f.disableItemSkill = g == "GG08" ? false : !done("GG08");
    f.disableBtnSpeed = g == "GG09" ? false : !done("GG09");
    if (g.empty()) return f;
    bool e = false;
    if (g == "GG06") {
        if (!done("GG05")) return f;
        e = done("GG06");
    } else {
        e = SaveData::GetGuideInfo(g);
    }
    f.need = !e;
    if (!e) {
        gDataName = g;
        f.guideControlRound = steps.GuideControlStarRound(g);
    }
    return f;
}

void StageManager::CreateGuide(lf::Transform* parent) {
    if (!parent)
        if (lf::GameObject* above = lf::GameObject::Find(BattleScene::kAboveCanvas))
            parent = &above->GetTransform();
    steps.CreateGuide(parent);
    steps.InputSetStop(true);
}

void StageManager::StartGuide() {
    steps.StartGuide(gDataName, [self = lf::Ref<StageManager>(this)] {
        if (self) self->RoundPrepare();
    });
}

void StageManager::PointGameStart(float hiddenDiff) {
    steps.PointStageStart("Normal", Global::currChapter, Global::currStage, Hero::currHero, 0,
                          SaveData::GetPropCount(PropType::PropOne),
                          SaveData::GetPropCount(PropType::PropTwo),
                          SaveData::GetPropCount(PropType::PropThree), hiddenDiff);
}

void StageManager::OpenTestMode() {
    if (!Global::testMode) return;
    lf::GameObject* win = lf::GameObject::Find(BattleScene::kBtnWin);
    lf::GameObject* quick = lf::GameObject::Find(BattleScene::kBtnQuick);
    lf::Transform* parent = nullptr;
    if (lf::GameObject* canvasParent = lf::GameObject::Find(BattleScene::kCanvasParent))
        parent = &canvasParent->GetTransform();
    if (!win && parent)
        if (lf::Transform* t = parent->Find("Canvas/Top/BtnWin")) win = &t->GetGameObject();
    if (!quick && parent)
        if (lf::Transform* t = parent->Find("Canvas/Top/BtnQuick")) quick = &t->GetGameObject();
    if (win) {
        win->SetActive(true);
        if (lf::Button* button = win->GetComponent<lf::Button>())
            button->OnClick().AddListener(*this, [this] { OnTestWinClick(); });
        if (win->GetTransform().ChildCount() > 0)
            if (lf::Text* text = win->GetTransform().GetChild(0)->GetGameObject().GetComponent<lf::Text>())
                text->SetText(lf::TextFormat::Format("{0}", useHiddenDiff));
    }
    if (quick) {
        quick->SetActive(true);
        if (lf::Button* button = quick->GetComponent<lf::Button>())
            button->OnClick().AddListener(*this, [this] { OnTestQuickClick(); });
    }
}

void StageManager::OnTestWinClick() {
    ++winInt;
    if (winInt >= 5) StartCoroutine(Win());
}

void StageManager::OnTestQuickClick() {
    TimeScaler::SetTimeScale(GetInstanceID(), TimeScaler::Speed() < 8 ? 8.0f : 1.0f, false);
}

// ---- Rounds ----

void StageManager::RoundPrepare() {
    steps.InputSetRunning(true);
    steps.StageFirstPause();
}

void StageManager::RoundStart() {
    steps.EnemyManagerStartRound(Global::currChapter, Global::currStage, round,
                                 [self = lf::Ref<StageManager>(this)] {
                                     if (self) self->EnterNextRound();
                                 });
}

void StageManager::GameStart(const QMsgDispatcher::ParamList&) {
    StartCoroutine(DisplayMapSeat(0, 0.5f, 0.5f, -1));
    inFirst = false;
    acForFirstPauseCompleted.Raise();
    RoundStart();
}

void StageManager::GamePause(const QMsgDispatcher::ParamList&) {
    SetSeatAlphaLoop();
    TimeScaler::PauseGame(GetInstanceID(), false);
}

void StageManager::GameResume(const QMsgDispatcher::ParamList&) {
    // A defeat and a revive offer pause the game under this same id at once: the pause button, still
    // reachable until their window covers it, must not set the battle running behind that window.
    if (settledEnd_ == BattleEnd::Defeat || settledEnd_ == BattleEnd::Revive) return;
    StartCoroutine(DisplayMapSeat(0, 0.5f, 0.5f, -1));
    TimeScaler::ResumeGame(GetInstanceID(), false);
}

void StageManager::EnterNextRound() {
    // A wave that ends while the revive is offered is taken up by the revive, so the battle goes on.
    if (settledEnd_ == BattleEnd::Revive) {
        roundEndHeld_ = true;
        return;
    }
    if (settledEnd_ != BattleEnd::None) return;
    const int waves = currConfig ? static_cast<int>(currConfig->eConfigList.size()) : 0;
    // Past the last wave the battle is won.
    ++round;
    if (waves < round) {
        StartCoroutine(Win());
        return;
    }
    // The next round: started at once when rounds follow by themselves; the wave text, the seats lit
    // and faded, the listeners told.
    if (autoNextRound) RoundStart();
    steps.UpdateWaveText(round, waves);
    StartCoroutine(DisplayMapSeat(0, 0.5f, 1.5f, 8));
    OnRoundChange.Raise(round);
    OnRoundChange1017.Raise(round);
}

// ---- The boss arrival ----

void StageManager::DisplayBossArrived() {
    StartCoroutine(YieldDisplayBoss());
}

lf::Routine StageManager::YieldDisplayBoss() {
    // The display files its request under a key of its own, so that taking it back leaves the player's
    // pause (filed under the controller's id) in force.
    const int key = BossDisplayKey();
    // Freeze the board, warn, pause the music; one frame.
    TimeScaler::SetTimeScale(key, 0, false);
    AudioController* audio = AudioController::Instance();
    audio->SoundPlay(AudioName::Battle_BossWarning, &GetGameObject(), false, 0, true, 1);
    audio->BGMPause();
    co_await lf::NextFrame{};
    // The dark overlay and the banner; 1.5 s of real time.
    SetBlackGround(ColorBegin);
    SetBossArriveText();
    steps.BossArrivedGo(true);
    co_await lf::WaitForSecondsRealtime{1.5};
    // The overlay fades; the banner goes; 1.5 s of real time.
    PlayBlackGroundAnim(1.5f);
    steps.BossArrivedGo(false);
    co_await lf::WaitForSecondsRealtime{1.5};
    // The music again; the display's request withdrawn.
    audio->BGMResume(false);
    TimeScaler::SetTimeScale(key, 1, false);
}

int StageManager::BossDisplayKey() const {
    // The controller's object: an id of its own, apart from the controller's, under which the player's
    // pause and the end routines file their requests.
    return GetGameObject().GetInstanceID();
}

void StageManager::SetBossArriveText() {
    lf::GameObject* textObject = lf::GameObject::Find(BattleScene::kArriveText);
    if (!textObject) return;
    lf::Image* image = textObject->GetComponent<lf::Image>();
    if (!image) return;
    const std::string language = RVLocalization::GetCurrentLangauage();
    if (language == Global::LANGUAGE_CHINESE_SIMPLE)
        image->SetSprite(Helper::GetGeneralIcon("boss_02"));
    else if (language == Global::LANGUAGE_ENGLISH)
        image->SetSprite(Helper::GetGeneralIcon("boss_05"));
    image->SetNativeSize();
}

// ---- Overlay, shake, waits ----

void StageManager::SetBlackGround(lf::Color color) {
    if (!blackgroundSP) {
        if (lf::GameObject* go = lf::GameObject::Find(BattleScene::kBlackground)) {
            blackgroundSP = go->GetComponent<lf::SpriteRenderer>();
            if (lf::GameObject* bg = lf::GameObject::Find(BattleScene::kBackground))
                if (lf::SpriteRenderer* back = bg->GetComponent<lf::SpriteRenderer>())
                    if (blackgroundSP) blackgroundSP->SetSprite(back->GetSprite());
        }
    }
    if (blackgroundSP) blackgroundSP->SetColor(color);
}

void StageManager::PlayBlackGroundAnim(float d) {
    SetBlackGround(ColorBegin);
    bgTween.Kill();
    if (!blackgroundSP) return;
    bgTween = lf::Tweens::ColorTo(blackgroundSP.Get(), ColorEnd, d == 0 ? duration : d)
                  .SetEase(bgCurve)
                  .SetUpdate(true);
}

void StageManager::CameraShake(float seconds) {
    (void)seconds;
    if (!SaveData::useVibrate || !cameraTr) return;
    lf::Tweens::Kill(cameraTr.Get());
    cameraTr->SetPosition(cameraOri);
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    if (!g) return;
    lf::Tweens::ShakePosition(cameraTr.Get(), g->duration, g->strength, g->vibrato, g->randomness,
                              g->snapping, g->fadeOut);
}

lf::Routine StageManager::GetYieldTimeWithoutTimeScale(float time) {
    double start = lf::Time::RealtimeSinceStartup();
    const double target = start + time;
    while (target > start) {
        co_await lf::NextFrame{};
        start += lf::Time::UnscaledDeltaTime();
    }
}

void StageManager::StartWinCor() {
    StartCoroutine(Win());
}

// ---- Registers ----

void StageManager::RegisterTalent(std::shared_ptr<TowerTalent> talent) {
    AddOnce(talentList, std::move(talent));
}

void StageManager::RegisterSkill(lf::Ref<EnemySkillBehaviour> skill) {
    if (skill && std::find(skillList.begin(), skillList.end(), skill) == skillList.end())
        skillList.push_back(skill);
}

void StageManager::RegisterHSkill(lf::Ref<HeroSkillBehaviour> skill) {
    if (skill && std::find(hSkillList.begin(), hSkillList.end(), skill) == hSkillList.end())
        hSkillList.push_back(skill);
}

void StageManager::ResetAll() {
    for (const auto& talent : talentList)
        if (talent) talent->ResetValue();
    for (const auto& skill : skillList)
        if (skill) skill->ResetValue();
    for (const auto& skill : hSkillList)
        if (skill) skill->ResetValue();
}
