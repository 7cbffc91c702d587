#include "towers/core/Tower.h"

#include "foundation/records/TowerData.h"
#include "towers/launchers/BulletControl.h"
#include "towers/talents/TowerTalent.h"

Tower::Tower(const Tower& other) : lf::Component(other), lf::ITriggerListener(other) {}
Tower::~Tower() = default;

void Tower::Awake() {}
void Tower::Start() {}
void Tower::OnDisable() {}
void Tower::SetInitValue(lf::Ref<IUnit> focus, std::string id, std::shared_ptr<TowerData> data,
                         lf::Vector3Int seat, float atkUp, float next, int lv) {
    currFocus = focus;
    currFocusId = UnitId(focus.Get());
    towerID = std::move(id);
    useData = std::move(data);
    useV3 = seat;
    baseAtkUp = atkUp;
    nextCost = next;
    Level = lv;
}
lf::Routine Tower::StartRoutine() {
    co_return;
}
void Tower::DisplayTalentFocus() {}
lf::Routine Tower::WaitForDisplayTalentFocus() {
    co_return;
}
void Tower::AddTalentFocusContent(const std::string&, int, TowerTalentRarity) {}
void Tower::SetInOpenTowerOperation(bool set) {
    inOpen = set;
}
void Tower::FollowEnergyChange(float) {}
void Tower::DisableStep() {}
void Tower::InitBulletControl() {}
void Tower::Recycle(bool) {}
void Tower::SetLevelScale(int) {}
void Tower::SetPuppetSkin() {}
void Tower::TurnFace(IUnit*) {}
void Tower::SetPuppetAnim() {}
void Tower::SetFirePosition() {}
void Tower::SetAtkInterval(float, bool) {}
void Tower::SetDamage(float, bool) {}
void Tower::SetBulletFlySpeed(float) {}
void Tower::LevelUp(float next) {
    nextCost = next;
    ++Level;
}
void Tower::SendDamage(IUnit*, int, bool, lf::Vector3) {}
float Tower::BeforeHitCalculateDamage(IUnit*, bool) {
    return damage;
}
void Tower::EndHitCalculate(IUnit* e) {
    OnHitAfter.Raise(this, e);
}
bool Tower::GetCrit() {
    return false;
}
float Tower::CritDamage(float useDamage) {
    return cirtDamage * useDamage;
}
lf::Routine Tower::Fight() {
    co_return;
}
void Tower::AtkSound() {}
void Tower::AtkHit() {}
void Tower::PuppetAtk() {}
lf::Ref<IUnit> Tower::GetEnemyTarget() {
    return {};
}
lf::Routine Tower::YieldToWaitAtkInterval(float) {
    co_return;
}
lf::Routine Tower::YieldToWaitSomeTime(float) {
    co_return;
}
void Tower::OnIUnitRecycle(const QMsgDispatcher::ParamList&) {}
std::vector<lf::Ref<IUnit>>& Tower::CastCircleIUnit(lf::Vector2, float, std::string_view) {
    tempTargets.clear();
    return tempTargets;
}
void Tower::UnitBeKill(lf::Vector3, IUnit*) {}
void Tower::ActionAtkAnimBegin() {
    OnAttackAnimBegin.Raise(this);
}
void Tower::ActionAtkAnimCompleted() {
    OnAttackAnimCompleted.Raise(this);
}
void Tower::OnSetFocus(const QMsgDispatcher::ParamList&) {}
void Tower::OnCancelFocus(const QMsgDispatcher::ParamList&) {
    currFocus.Reset();
    currFocusId = 0;
}
void Tower::OnTriggerEnter2D(lf::Collider2D*) {}
void Tower::OnTriggerExit2D(lf::Collider2D*) {}
void Tower::CalculateAllValue() {}
bool Tower::TakeBuff(std::shared_ptr<TowerBuffInstance>, bool) {
    return false;
}
bool Tower::TakeBuff(std::shared_ptr<TowerBuffInstance>, Delegate<void(Tower*)>, bool) {
    return false;
}
void Tower::BuffDuration(const std::shared_ptr<TowerBuffInstance>&) {}
bool Tower::RemoveBuff(const TowerBuffInstance*) {
    return false;
}
void Tower::SetActionHitBefore(HitBeforeHandler handler) {
    OnHitBefore.push_back(std::move(handler));
}
void Tower::RegisterMsg() {}
void Tower::UnRegisterMsg() {}
std::shared_ptr<TowerTalent> Tower::GetTalent(const std::string&) {
    return nullptr;
}
Delegate<void(IUnit*, int, bool, lf::Vector3)> Tower::HitCallback() {
    return {this, &Tower::SendDamage};
}
KillAction Tower::KillCallback() {
    return {this, &Tower::UnitBeKill};
}
lf::Routine Tower::BuffTimer(std::shared_ptr<TowerBuffInstance>) {
    co_return;
}
void Tower::ShowEffect(lf::Ref<lf::GameObject>&, const char*) {}
lf::Ref<lf::GameObject> Tower::LoadTemplateAt(const std::string&) {
    return {};
}
