#include "towers/launchers/BulletControl.h"

BulletControl::BulletControl(const BulletControl& other) : lf::Component(other) {}
BulletControl::~BulletControl() = default;

void BulletControl::Init(lf::Ref<lf::GameObject>, lf::Ref<lf::GameObject>, lf::Transform*, lf::Transform*,
                         float, int, int, lf::Ref<lf::GameObject>, float) {}
void BulletControl::SetTarget(lf::Transform*, IUnit*, HitAction, bool, FlightAction, FlightAction,
                              AfterAction) {}
lf::Routine BulletControl::SetTargetYiled(lf::Ref<lf::Transform>, lf::Ref<IUnit>, HitAction, bool,
                                          FlightAction, FlightAction, AfterAction) {
    co_return;
}
void BulletControl::Over(lf::GameObject*, bool, IUnit*, const HitAction&, bool, const FlightAction&,
                         const AfterAction&) {}
lf::GameObject* BulletControl::GetBulletGo() {
    return nullptr;
}
lf::GameObject* BulletControl::GetHitGo() {
    return nullptr;
}
void BulletControl::DestroyStep() {}
lf::Routine BulletControl::Stay(lf::Ref<lf::GameObject>) {
    co_return;
}
void BulletControl::OnDestroy() {}
void BulletControl::ReturnAll() {}
lf::GameObject* BulletControl::Borrow(const lf::Ref<lf::GameObject>&, bool, lf::Vector3) {
    return nullptr;
}
void BulletControl::FaceBullet(lf::GameObject*, lf::Vector3, lf::Vector3) {}
