#include "units/enemies/EnemyManager.h"

#include <algorithm>
#include <any>
#include <utility>

#include "battle/board/PathTrail.h"
#include "battle/hud/UIManager.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/EnemyConfigHolder.h"
#include "foundation/records/EnemySkill.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"
#include "units/enemies/Enemy.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"
#include "units/enemy_skills/EnemySkillKinds.h"

namespace {

// The spawner of the running scene, renewed at every engine reset.
struct EnemyManagerState {
    lf::Ref<EnemyManager> instance;
};

EnemyManagerState& State() {
    return lf::ModuleState<EnemyManagerState>();
}

constexpr const char* kEnemyBundle = "ABPrefab/Enemy/";
constexpr const char* kEffectBundle = "ABPrefab/Effect/Common";

}  // namespace

EnemyManager* EnemyManager::Instance() {
    return State().instance.Get();
}

EnemyManager::EnemyManager(const EnemyManager& other) : lf::Component(other), IMsgReceiver(other) {}

EnemyManager::~EnemyManager() = default;

void EnemyManager::Awake() {
    State().instance = this;
}

void EnemyManager::OnDestroy() {
    if (listening_) {
        QMsgDispatcher::UnRegisterGlobalMsg(this, MsgName::IUnitRecycle);
        listening_ = false;
    }
    if (State().instance.Get() == this) State().instance = nullptr;
}

// ---- Set-up ----

void EnemyManager::Init(std::shared_ptr<const StageConfig> config, lf::Ref<PathTrail> trail) {
    if (lf::GameObject* parent = lf::GameObject::Find("EnemyParent")) enemyParent = &parent->GetTransform();
    if (lf::GameObject* parent = lf::GameObject::Find("BulletParent"))
        bulletParent = &parent->GetTransform();
    else if (lf::GameObject* scene = lf::GameObject::Find(BattleScene::kBulletParent))
        bulletParent = &scene->GetTransform();
    eList.clear();
    eBossList.clear();
    currConfig = std::move(config);
    pt = std::move(trail);
    if (!listening_) {
        QMsgDispatcher::RegisterGlobalMsg(this, MsgName::IUnitRecycle, {this, &EnemyManager::OnUnitRecycle});
        listening_ = true;
    }
}

// ---- Waves ----

lf::RoutineHandle EnemyManager::StartRound(int /*chapter*/, int /*stage*/, int round,
                                           std::function<void()> onRoundEnd) {
    return StartCoroutine(RoundRoutine(round, std::move(onRoundEnd)));
}

void EnemyManager::ShowWaveInterface(bool finalWave) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    ui->SetQuickNextRound(!finalWave);
    if (currECHolder) ui->SetProgressGo(currECHolder->beginTime, currECHolder->finalTime);
}

bool EnemyManager::HasBoss() {
    std::erase_if(eBossList, [](const lf::Ref<Enemy>& boss) { return !boss; });
    return !eBossList.empty();
}

bool EnemyManager::WaveGoesOn() {
    // Units destroyed without leaving (a scene going) hold nothing open.
    std::erase_if(eList, [](const lf::Ref<IUnit>& unit) { return !unit; });
    return pause || (!QuickNextRound && (!eList.empty() || creatingOperation > 0));
}

lf::Routine EnemyManager::RoundRoutine(int round, std::function<void()> onRoundEnd) {
    // The trail along the stage's first path.
    if (pt && currConfig && !currConfig->pathList.empty()) pt->Round(currConfig->pathList.front().PointArray);
    // The wave's entries; the final wave is the last asset.
    ZNow = -10;
    const std::vector<EnemyConfigHolder>* waves = currConfig ? &currConfig->eConfigList : nullptr;
    const int waveCount = waves ? static_cast<int>(waves->size()) : 0;
    currECHolder = nullptr;
    if (waves && round >= 1 && round <= waveCount)
        currECHolder = &(*waves)[static_cast<size_t>(round - 1)];
    else
        lf::Debug::LogError("EnemyManager: no wave " + std::to_string(round) + " in the stage configuration");
    const bool finalWave = round == waveCount;
    // The quick-next-wave button (not on the final wave), the clock, the progress bar.
    ShowWaveInterface(finalWave);
    QuickNextRound = false;
    float clock = 0;
    size_t index = 0;
    const size_t count = currECHolder ? currECHolder->ECData.size() : 0;
    // The lead before the first entry, on game time.
    co_await lf::WaitForSeconds{kLead};
    // Every 0.25 s of game time the clock moves on (not while paused) and the entries now due spawn,
    // in list order, up to the first that is not.
    while (index < count) {
        co_await lf::WaitForSeconds{kTick};
        if (pause) continue;
        clock += kTick;
        while (index < count && currECHolder->ECData[index].Time <= clock) {
            const EnemyConfig& entry = currECHolder->ECData[index];
            ++index;
            if (entry.gourpCount == 1)
                Create(entry, true);
            else
                StartCoroutine(CreateGourp(entry, entry.gourpCount));
        }
    }
    // Over when nothing is left and nothing is coming, or at once when the player asked.
    while (WaveGoesOn())
        co_await lf::NextFrame{};
    QuickNextRound = false;
    // The final wave waits for every boss.
    if (finalWave)
        while (HasBoss())
            co_await lf::NextFrame{};
    // The wave's end is reported.
    if (onRoundEnd) onRoundEnd();
}

