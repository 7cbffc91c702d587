#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class SkeletonGraphic;
class Transform;
}  // namespace lf

// The hero change window ChangeLimit (3305), opened with a real chapter and stage as texts: two hero
// figures and a confirm that makes the chapter's hero (the hero whose number is the chapter) the hero in
// use, writes the profile and starts the stage at once. No screen opens it.
class UIChangeLimit : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIHero";

    lf::Ref<lf::Button> btnSure;
    lf::Ref<lf::Button> btnExit;
    std::vector<lf::Ref<lf::Transform>> transHeroAni;
    lf::Ref<lf::Transform> transBg;
    std::vector<lf::Ref<lf::SkeletonGraphic>> skeHeroAni;
    lf::Ref<lf::GameObject> preHeroAni;
    int currChapter = 0;
    int currStage = 0;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnHeroChangeClick();

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;
};
