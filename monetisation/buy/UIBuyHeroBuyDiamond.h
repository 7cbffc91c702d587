#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"

namespace lf {
class Button;
class Text;
}  // namespace lf

// The hero detail window's unlock for diamonds (Hero2 and Hero3, priced by the tuning asset). A hero
// already unlocked only logs; too few diamonds play the lack sound and show the lack-of-diamonds tip and
// spend nothing; otherwise the price is taken, the hero unlocked (the profile is written by the caller's
// next write), the hero-unlock window 3905 opened and WhenHeroUnlock sent. Its references are set by the
// template that holds it; found by name at wake when not: "btnUnlockHero", "txtPrice", "txtUnlock".
class UIBuyHeroBuyDiamond : public lf::Component {
  public:
    static constexpr const char* kLackFrom = "钻石购买英雄";

    lf::Ref<lf::Button> btnUnlockHero;
    lf::Ref<lf::Text> txtPrice;
    lf::Ref<lf::Text> txtUnlock;
    int heroPrice = 0;
    HeroClass heroClass = HeroClass::None;

    // Keeps the hero and shows its price; any hero but Hero2 and Hero3 keeps the price shown before.
    void Init(HeroClass hero);
    void Unlock();

  protected:
    void Awake() override;
};