lf::Routine EnemyManager::CreateGourp(EnemyConfig entry, int count) {
    // A group counts as coming until its last unit is out.
    if (entry.KindId.empty()) co_return;
    ++creatingOperation;
    // One unit, then the interval of game time.
    for (int i = 0; i < count; ++i) {
        Create(entry, true);
        co_await lf::WaitForSeconds{entry.gourpInterval};
    }
    // The group is done.
    --creatingOperation;
}

// ---- Spawning ----

lf::Ref<lf::GameObject> EnemyManager::GetEnemyPrefab(const std::string& kindId) {
    return lf::AssetStore::LoadTemplate(kEnemyBundle + kindId, "Enemy");
}

Enemy* EnemyManager::MakeUnit(const std::string& kindId) {
    lf::Ref<lf::GameObject> prefab = GetEnemyPrefab(kindId);
    if (!prefab) return nullptr;
    lf::GameObject* go = nullptr;
    if (PoolManager* pool = PoolManager::Instance()) {
        go = pool->Get(prefab.Get(), enemyParent ? enemyParent.Get() : nullptr, kindId, false);
    } else {
        go = lf::Instantiate(prefab.Get(), enemyParent ? enemyParent.Get() : nullptr);
        if (go) go->SetName(prefab->Name() + kindId);
    }
    if (!go) return nullptr;
    Enemy* unit = go->GetComponent<Enemy>();
    if (!unit) {
        lf::Debug::LogError("EnemyManager: the template of " + kindId + " has no Enemy");
        lf::Destroy(go);
        return nullptr;
    }
    return unit;
}

void EnemyManager::Create(const EnemyConfig& entry, bool meet) {
    if (entry.KindId.empty()) return;
    const int path = entry.usePathIndex - 1;
    if (!currConfig || path < 0 || path >= static_cast<int>(currConfig->pathList.size())) {
        lf::Debug::LogError("EnemyManager: " + entry.KindId + " names path " +
                            std::to_string(entry.usePathIndex) + ", which the stage does not have");
        return;
    }
    Create(entry, meet, currConfig->pathList[static_cast<size_t>(path)].PointArray);
}

void EnemyManager::Create(const EnemyConfig& entry, bool meet, const std::vector<Point>& path) {
    if (entry.KindId.empty()) return;
    if (path.empty()) {
        lf::Debug::LogError("EnemyManager: an empty path for " + entry.KindId);
        return;
    }
    // "Enemy" + the kind id, the name the guide knows a unit's death by.
    Enemy* unit = MakeUnit(entry.KindId);
    if (!unit) return;
    lf::GameObject& go = unit->GetGameObject();
    // At the first point of its path.
    const Point& first = path.front();
    go.GetTransform().SetPosition({first[0], first[1], ZNow});
    // The first face from the cave's column.
    StageManager* stage = StageManager::Instance();
    const float cave = stage ? static_cast<float>(stage->cavePositoin.x) : first[0];
    EnemyFace face = EnemyFace::Left;
    if (first[0] < cave)
        face = EnemyFace::Left;
    else if (first[0] > cave)
        face = EnemyFace::Right;
    else
        face = cave >= 0 ? EnemyFace::Left : EnemyFace::Right;
    // It starts walking with the battle's health multiplier; each unit a little deeper than the one before.
    unit->Init(entry, stage ? stage->GetUseEnemyHpValue() : 1, face, path, ZNow, 1);
    ZNow += 0.1f;
    // Bosses are listed apart from the other units.
    if (entry.isBoss)
        eBossList.push_back(unit);
    else
        eList.push_back(lf::Ref<IUnit>(unit));
    // Its scale; a unit of skin "2" met in a wave is recorded as met.
    SetScale(entry, go, *unit);
    if (meet && entry.skinID == "2") SaveData::SaveEnemyMeet(entry.KindId);
    // A boss's arrival is shown.
    if (entry.isBoss && stage) stage->DisplayBossArrived();
}

