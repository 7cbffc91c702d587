/*
 * Keeps two independent collections for one unit, both matched by the record's address: the list
 * of carried buffs and the per-buff entries. The Register calls create an entry on demand through
 * Get, whether or not the buff is listed, while the queries only look up and answer false, 0 or an
 * empty callback when nothing is found. A timer that runs out leaves its entry in place, so the
 * callbacks can still be fetched until UnRegisterAll or Clear.
 */
#include "units/enemies/UnitBuffs.h"

#include <algorithm>
#include <utility>

#include "foundation/records/EnemyBuffInstance.h"

bool UnitBuffs::Carries(const EnemyBuffInstance* buff) const {
    return std::any_of(list_.begin(), list_.end(), [buff](const Buff& b) { return b.get() == buff; });
}

bool UnitBuffs::Add(Buff buff) {
    if (!buff || Carries(buff.get())) return false;
    list_.push_back(std::move(buff));
    return true;
}

void UnitBuffs::Remove(const EnemyBuffInstance* buff) {
    std::erase_if(list_, [buff](const Buff& b) { return b.get() == buff; });
}

UnitBuffs::Entry* UnitBuffs::Find(const EnemyBuffInstance* buff) {
    for (Entry& e : entries_)
        if (e.buff.get() == buff) return &e;
    return nullptr;
}

const UnitBuffs::Entry* UnitBuffs::Find(const EnemyBuffInstance* buff) const {
    for (const Entry& e : entries_)
        if (e.buff.get() == buff) return &e;
    return nullptr;
}

// The reference points into the vector, so it must not be held across a call that adds or erases
// entries.
UnitBuffs::Entry& UnitBuffs::Get(const Buff& buff) {
    if (Entry* e = Find(buff.get())) return *e;
    Entry& e = entries_.emplace_back();
    e.buff = buff;
    return e;
}

void UnitBuffs::RegisterID(const Buff& buff) {
    if (!buff) return;
    Entry& e = Get(buff);
    e.timed = true;
    e.remaining = buff->buffDuration;
}

void UnitBuffs::RegisterID(const Buff& buff, TimeOutAction acTimeOut) {
    if (!buff) return;
    Get(buff).acTimeOut = std::move(acTimeOut);
}

void UnitBuffs::RegisterDamage(const Buff& buff, float sendDamage) {
    if (!buff) return;
    Entry& e = Get(buff);
    // The first damage is taken as it is; after 8, a 5 leaves 8 and a 12 replaces it.
    e.sendDamage = e.hasDamage ? std::max(e.sendDamage, sendDamage) : sendDamage;
    e.hasDamage = true;
}

void UnitBuffs::RegisterKillAc(const Buff& buff, KillAction acKill) {
    if (!buff) return;
    Get(buff).buffKill = std::move(acKill);
}

bool UnitBuffs::BuffTiming(const EnemyBuffInstance* buff, float step) {
    Entry* e = Find(buff);
    if (!e || !e->timed) return false;
    // Tested before the subtraction, since the negative marker would otherwise count as run out on
    // the first step.
    if (e->remaining == EnemyBuffInstance::kForever) return true;
    e->remaining -= step;
    // With 0.3 left and steps of 0.25, the first call leaves 0.05 and the second ends the timer.
    if (e->remaining <= 0) {
        e->timed = false;
        e->remaining = 0;
        return false;
    }
    return true;
}

float UnitBuffs::GetSendDamage(const EnemyBuffInstance* buff) const {
    const Entry* e = Find(buff);
    return e && e->hasDamage ? e->sendDamage : 0;
}

KillAction UnitBuffs::GetBuffKillAction(const EnemyBuffInstance* buff) const {
    const Entry* e = Find(buff);
    return e ? e->buffKill : KillAction{};
}

TimeOutAction UnitBuffs::GetActionTimeOut(const EnemyBuffInstance* buff) const {
    const Entry* e = Find(buff);
    return e ? e->acTimeOut : TimeOutAction{};
}

bool UnitBuffs::HasTimer(const EnemyBuffInstance* buff) const {
    const Entry* e = Find(buff);
    return e && e->timed;
}

float UnitBuffs::RemainingTime(const EnemyBuffInstance* buff) const {
    const Entry* e = Find(buff);
    return e && e->timed ? e->remaining : 0;
}

// This may release the last hold on the record, so the caller's raw pointer may dangle afterwards.
void UnitBuffs::UnRegisterAll(const EnemyBuffInstance* buff) {
    std::erase_if(entries_, [buff](const Entry& e) { return e.buff.get() == buff; });
}

void UnitBuffs::Clear() {
    list_.clear();
    entries_.clear();
}
