#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace lf
class Material;

// One hero card of the hero page: the worn skin's name and figure and the level; a locked hero's card is
// grey with a grey figure, its unlock button in colour. Both buttons open the hero detail (2203). The card
// reads the profile again on WhenHeroLevelChanged. Its parts are found below its object when it wakes:
// "skeleton", "objLock", "txtName", "txtLevel", "btnDetail", "btnUnlock" (with "txtUnlock").
class HeroItem : public lf::Component {
  public:
    lf::Ref<lf::SkeletonGraphic> skeleton;
    lf::Ref<lf::GameObject> objLock;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::Button> btnDetail;
    lf::Ref<lf::Button> btnUnlock;
    lf::Ref<lf::Text> txtUnlock;
    std::shared_ptr<const Material> grayMaterial;
    HeroClass currHero = HeroClass::None;

    void Init(HeroClass hero);
    void OnDetailClick();

    HeroItem() = default;
    // A copy (of the template) takes the parts, not the subscription: each card subscribes when it wakes.
    HeroItem(const HeroItem& other) : Component(other) {}

  protected:
    void Awake() override;

  private:
    void FindParts();
    lf::Subscription levelChanged_;
};
