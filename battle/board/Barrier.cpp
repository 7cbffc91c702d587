/*
 * Runs a barrier's life from placement through hits and buff ticks to its return to the pool. Init
 * stores the covered cells and the break callback, and TakeDamage is the one place where hit
 * points fall, for direct hits and for the buff routine alike. When they reach zero it calls Dead,
 * which tears everything down and reports the cells. `running` ties these together: it is set by
 * InitBase, cleared first in Dead, and tested after each step that may have killed the barrier.
 */
#include "battle/board/Barrier.h"

#include <algorithm>
#include <any>

#include "battle/hud/BloodUI.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/startup/Global.h"

// Takes over the template's settings only. Hit points, callbacks, buffs and the bar start from
// their defaults, so a copy is not in play until Init is called.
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
    // The offset is added to the current position, so the object must stand at its anchor cell
    // before Init, and a second Init without placing it again would shift it twice. A Quadrate
    // barrier placed at (3, 2) ends at (3.5, 1.5), the middle of its four cells.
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

// The level counts from 1 and the list from 0: MapFour 3 reads EnergyList[2], while MapFour 0
// gives index -1 and so no energy. Larger barriers answer for their first cell, and one without
// cells gives 0.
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
    // Shown before the death check, so a killing critical hit displays its number too.
    if (damage > 0 && isCrit && stage)
        stage->steps.DisplayCritDamage(&lf::Component::GetTransform(), damage, true);
    if (_hp <= 0 && running) {
        // The position is read before Dead gives the object back to the pool. The kill callback
        // runs after Dead, so it meets a barrier that already counts as dead.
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
    // A second call ends here. As the flag falls before the message and the callbacks go out, none
    // of them can start the teardown again or find the barrier alive.
    if (!running) return;
    // Out of play; towers and the roster forget it.
    running = false;
    if (auto* collider = GetComponent<lf::Collider2D>()) collider->SetEnabled(false);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::IUnitRecycle,
                                  {std::any(lf::Component::GetTransform().GetInstanceID())});
    // Its routines and buffs end.
    StopAllCoroutines();
    buffCor = {};
    buffList.Clear();
    // Its cells open.
    if (kind == BarrierKind::Single) {
        if (actionSingle) actionSingle(this, awardPoint, BarrierKind::Single, anchor);
    } else if (action) {
        action(this, awardPoints, kind, anchor);
    }
    // Its bar and itself back to the pool.
    PoolManager* pool = PoolManager::Instance();
    if (enemyUI) {
        if (pool)
            pool->Recycle(&enemyUI->GetGameObject(), false);
        else
            lf::Destroy(&enemyUI->GetGameObject());
        // Forgetting the bar makes a reused barrier fetch its own, instead of drawing on one that
        // the pool may have lent to another unit.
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
    // The bar is fetched on first demand, so a barrier that is never hit needs none. Without a
    // pool or the parent object the result is null, and the next call tries again.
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
    buffList.Add(buff);
    buffList.RegisterID(buff);
    // One routine serves all buffs; a buff that arrives while it runs is counted from the next
    // tick.
    if (!buffCor.IsRunning()) buffCor = StartCoroutine(BuffHolder());
}

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, TimeOutAction acTimeOut) {
    if (!buff) return;
    buffList.RegisterID(buff, std::move(acTimeOut));
    TakeBuff(std::move(buff));
}

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc) {
    if (!buff) return;
    // Damage and callback must be registered before TakeBuff, because the routine it may start
    // reads them in its first tick, and because `buff` is moved away by that call.
    buffList.RegisterDamage(buff, damage);
    buffList.RegisterKillAc(buff, std::move(killAc));
    TakeBuff(std::move(buff));
}

void Barrier::TakeBuff(std::shared_ptr<EnemyBuffInstance> buff, float damage, KillAction killAc,
                       TimeOutAction acTimeOut) {
    if (!buff) return;
    if (acTimeOut) buffList.RegisterID(buff, std::move(acTimeOut));
    TakeBuff(std::move(buff), damage, std::move(killAc));
}

lf::Routine Barrier::BuffHolder() {
    // The damage of the buffs it has, then one tick a second of game time.
    if (buffList.Empty()) co_return;
    CalculateAllBuff();
    if (!running) co_return;
    co_await lf::WaitForSeconds{1};
    for (;;) {
        // A second off every buff; those run out leave, with their time-out callback.
        const std::vector<UnitBuffs::Buff> carried = buffList.List();
        // Walks a copy, since expired buffs are removed from the list inside the loop. Expiry
        // comes before damage, so a buff that runs out on this tick deals nothing in it.
        for (const UnitBuffs::Buff& buff : carried) {
            if (buffList.BuffTiming(buff.get(), 1)) continue;
            // Taken out first, because UnRegisterAll drops the stored callback.
            TimeOutAction timeOut = buffList.GetActionTimeOut(buff.get());
            buffList.Remove(buff.get());
            buffList.UnRegisterAll(buff.get());
            CallIfLive(timeOut, static_cast<IUnit*>(this), 0, false);
        }
        // The tick's damage, once, from the buffs left.
        if (buffList.Empty()) {
            SetDotEff(false);
            co_return;
        }
        CalculateAllBuff();
        if (!running) co_return;
        co_await lf::WaitForSeconds{1};
    }
}

void Barrier::CalculateAllBuff() {
    float total = 0;
    KillAction kill;
    for (const UnitBuffs::Buff& buff : buffList.List()) {
        // Each buff adds its strength times the damage registered with it: 0.2 of 50 and 0.1 of
        // 100 make one hit of 20. If that hit kills, the callback of the last buff counted is the
        // one called.
        if (!buff || buff->buffType != EnemyBuffType::DamageRatio) continue;
        total += buff->buffStrength * buffList.GetSendDamage(buff.get());
        kill = buffList.GetBuffKillAction(buff.get());
    }
    if (total == 0) {
        SetDotEff(false);
        return;
    }
    TakeDamage(total, kill, false);
    // The hit may have ended the barrier, and a recycled one must not light its effect again.
    if (running) SetDotEff(true);
}

void Barrier::SetDotEff(bool has) {
    if (!has) {
        if (dotEff) dotEff->SetActive(false);
        return;
    }
    // The template is looked up once per barrier; if it is absent, later ticks go on without an
    // effect.
    if (!dotEff && !dotTried_) {
        dotTried_ = true;
        lf::Ref<lf::GameObject> prefab =
            lf::AssetStore::LoadTemplate<lf::GameObject>("ABPrefab/Effect/Common", "DotDebuff");
        if (prefab) dotEff = lf::Instantiate(prefab.Get(), &lf::Component::GetTransform());
    }
    if (dotEff) dotEff->SetActive(true);
}
