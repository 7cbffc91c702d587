// StageManager: battle energy, base HP, the hidden difficulty and the normal mode's HP multipliers.
#include "battle/stage/StageManager.h"

#include <algorithm>

#include "foundation/config/GlobalConfig.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/SaveData.h"

// ---- Energy ----

void StageManager::SetInitEnergy() {
    _energy = currConfig ? static_cast<float>(currConfig->InitEnergy) : 0;
    // The pre-battle energy ad serves one battle only.
    if (Global::SuperInitEnergy) {
        const GlobalConfig* g = Global::GetGlobalConfig();
        _energy += g ? static_cast<float>(g->adRewardEnergy) : 0;
        Global::SuperInitEnergy = false;
    }
}

float StageManager::CheckEnergyCost(float energy, float off) const {
    return (1 - off) * energy;
}

void StageManager::EnegryCost(float energy, float off) {
    _energy -= (1 - off) * energy;
    steps.UpdateEnergyText(_energy);
    OnEnegryChange.Raise(_energy);
}

float StageManager::CheckEnergyAdd(float energy, float buff, bool isBarrier) const {
    return (isBarrier ? 1 + buff + barrierEnegryBuff : 1 + buff) * energy;
}

void StageManager::TakeEnegry(float energy, float buff, bool showFollowUI, lf::Vector3 worldPosition,
                              bool isBarrier, bool isChest) {
    if (energy <= 0) return;
    const float amount = CheckEnergyAdd(energy, buff, isBarrier);
    _energy += amount;
    steps.UpdateEnergyText(_energy);
    if (showFollowUI) {
        if (isChest)
            steps.EnegryUIFollowBig(amount, worldPosition);
        else
            steps.EnegryUIFollow(amount, worldPosition);
    }
    OnEnegryChange.Raise(_energy);
}

void StageManager::TakeResourceWhenEnemyKill(float energy, float gold, float exp, lf::Vector3 worldPosition) {
    TakeEnegry(energy, 0, true, worldPosition, false, false);
    getGold += gold;
    getExp += exp;
}

// ---- Base HP ----

void StageManager::SetHpChange(int changeValue) {
    // No change, a loss while protected, or HP already below 0: nothing at all.
    if (changeValue == 0 || (changeValue < 0 && hpProtect)) return;
    if (_hp < 0) return;
    // A battle whose end is settled takes no more hits; a revive's refill still lands.
    if (changeValue < 0 && settledEnd_ != BattleEnd::None) return;
    // The shield takes a loss it can cover whole; a larger loss empties it and still applies in full.
    int change = changeValue;
    if (changeValue < 0 && Shield > 0) {
        if (Shield >= -changeValue) {
            Shield += changeValue;
            change = 0;
        } else {
            Shield = 0;
        }
    }
    // Clamped to 0 .. the ceiling; the hero's bar follows.
    _hp = std::clamp(_hp + change, 0, GetOriHpMax());
    steps.HeroUpdateHP(_hp, GetOriHpMax(), Shield);
    // At 0: the defeat, or the revive offer while revives are left and ads are on.
    if (_hp == 0) {
        const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
        const int limit = g ? g->reviveLimt : 0;
        if (closeAD || reviveCount >= limit)
            StartCoroutine(Defeat());
        else
            StartCoroutine(DeadWaitPlayerChoose());
        return;
    }
    // The hero reacts to the whole loss, also when the shield took it.
    if (changeValue < 0) steps.HeroTakeDamage(static_cast<float>(-changeValue));
}

int StageManager::GetUseHpMax() {
    return GetOriHpMax();
}

int StageManager::GetOriHpMax() {
    return steps.HeroHPMax();
}

// ---- Difficulty ----

void StageManager::InitHiddenDiff() {
    if (!Global::useDiff) {
        useHiddenDiff = 1;
        return;
    }
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const int64_t hidden = currConfig ? currConfig->HiddenFighting : 0;
    const float value = g ? g->GetHiddenFightingPercent(SaveData::GetPlayerFighting(), hidden) : 1;
    useHiddenDiff = std::clamp(value, 0.0f, 2.0f);
}

float StageManager::GetUseEnemyHpValue() {
    return (currConfig ? currConfig->enemyHp : 0) * useHiddenDiff * Global::DifficultValue();
}

float StageManager::GetUseBarrierHpValue(int mapFive) {
    const GlobalConfig* g = globalConfig ? globalConfig : Global::GetGlobalConfig();
    const float base = g ? g->BarrierHp(mapFive - 1) : 0;
    return base * Global::DifficultValue() * (currConfig ? currConfig->barrierHp : 0) * useHiddenDiff;
}