void EnemyManager::SetScale(const EnemyConfig& entry, lf::GameObject& unitObject, Enemy& unit) {
    const float s = entry.scale;
    if (s == 1) return;
    for (lf::Transform* child : unitObject.GetTransform().Children()) {
        const lf::Vector3 scale = child->LocalScale();
        child->SetLocalScale({scale.x * s, scale.y * s, 1});
        if (s < 1) child->SetLocalPosition(child->LocalPosition() + child->Up() * (0.1f * s));
    }
    if (lf::BoxCollider2D* box = unitObject.GetComponent<lf::BoxCollider2D>()) {
        if (s > 1) box->SetOffset({0, 0.125f * s});
        box->SetSize(box->Size() * s);
    }
    if (unit.skeleton && s != 0) unit.skeleton->SetTimeScale(1 / s);
}

// ---- Derived units ----

void EnemyManager::CreateForDerive(const std::string& deriveInstanceID, EnemyFace face, lf::Vector3 position,
                                   const std::vector<Point>& path, int pointIndex, bool effect, float delay) {
    StartCoroutine(DeriveRoutine(deriveInstanceID, face, position, path, pointIndex, effect, delay));
}

void EnemyManager::CreateForDerives(const std::string& deriveInstanceID, EnemyFace face, lf::Vector3 position,
                                    const std::vector<Point>& path, int pointIndex, bool effect, float delay,
                                    int count, float interval) {
    StartCoroutine(
        DerivesRoutine(deriveInstanceID, face, position, path, pointIndex, effect, delay, count, interval));
}

lf::Routine EnemyManager::DeriveRoutine(std::string deriveInstanceID, EnemyFace face, lf::Vector3 position,
                                        std::vector<Point> path, int pointIndex, bool effect, float delay) {
    // The entry of the stage's derive asset.
    const EnemyConfig* found =
        currConfig ? currConfig->deriveConfig.GetConfigWithId(deriveInstanceID) : nullptr;
    if (!found || found->KindId.empty()) co_return;
    const EnemyConfig entry = *found;
    // Delayed, with the split effect: the wave stays open until the unit stands.
    if (delay > 0 && effect) {
        ++creatingOperation;
        if (!derivesEffPrefab) {
            derivesEffPrefab = lf::AssetStore::LoadTemplate(kEffectBundle, "vfx_die_split");
            if (lf::GameObject* parent = lf::GameObject::Find(BattleScene::kEffectParent))
                effParent = &parent->GetTransform();
        }
        if (derivesEffPrefab)
            if (PoolManager* pool = PoolManager::Instance())
                if (lf::GameObject* eff =
                        pool->Get(derivesEffPrefab.Get(), effParent ? effParent.Get() : nullptr, "", false)) {
                    eff->GetTransform().SetPosition(position);
                    eff->SetActive(true);
                }
        AudioController::Instance()->SoundPlay("ES1001_cast");
        co_await lf::WaitForSeconds{delay};
        SpawnDerived(entry, face, position, path, pointIndex);
        --creatingOperation;
        co_return;
    }
    // Otherwise it stands at once.
    SpawnDerived(entry, face, position, path, pointIndex);
}

void EnemyManager::SpawnDerived(const EnemyConfig& entry, EnemyFace face, lf::Vector3 position,
                                const std::vector<Point>& path, int pointIndex) {
    if (path.empty()) return;
    Enemy* unit = MakeUnit(entry.KindId);
    if (!unit) return;
    unit->GetTransform().SetPosition(position);
    StageManager* stage = StageManager::Instance();
    unit->Init(entry, stage ? stage->GetUseEnemyHpValue() : 1, face, path, path.front()[2], pointIndex);
    SetScale(entry, unit->GetGameObject(), *unit);
    // Never a boss, never met, no depth step.
    eList.push_back(lf::Ref<IUnit>(unit));
}

