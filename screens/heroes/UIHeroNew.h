#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

class HeroItem;
namespace lf {
class GameObject;
class RectTransform;
class Transform;
}  // namespace lf

// The hero page of the main panel (page key -1, first-level window 2): one card per hero in the looping
// list "scrHero", whose five cells "btnHero1" to "btnHero5" are the cards' anchors, in hero order. Showing
// the page reads every card from the profile again.
class UIHeroNew : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIHero";

    lf::Ref<lf::RectTransform> rectTrans;
    std::array<lf::Ref<lf::Transform>, 5> HeroTransPos;
    lf::Ref<lf::GameObject> itemPrefab;
    std::vector<lf::Ref<HeroItem>> heroItems;

    void Init(Callback callback, std::vector<std::any> args) override;

  protected:
    void OnCreate() override;
    void LoadAndInstantiate() override;
};
