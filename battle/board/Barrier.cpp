#include "battle/board/Barrier.h"

#include <algorithm>
#include <any>

#include "battle/hud/BloodUI.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/startup/Global.h"

Barrier::Barrier(const Barrier& other)
    : lf::Component(other),
      IUnit(other),
      OriHP(other.OriHP),
      EUIPrefab(other.EUIPrefab),
      YOffest(other.YOffest) {}

// ---- Set-up ----

void Barrier::InitBase(int pointThree, int sub, lf::Vector3Int cell, float hp) {
    OriHP = hp;
    _hp = hp;
    running = true;
    anchor = cell;
    isChest = pointThree == 1;
    lf::Vector3 offset;
    switch (sub) {
        case 2:
            kind = BarrierKind::Horizontal;
            offset = {0.5f, 0, 0};
            break;
        case 3:
            kind = BarrierKind::Vertical;
            offset = {0, -0.5f, 0};
            break;
        case 4:
            kind = BarrierKind::Quadrate;
            offset = {0.5f, -0.5f, 0};
            break;
        default:
            kind = BarrierKind::Single;
            break;
    }
    lf::Transform& t = lf::Component::GetTransform();
    t.SetPosition(t.Position() + offset);
}

void Barrier::Init(int pointThree, int sub, lf::Vector3Int cell, SingleBreak onBreak, const MapPoint& point,
                   float hp) {
    InitBase(pointThree, sub, cell, hp);
    awardPoint = point;
    actionSingle = std::move(onBreak);
}

void Barrier::Init(int pointThree, int sub, lf::Vector3Int cell, MultiBreak onBreak,
                   const std::vector<MapPoint>& points, float hp) {
    InitBase(pointThree, sub, cell, hp);
    awardPoints = points;
    action = std::move(onBreak);
}

int Barrier::GetBarrierEnergy() const {
    const MapPoint* point = kind == BarrierKind::Single ? &awardPoint
                            : awardPoints.empty()       ? nullptr
                                                        : &awardPoints[0];
    const GlobalConfig* g = Global::GetGlobalConfig();
    if (!point || !g) return 0;
    const int index = point->MapFour - 1;
    if (index < 0 || index >= static_cast<int>(g->EnergyList.size())) return 0;
    return g->EnergyList[static_cast<size_t>(index)];
}

// ---- Damage and death ----

void Barrier::TakeDamage(float damage, KillAction killAc, bool isCrit) {
    _hp -= damage;
    StageManager* stage = StageManager::Instance();
    if (damage > 0 && isCrit && stage)
        stage->steps.DisplayCritDamage(&lf::Component::GetTransform(), damage, true);
    if (_hp <= 0 && running) {
        const lf::Vector3 position = lf::Component::GetTransform().Position();
        Dead(false);
        CallIfLive(killAc, position, static_cast<IUnit*>(this));
        return;
    }
    if (running) {
        if (BloodUI* bar = GetEUI()) ShowBar(bar);
    }
}

void Barrier::Dead(bool mandatory) {
    (void)mandatory;
    if (!running) return;
    // 1. - 2. Out of play; towers and the roster forget it.
    running = false;
    if (auto* collider = GetComponent<lf::Collider2D>()) collider->SetEnabled(false);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::IUnitRecycle,
                                  {std::any(lf::Component::GetTransform().GetInstanceID())});
    // 3. Its routines and buffs end.
    StopAllCoroutines();
    buffCor = {};
    LeaveBuffs();
    // 4. Its cells open.
    if (kind == BarrierKind::Single) {
        if (actionSingle) actionSingle(this, awardPoint, BarrierKind::Single, anchor);
    } else if (action) {
        action(this, awardPoints, kind, anchor);
    }
    // 5. Its bar and itself back to the pool.
    PoolManager* pool = PoolManager::Instance();
    if (enemyUI) {
        if (pool)
            pool->Recycle(&enemyUI->GetGameObject(), false);
        else
            lf::Destroy(&enemyUI->GetGameObject());
        enemyUI = nullptr;
    }
    if (pool)
        pool->Recycle(&GetGameObject(), false);
    else
        lf::Destroy(&GetGameObject());
}

void Barrier::GetHp(float& hp, float& oriHp, float& shield) {
    hp = _hp;
    oriHp = OriHP;
    shield = 0;
}

lf::Vector3 Barrier::GetHitPosition() {
    return lf::Component::GetTransform().Position();
}

// ---- Health bar ----

BloodUI* Barrier::GetEUI() {
    if (!enemyUI && EUIPrefab) {
        PoolManager* pool = PoolManager::Instance();
        lf::GameObject* parentObject = lf::GameObject::Find(BattleScene::kUnitInfoParent);
        if (pool && parentObject) {
            lf::GameObject* bar = pool->Get(EUIPrefab.Get(), &parentObject->GetTransform(), "", false);
            enemyUI = bar->GetComponent<BloodUI>();
            if (enemyUI) {
                enemyUI->Init(lf::Camera::Main(), &lf::Component::GetTransform(), this, YOffest);
                enemyUI->RefreshNow();
            }
        }
    }
    return enemyUI.Get();
}

void Barrier::ShowBar(BloodUI* bar) {
    bar->SetBlood(true);
    bar->RefreshNow();
}

// ---- Buffs ----

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff) {
    if (!buff) return;
    if (std::find(buffList.begin(), buffList.end(), buff) == buffList.end()) buffList.push_back(buff);
    BuffRegister(*buff);
    if (!buffCor.IsRunning()) buffCor = StartCoroutine(BuffHolder());
}

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) {
    if (!buff) return;
    BuffRegisterTimeOut(*buff, std::move(acTimeOut));
    TakeBuff(std::move(buff));
}

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc) {
    if (!buff) return;
    BuffRegisterDamage(*buff, damage, std::move(killAc));
    TakeBuff(std::move(buff));
}

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc,
                       TimeOutAction acTimeOut) {
    if (!buff) return;
    if (acTimeOut) BuffRegisterTimeOut(*buff, std::move(acTimeOut));
    TakeBuff(std::move(buff), damage, std::move(killAc));
}

lf::Routine Barrier::BuffHolder() {
    co_return;
}

void Barrier::CalculateAllBuff() {}

void Barrier::SetDotEff(bool has) {
    (void)has;
}

void Barrier::BuffRegister(EnemyBuffInstance& buff) {
    (void)buff;
}

void Barrier::BuffRegisterTimeOut(EnemyBuffInstance& buff, TimeOutAction acTimeOut) {
    (void)buff;
    (void)acTimeOut;
}

void Barrier::BuffRegisterDamage(EnemyBuffInstance& buff, float damage, KillAction killAc) {
    (void)buff;
    (void)damage;
    (void)killAc;
}

void Barrier::LeaveBuffs() {
    buffList.clear();
}
