/*
 * Turns each tower-added message into a delayed scan around the hero that buffs what it finds.
 * Init stores its inputs before it registers, so the handler has them from the first message on.
 * Every message rescans the whole area, so towers already standing are given the buff again along
 * with the new one.
 */
#include "units/hero_skills/HS2004Holder.h"

#include <utility>
#include <vector>

#include "battle/board/BattleLayers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/records/TowerData.h"
#include "towers/core/Tower.h"
#include "units/hero/Hero.h"

void HS2004Holder::Init(Hero* hero, std::shared_ptr<TowerBuffInstance> b, float reach,
                        std::function<void(lf::Transform&)> callback) {
    currHero = hero;
    buff = std::move(b);
    value2 = reach;
    buffAc = std::move(callback);
    RegisterMsg();
}

void HS2004Holder::RegisterMsg() {
    // The flag keeps a repeated Init from registering the receiver twice.
    if (registered_) return;
    registered_ = true;
    QMsgDispatcher::RegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenTowerAdd,
                                      {this, &HS2004Holder::OnWhenTowerAdd});
}

void HS2004Holder::UnRegisterMsg() {
    if (!registered_) return;
    registered_ = false;
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenTowerAdd);
}

void HS2004Holder::OnDestroy() {
    UnRegisterMsg();
}

void HS2004Holder::OnWhenTowerAdd(const QMsgDispatcher::ParamList& /*params*/) {
    StartCoroutine(GiveBuff());
}

lf::Routine HS2004Holder::GiveBuff() {
    co_await lf::NextFrame{};
    if (!currHero || !buff) co_return;
    const lf::Vector3 at = currHero->GetTransform().Position();
    std::vector<lf::Ref<Tower>> taking;
    for (lf::Collider2D* col :
         lf::Physics2D::OverlapCircleAll(at.XY(), kScanRadius, 1u << BattleLayers::Tower)) {
        if (!col) continue;
        lf::Transform& tr = col->GetGameObject().GetTransform();
        // Both limits apply: with value2 at 1.5, a tower 1.8 away can be caught by the radius 2
        // circle but is dropped here.
        if (lf::Vector3::Distance(tr.Position(), at) > value2) continue;
        Tower* tower = col->GetGameObject().GetComponent<Tower>();
        if (!tower || !tower->useData || tower->useData->towerClass == TowerClass::None) continue;
        taking.emplace_back(tower);
    }
    // Buffs are given only after the scan is done, and each Ref is tested again in case an earlier
    // TakeBuff or callback destroyed that tower.
    for (const lf::Ref<Tower>& tower : taking) {
        if (!tower) continue;
        tower->TakeBuff(buff, true);
        if (buffAc) buffAc(tower->GetTransform());
    }
}
