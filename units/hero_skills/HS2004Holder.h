#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

namespace lf {
class Transform;
}
class Hero;
class TowerBuffInstance;

// The attack aura of Hero2's skill 2004, a component of its holder object under the hero (one per
// battle). Whenever a tower is added anywhere on the board, it waits a frame and gives `buff` to every
// tower of a class whose collider lies within 2 of the hero and whose position lies within `value2` of
// the hero; `buffAc` shows the skill's take effect on each. It stops listening when it goes.
class HS2004Holder : public lf::Component, public IMsgReceiver {
  public:
    // The scan radius about the hero.
    static constexpr float kScanRadius = 2;

    HS2004Holder() = default;
    HS2004Holder(const HS2004Holder& other) : lf::Component(other) {}

    lf::Ref<Hero> currHero;
    std::shared_ptr<TowerBuffInstance> buff;
    float value2 = 0;
    std::function<void(lf::Transform&)> buffAc;

    // Stores the four fields and starts listening.
    void Init(Hero* hero, std::shared_ptr<TowerBuffInstance> buff, float reach,
              std::function<void(lf::Transform&)> callback);
    void RegisterMsg();
    void UnRegisterMsg();

  protected:
    void OnDestroy() override;

  private:
    void OnWhenTowerAdd(const QMsgDispatcher::ParamList& params);
    lf::Routine GiveBuff();

    bool registered_ = false;
};
