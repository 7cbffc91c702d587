/*
 * Watches the hits on its units and speeds a unit up when its health share is low. Init stores a
 * kind's buff and level together and hooks WhenHit to the unit; WhenHit needs both entries and
 * looks them up by kind. After ResetValue a hit finds neither and changes nothing.
 */
#include "units/enemy_skills/EnemySkill1004.h"

#include <algorithm>

#include "engine/json/JsonReader.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "units/enemies/Enemy.h"

EnemySkill1004::Values EnemySkill1004::Values::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Values v;
    EnemySkill::ReadInto(r, v);
    v.sklValueList = r.List<float>("sklValueList", kNeed);
    v.sklLimitList = r.List<float>("sklLimitList", kNeed);
    return v;
}

int EnemySkill1004::Values::LevelCount() const {
    int n = EnemySkill::LevelCount();
    n = std::min(n, static_cast<int>(sklValueList.size()));
    n = std::min(n, static_cast<int>(sklLimitList.size()));
    return n;
}

void EnemySkill1004::Init(Enemy* unit, int level) {
    EnemySkillBehaviour::Init(unit, level);
    if (!unit) return;
    const std::string& kind = KindOf(*unit);
    if (!BuffInstanceDict.count(kind)) {
        auto buff = std::make_shared<EnemyBuffInstance>();
        buff->buffType = EnemyBuffType::MoveSpeedUp;
        buff->buffStrength = LevelEntry(KindValues<Values>().sklValueList, level, "sklValueList");
        buff->buffDuration = EnemyBuffInstance::kForever;
        BuffInstanceDict[kind] = std::move(buff);
        sklLvDict[kind] = level;
    }
    // Once per unit, also when a hatched egg takes its skills again.
    const ActionEnemyFight hook(this, &EnemySkill1004::WhenHit);
    // Without this removal a second Init on the same unit would make WhenHit run twice for one
    // hit.
    unit->OnHitAfter -= hook;
    unit->OnHitAfter += hook;
}

void EnemySkill1004::ResetValue() {
    BuffInstanceDict.clear();
    sklLvDict.clear();
}

float EnemySkill1004::WhenHit(Enemy* unit, float /*damage*/) {
    if (!unit) return 0;
    const std::string& kind = KindOf(*unit);
    const auto buff = BuffInstanceDict.find(kind);
    const auto level = sklLvDict.find(kind);
    if (buff == BuffInstanceDict.end() || level == sklLvDict.end()) return 0;
    float hp = 0, full = 0, shield = 0;
    unit->GetHp(hp, full, shield);
    // Keeps the division below from dividing by zero.
    if (full <= 0) return 0;
    // The limit itself counts: at a limit of 0.5, 50 of 100 health triggers the haste and 51 does
    // not. The shield is fetched along with the health but plays no part in the share.
    if (hp / full <= LevelEntry(KindValues<Values>().sklLimitList, level->second, "sklLimitList")) {
        CreateCastEff(unit);
        unit->TakeBuff(buff->second);
    }
    return 0;
}