lf::Routine EnemyManager::DerivesRoutine(std::string deriveInstanceID, EnemyFace face, lf::Vector3 position,
                                         std::vector<Point> path, int pointIndex, bool effect, float delay,
                                         int count, float interval) {
    ++creatingOperation;
    for (int i = 0; i < count; ++i) {
        CreateForDerive(deriveInstanceID, face, position, path, pointIndex, effect, delay);
        co_await lf::WaitForSeconds{interval};
    }
    --creatingOperation;
}

// ---- Units leaving ----

void EnemyManager::OnUnitRecycle(const QMsgDispatcher::ParamList& params) {
    // Barriers send their id only.
    if (!params.Holds<IUnit*>(1)) return;
    const IUnit* unit = *params.Get<IUnit*>(1);
    if (!unit) return;
    // Off the list that holds it, the bosses' or the others'; a unit on neither is not this spawner's.
    Enemy* enemy = nullptr;
    auto listed =
        std::find_if(eList.begin(), eList.end(), [unit](const lf::Ref<IUnit>& u) { return u.Get() == unit; });
    if (listed != eList.end()) {
        enemy = dynamic_cast<Enemy*>(listed->Get());
        eList.erase(listed);
    } else {
        auto boss = std::find_if(eBossList.begin(), eBossList.end(), [unit](const lf::Ref<Enemy>& b) {
            return static_cast<const IUnit*>(b.Get()) == unit;
        });
        if (boss == eBossList.end()) return;
        enemy = boss->Get();
        eBossList.erase(boss);
    }
    // For deaths and arrivals alike.
    Global::ActionOnEnemyDead(enemy);
}

// ---- Lists ----

std::vector<lf::Ref<Enemy>> EnemyManager::GetTotalEnemyTarget() {
    std::vector<lf::Ref<Enemy>> out;
    for (const lf::Ref<IUnit>& unit : eList)
        if (unit && !unit->IsDead())
            if (lf::Ref<Enemy> enemy = unit.As<Enemy>()) out.push_back(enemy);
    for (const lf::Ref<Enemy>& boss : eBossList)
        if (boss && !boss->IsDead()) out.push_back(boss);
    return out;
}

void EnemyManager::SendDamageToAllEnemy(float damage, KillAction beKillAc, lf::GameObject* hitEffect) {
    for (const lf::Ref<Enemy>& enemy : GetTotalEnemyTarget()) {
        if (!enemy || enemy->IsDead()) continue;
        enemy->TakeDamage(damage, beKillAc, false);
        if (!hitEffect || !enemy || enemy->IsDead()) continue;
        std::string name = hitEffect->Name();
        if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
        lf::Transform* child = enemy->GetTransform().Find(name);
        lf::GameObject* eff =
            child ? &child->GetGameObject() : lf::Instantiate(hitEffect, &enemy->GetTransform());
        if (!eff) continue;
        eff->SetName(name);
        eff->SetActive(true);
    }
}

void EnemyManager::DestroyAllEnemy() {
    const std::vector<lf::Ref<IUnit>> units = eList;
    for (const lf::Ref<IUnit>& unit : units)
        if (unit && !unit->IsDead()) unit->Dead(true);
}

int EnemyManager::GetOrderInLayer() {
    return maxOrder--;
}

// ---- Skills ----

EnemySkillBehaviour* EnemyManager::GetSkill(const std::string& skillId) {
    std::erase_if(skills_, [](const lf::Ref<EnemySkillBehaviour>& s) { return !s; });
    for (const lf::Ref<EnemySkillBehaviour>& skill : skills_)
        if (skill->Name() == skillId) return skill.Get();
    // The asset as its kind reads it: the shared fields and the kind's own values.
    std::shared_ptr<const EnemySkill> asset = EnemySkillKinds::LoadAsset(skillId);
    if (!asset) {
        lf::Debug::LogError("EnemyManager: no enemy skill " + skillId);
        return nullptr;
    }
    EnemySkillBehaviour* skill = EnemySkillKinds::Make(skillKinds, skillId, GetGameObject());
    if (!skill) return nullptr;
    skill->SetAsset(skillId, std::move(asset));
    skills_.push_back(skill);
    return skill;
}
