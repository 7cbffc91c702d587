#pragma once

#include <memory>
#include <vector>

#include "towers/core/IUnit.h"

class EnemyBuffInstance;

// The buffs one unit carries and the unit's own part of each. A buff record (EnemyBuffInstance) is made
// once by its source (a tower's configured debuff, a talent, a hero or enemy skill, a prop) and put on any
// number of units; it may sit inside a cached asset, so nothing of one unit is ever written into it. Each
// unit keeps here, per record: its remaining time, its time-out callback, the damage a DamageRatio buff
// scales for it (the larger value stays) and the kill callback of that damage.
//
// The operations are the record's per-unit operations, asked of this unit's book with the record as key:
// RegisterID starts (or restarts) the timer at the record's buffDuration; BuffTiming counts it down
// (-100, EnemyBuffInstance::kForever, never runs out); UnRegisterAll forgets this unit's entry. The list
// keeps the records in the order first taken; a record is listed once.
class UnitBuffs {
  public:
    using Buff = std::shared_ptr<EnemyBuffInstance>;

    // The records carried, in the order first taken.
    const std::vector<Buff>& List() const { return list_; }
    bool Empty() const { return list_.empty(); }
    bool Carries(const EnemyBuffInstance* buff) const;
    // Lists the record unless it is listed already; true when it was added.
    bool Add(Buff buff);
    // Takes the record off the list (its entry stays until UnRegisterAll).
    void Remove(const EnemyBuffInstance* buff);

    // The timer at the record's full duration, replacing any time left.
    void RegisterID(const Buff& buff);
    // Stores the time-out callback, replacing an earlier one.
    void RegisterID(const Buff& buff, TimeOutAction acTimeOut);
    // Stores the damage the buff scales; when one is stored, the larger of the two stays.
    void RegisterDamage(const Buff& buff, float sendDamage);
    // Stores the kill callback of the buff's damage, replacing an earlier one (none may be stored).
    void RegisterKillAc(const Buff& buff, KillAction acKill);
    // Counts the timer down by `step`: false without a timer; true, without counting, while the time left
    // is exactly -100; otherwise true until the time left reaches 0 or less, when the timer is forgotten
    // and the answer is false.
    bool BuffTiming(const EnemyBuffInstance* buff, float step);
    float GetSendDamage(const EnemyBuffInstance* buff) const;
    KillAction GetBuffKillAction(const EnemyBuffInstance* buff) const;
    TimeOutAction GetActionTimeOut(const EnemyBuffInstance* buff) const;
    // Whether the unit has a timer in the record, and its time left (0 without one).
    bool HasTimer(const EnemyBuffInstance* buff) const;
    float RemainingTime(const EnemyBuffInstance* buff) const;
    // Forgets this unit's entry in the record: timer, time-out, damage and kill callback.
    void UnRegisterAll(const EnemyBuffInstance* buff);
    // Empties the list and forgets every entry (the unit leaves the battle, or starts a new life).
    void Clear();

  private:
    struct Entry {
        Buff buff;  // keeps the key's record alive while its entry exists
        bool timed = false;
        float remaining = 0;
        TimeOutAction acTimeOut;
        bool hasDamage = false;
        float sendDamage = 0;
        KillAction buffKill;
    };
    Entry* Find(const EnemyBuffInstance* buff);
    const Entry* Find(const EnemyBuffInstance* buff) const;
    Entry& Get(const Buff& buff);

    std::vector<Buff> list_;
    std::vector<Entry> entries_;
};
