/*
 * Builds the battle scene the tower tests run in and the enemy they shoot at. SetUp defines the
 * layer, the scene parents and the templates before it makes the pool and the roster. A test then
 * passes a record to Build, which caches it and has the roster place the tower. Hits and buffs
 * reach a FakeUnit through TakeDamage and the TakeBuff overloads, which record them, and a hit
 * that uses up its HP leads on to Dead and the kill callback.
 */
#include "tests/towers/TowerFixture.h"

#include <any>

#include "engine/assets/AssetStore.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/PoolManager.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"
#include "towers/launchers/BulletControl.h"

namespace lf::test {

// ---- FakeUnit ----

void FakeUnit::TakeDamage(float damage, KillAction killAc, bool isCrit) {
    // Recorded as given, before the shield takes its share, so hits shows what was dealt and not
    // what was lost. Heals appear as negative numbers, and hits on a dead unit are noted too.
    hits.push_back(damage);
    crits.push_back(isCrit);
    if (damage > 0) {
        // With a shield of 30, a hit of 20 leaves 10 and costs no HP, while a hit of 50 empties it
        // and takes 20 HP.
        if (shield > 0) {
            if (damage <= shield) {
                shield -= damage;
                damage = 0;
            } else {
                damage -= shield;
                shield = 0;
            }
        }
        hp -= damage;
    } else {
        // The amount is zero or negative here, so subtracting it adds HP: -30 on 90 of 100 gives
        // 120, cut to 100.
        hp = std::min(oriHp, hp - damage);
    }
    // Dead clears running, so a further hit on a unit with no HP neither recycles it again nor
    // repeats the callback.
    if (hp <= 0 && running) {
        Dead(false);
        CallIfLive(killAc, GetHitPosition(), static_cast<IUnit*>(this));
    }
}

void FakeUnit::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) {
    // Compared by pointer: the same instance is kept once however often it is given, while two
    // instances with equal contents are both kept.
    if (std::find(buffs.begin(), buffs.end(), buff) == buffs.end()) buffs.push_back(buff);
}

void FakeUnit::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction) {
    TakeBuff(std::move(buff));
}

void FakeUnit::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc) {
    // Noted on every call, even for a buff already held, so these two lists can grow longer than
    // buffs. The damage costs no HP and the callback is only stored, for a test to run itself.
    buffDamages.push_back(damage);
    buffKills.push_back(std::move(killAc));
    TakeBuff(std::move(buff));
}

void FakeUnit::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc,
                        TimeOutAction) {
    TakeBuff(std::move(buff), damage, std::move(killAc));
}

void FakeUnit::Dead(bool) {
    // Counted before the guard, so deadCalls shows repeated calls while the steps below happen
    // once.
    ++deadCalls;
    if (!running) return;
    running = false;
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    QMsgDispatcher::SendGlobalMsg(
        nullptr, MsgName::IUnitRecycle,
        {std::any(GetTransform().GetInstanceID()), std::any(static_cast<IUnit*>(this))});
}

void FakeUnit::GetHp(float& outHp, float& outOriHp, float& outShield) {
    outHp = hp;
    outOriHp = oriHp;
    outShield = shield;
}

Vector3 FakeUnit::GetHitPosition() {
    Vector3 at = GetTransform().Position();
    at.z = 0;
    return at;
}

// ---- TowerFixture ----

void TowerFixture::SetUp() {
    EngineTest::SetUp();
    // MakeEnemy sets the layer by this number and not by its name, so the two have to stay the
    // same.
    LayerMask::Define(8, "IUnit");
    GameObject* scene = GameObject::Create("SceneObj");
    for (const char* name : {"TowerParent", "BulletParent", "EffectParent"})
        GameObject::Create(name, &scene->GetTransform());

    // The function reads shapeLauncher and shapeTower when it runs, so a test has to set them
    // before its first Build.
    AssetStore::RegisterTemplate(kBundle, "TowerPrefab", [this] {
        GameObject* root = GameObject::CreateTemplate("TowerPrefab");
        root->SetTag("Tower");
        auto* rangeTrigger = root->AddComponent<CircleCollider2D>();
        rangeTrigger->SetRadius(2);
        rangeTrigger->SetTrigger(true);
        GameObject::Create("Puppet", &root->GetTransform())->AddComponent<SkeletonAnimation>();
        GameObject* tips = GameObject::Create("Tips", &root->GetTransform());
        tips->SetActive(false);
        GameObject::Create("Stack", &root->GetTransform());
        GameObject::Create("FirePosition", &root->GetTransform());
        auto* launcher = root->AddComponent<BulletControl>();
        if (shapeLauncher) shapeLauncher(*launcher);
        root->AddComponent<Tower>();
        // Runs last, when all the children and components are in place for the hook to change.
        if (shapeTower) shapeTower(*root);
        return root;
    });
    for (const char* name : {"Bullet", "BulletHit", "BulletHead"})
        AssetStore::RegisterTemplate(kBundle, name, [name] { return GameObject::CreateTemplate(name); });
    pool = GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    roster = GameObject::Create("TowerManager")->AddComponent<TowerManager>();
    roster->Init(HeroClass::None);
}

void TowerFixture::TearDown() {
    EngineTest::TearDown();
}

BareStage* TowerFixture::MakeStage(float energy) {
    GameObject* go = GameObject::Create("StageManager");
    stage = go->AddComponent<BareStage>();
    stage->inFirst = false;
    stage->TakeEnegry(energy, 0, false, {}, false, false);
    // Without a stage it sends the battle back to the menu, which ends the pool: the test goes on.
    pool->end = false;
    return stage;
}

std::shared_ptr<TowerData> TowerFixture::MakeData(std::vector<float> interval, std::vector<float> atk,
                                                  std::vector<float> range, float windUp) {
    auto data = std::make_shared<TowerData>();
    data->towerName = "T999";
    data->towerClass = TowerClass::Flower;
    data->atkIntervalList = std::move(interval);
    data->atkValue1List = std::move(atk);
    data->atkRangeList = std::move(range);
    data->attackReadyDuration = windUp;
    data->bulletFlySpeed = 50;
    data->bulletPrefab = std::string(kBundle) + "/Bullet";
    data->bulletHitPrefab = std::string(kBundle) + "/BulletHit";
    data->bulletHeadPrefab = std::string(kBundle) + "/BulletHead";
    return data;
}

Tower* TowerFixture::Build(Vector3Int seat, std::shared_ptr<TowerData> data, int lv) {
    // Cached under the test id as well as passed on below, so a look-up by id during the battle
    // finds this same record.
    roster->towerDataDict[kId] = data;
    roster->RegisterSeat(seat, true);
    return roster->BuildTower(seat, kId, data, lv, false);
}

FakeUnit* TowerFixture::MakeEnemy(Vector3 at, float hp, const char* tag) {
    GameObject* go = GameObject::Create("Enemy");
    go->SetTag(tag);
    go->SetLayer(8);
    go->GetTransform().SetPosition(at);
    go->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    auto* unit = go->AddComponent<FakeUnit>();
    unit->hp = unit->oriHp = hp;
    return unit;
}

}  // namespace lf::test
