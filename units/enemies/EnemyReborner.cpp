#include "units/enemies/EnemyReborner.h"

#include <algorithm>

#include "battle/hud/BloodUI.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "units/enemy_skills/EnemySkill1007.h"

float EnemyReborner::RebornWait() const {
    return skill1007 ? skill1007->rebornWait() : EnemySkill1007::Values{}.rebornWait;
}

float EnemyReborner::ChangeTime() const {
    return skill1007 ? skill1007->changeTime() : EnemySkill1007::Values{}.changeTime;
}

float EnemyReborner::EggHpPercent() const {
    return skill1007 ? skill1007->eggHpPercent() : EnemySkill1007::Values{}.eggHpPercent;
}

void EnemyReborner::Init(const EnemyConfig& config, float enemyPercent, EnemyFace face,
                         const std::vector<Point>& path, float z, int /*pointIndex*/) {
    inChange = false;
    inReborn = false;
    eggHp = 0;
    rebornCor = {};
    skill1007 = nullptr;
    Enemy::Init(config, enemyPercent, face, path, z, 1);
    if (useSkill1.As<EnemySkill1007>())
        skill1007 = useSkill1.As<EnemySkill1007>();
    else if (useSkill2.As<EnemySkill1007>())
        skill1007 = useSkill2.As<EnemySkill1007>();
    else
        lf::Debug::LogError("技能 EnemySkill1007 加载错误");
}

bool EnemyReborner::IsDead() {
    return inChange || _hp <= 0 || !running;
}

void EnemyReborner::GetHp(float& hp, float& full, float& shield) {
    if (!inReborn) {
        Enemy::GetHp(hp, full, shield);
        return;
    }
    hp = eggHp;
    full = useConfig.Hp() * EggHpPercent();
    shield = _shield;
}

void EnemyReborner::Dead(bool mandatory) {
    // A forced death, or the death of the egg: the unit leaves.
    if (mandatory || inReborn || left_) {
        Enemy::Dead(mandatory);
        return;
    }
    // The unit becomes an egg where it fell: no recycle message, the collider stays, no death hook.
    inReborn = true;
    StopAllCoroutines();
    buffCor = {};
    rebornCor = StartCoroutine(Reborn());
}

lf::Routine EnemyReborner::Reborn() {
    // The entry's health again; the buffs and what they showed are gone; a hold in progress is given up.
    _hp = useConfig.Hp();
    dazedCount = 0;
    eggHp = useConfig.Hp() * EggHpPercent();
    buffs.Clear();
    SetMoveSp(1);
    SetEffect(stunEff, "StunEff", false);
    SetEffect(sleepEff, "SleepEff", false);
    SetEffect(dotEff, "DotDebuff", false);
    inSkill = false;
    for (const lf::Ref<EnemySkillBehaviour>& skill : {useSkill1, useSkill2})
        if (skill) skill->StopHold(this);
    // Into the egg, the egg's wait, out of the egg.
    co_await EnterChange();
    co_await lf::WaitForSeconds{RebornWait()};
    co_await EnterChange();
    // Hatch: walking on from here, the skills set up again (their hooks stay single).
    StartCoroutine(MoveToNextYiled());
    LoadSkill(useConfig.skl1ID, useConfig.skl1Lv, useSkill1);
    LoadSkill(useConfig.skl2ID, useConfig.skl2Lv, useSkill2);
    inReborn = false;
    rebornCor = {};
}

lf::Routine EnemyReborner::EnterChange() {
    inChange = true;
    if (skill1007) skill1007->CreateCastEff(this);
    co_await lf::WaitForSeconds{ChangeTime()};
    inChange = false;
}

void EnemyReborner::TakeDamage(float damage, KillAction killAc, bool isCrit) {
    // Changing, it takes no damage; alive, it takes damage as any enemy.
    if (inChange) return;
    if (!inReborn) {
        Enemy::TakeDamage(damage, std::move(killAc), isCrit);
        return;
    }
    // The egg: the shield first, then the egg's health; a heal never passes full health.
    if (damage > 0) {
        damage = BeforeHitCalculateDamage(damage);
        if (_shield <= 0) {
            eggHp -= damage;
        } else if (_shield < damage) {
            eggHp -= damage - _shield;
            _shield = 0;
        } else {
            _shield -= damage;
        }
    } else {
        eggHp = std::min(eggHp - damage, oriHp);
    }
    if (isCrit && damage > 0)
        if (StageManager* stage = StageManager::Instance())
            stage->steps.DisplayCritDamage(&GetTransform(), damage, false);
    // The egg broken: the unit's death, and the killer is paid.
    if (eggHp <= 0 && running) {
        Enemy::Dead(false);
        CallIfLive(killAc, GetHitPosition(), static_cast<IUnit*>(this));
        return;
    }
    if (left_) return;
    if (BloodUI* bar = GetEUI()) {
        bar->SetBlood(true);
        bar->RefreshNow();
    }
    if (damage > 0) EndHitCalculate(damage);
}
