#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"
#include "foundation/windows/UIBase.h"

class UIBGControl;
class uiSkillOne;
namespace lf {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace lf

// The hero unlock window UIHeroUnlock (3905): presents the profile's pending hero once (its figure on
// its own background, name, description and four skill rows) and clears the record, writing the profile,
// at every opening, pending hero or not. No argument: the record names the hero.
class UIHeroUnlock : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIHero";

    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> transHeroAni;
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::SkeletonGraphic> skeHeroAni;
    lf::Ref<lf::GameObject> preHeroAni;
    lf::Ref<UIBGControl> bgControl;
    std::vector<lf::Ref<uiSkillOne>> skills;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtUnlock;
    int heroIndex = -1;

    UIHeroUnlock() = default;
    UIHeroUnlock(const UIHeroUnlock& other) : UIBase(other) {}

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void SetHeroAni();
    static std::string SetHeroUnlockDescribe(HeroClass hero);

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;
};
