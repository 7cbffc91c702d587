#include "app/sim/HeavyBoard.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/records/EnemyConfig.h"
#include "foundation/records/MapConfig.h"
#include "foundation/records/StageConfig.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"

namespace {

// How fast the board fills: the game runs this much faster while the enemies spread out.
constexpr float kFillSpeed = 4;
// Projectiles fly this many cells a second, so that the towers' own fire (with the split shots of the
// fission kinds) keeps about 200 in the air.
constexpr float kFlight = 1.5f;

}  // namespace

HeavyBoard::~HeavyBoard() = default;

bool HeavyBoard::Build(int chapter, int stage, std::string& error) {
    BattleRunner::Battle battle;
    battle.chapter = chapter;
    battle.stage = stage;
    battle.plan = false;
    battle.speed = kFillSpeed;
    battle.maxGameSeconds = 1e9;
    if (!runner_.Begin(battle, error)) return false;
    // The rounds start, then stop after the first: the board holds only what is put on it.
    for (int frame = 0; frame < 600 && StageManager::Instance() && StageManager::Instance()->inFirst; ++frame)
        runner_.Frame();
    StageManager* manager = StageManager::Instance();
    TowerManager* roster = TowerManager::Instance();
    EnemyManager* spawner = EnemyManager::Instance();
    if (!manager || !roster || !spawner || manager->inFirst) {
        error = "the battle did not start its rounds";
        return false;
    }
    manager->autoNextRound = false;
    manager->hpProtect = true;  // arrivals cost nothing

    // Towers: every seat, then the free cells of the map, level 3, the stage's towers in turn, each at its
    // own rate of fire with its projectiles slowed to kFlight.
    std::vector<lf::Vector3Int> cells;
    for (const auto& [seat, tower] : roster->getSeatTowerDict())
        if (!tower) cells.push_back(seat);
    for (int y = 0; y < MapConfig::kRows; ++y)
        for (int x = 0; x < MapConfig::kCols; ++x)
            if (manager->currMap.Cell(x, y).main == MapMain::None) cells.push_back({x - 4, 5 - y, 0});
    const std::vector<std::string>& ids = manager->currConfig->towerIDList;
    int built = Towers();
    for (std::size_t i = 0; built < size_.towers && i < cells.size() && !ids.empty(); ++i) {
        if (!roster->getSeatTowerDict().ContainsKey(cells[i])) manager->RegisterSeat(cells[i], true);
        Tower* tower = roster->BuildTower(cells[i], ids[i % ids.size()], 3, false);
        if (!tower) continue;
        // The flight buff adds to the tower's own speed: each tower gets the one that brings it to kFlight.
        auto slowFlight = std::make_shared<TowerBuffInstance>();
        slowFlight->buffType = TowerBuffType::FlySpeed;
        std::shared_ptr<TowerData> data = roster->LoadTowerData(ids[i % ids.size()]);
        slowFlight->buffStrength = kFlight - (data ? data->bulletFlySpeed : 0);
        buffs_.push_back(slowFlight);
        tower->TakeBuff(slowFlight, true);
        ++built;
    }
    if (built < size_.towers) {
        error = "only " + std::to_string(built) + " towers fit on the board";
        return false;
    }

    // Enemies: the stage's first plain kind (no skill: a kind built around its skill, such as the
    // reborner, refuses to walk without it), too tough to die, spread along the road.
    const EnemyConfig* plain = nullptr;
    for (const auto& wave : manager->currConfig->eConfigList)
        for (const EnemyConfig& e : wave.ECData)
            if (!plain && !e.isBoss && e.skl1ID.empty() && e.skl2ID.empty()) plain = &e;
    if (!plain) {
        error = "the stage has no enemy without skills";
        return false;
    }
    entry_ = std::make_shared<EnemyConfig>(*plain);
    entry_->hp = 1e9f;
    entry_->isBoss = false;
    entry_->skl1ID.clear();
    entry_->skl2ID.clear();
    entry_->deriveInstanceID.clear();
    // Spawned evenly over most of the time the kind takes to walk the road, so the first are still on it
    // when the last come.
    float road = 0;
    const auto& points = manager->currConfig->pathList.at(0).PointArray;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        road += std::hypot(points[i + 1][0] - points[i][0], points[i + 1][1] - points[i][1]);
    const double gap = 0.8 * road / std::max(0.1f, entry_->moveSpeed) / size_.enemies;
    double next = lf::Time::TimeAsDouble();
    for (int frame = 0; frame < 20000 && Enemies() < size_.enemies; ++frame) {
        if (lf::Time::TimeAsDouble() >= next) {
            Spawn();
            next += gap;
        }
        runner_.Frame();
    }
    runner_.SetSpeed(1);
    built_ = Enemies() >= size_.enemies;
    if (!built_) error = "the road did not fill with enemies";
    return built_;
}

void HeavyBoard::Spawn() {
    if (EnemyManager* spawner = EnemyManager::Instance()) spawner->Create(*entry_, false);
}

void HeavyBoard::Frame() {
    runner_.Frame();
}

void HeavyBoard::Refill() {
    if (!built_) return;
    for (int n = Enemies(); n < size_.enemies; ++n)
        Spawn();
}

int HeavyBoard::Enemies() const {
    EnemyManager* spawner = EnemyManager::Instance();
    if (!spawner) return 0;
    int n = 0;
    for (const auto& unit : spawner->eList)
        n += unit && !unit->IsDead();
    return n;
}

int HeavyBoard::Towers() const {
    TowerManager* roster = TowerManager::Instance();
    if (!roster) return 0;
    int n = 0;
    for (const auto& [seat, tower] : roster->getSeatTowerDict())
        n += static_cast<bool>(tower);
    return n;
}

int HeavyBoard::Projectiles() const {
    lf::GameObject* bullets = lf::GameObject::Find(BattleScene::kBulletParent);
    if (!bullets) return 0;
    int n = 0;
    for (const lf::Transform* child : bullets->GetTransform().Children())
        n += child->GetGameObject().ActiveSelf();
    return n;
}
