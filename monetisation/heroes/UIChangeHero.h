#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"
#include "foundation/windows/UIBase.h"

class PageControl;
class UISkillBtn;
namespace lf {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace lf

// The hero switch window ChangeHero (2102), a menu window opened by id: one page per hero (the five
// figures, the locked ones dimmed to 45/255), each showing the hero's name, level, experience, attack bonus
// and four skill buttons; its confirm plays with the shown hero. Confirming the hero already in play
// writes nothing and sends nothing.
class UIChangeHero : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIHero";
    static constexpr float kPageWidth = 500;
    static constexpr float kLockedShade = 0.1764706f;

    lf::Ref<lf::Transform> topTrans;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnSure;
    lf::Ref<lf::Transform> transCenter;
    lf::Ref<lf::Transform> heroFolder;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::Text> txtExp;
    lf::Ref<lf::Text> txtHeroAddProp;
    lf::Ref<lf::Image> imgExp;
    lf::Ref<PageControl> pageControl;
    lf::Ref<lf::GameObject> heroPrefab;
    std::vector<lf::Ref<lf::GameObject>> objHeroList;
    HeroClass tempHero = HeroClass::None;
    lf::Ref<lf::Transform> transBtnParent;
    lf::Ref<lf::GameObject> btnPrefab;
    std::vector<lf::Ref<lf::GameObject>> skillBtnList;
    std::array<lf::Ref<UISkillBtn>, 4> skillBtns;
    std::vector<lf::Ref<lf::SkeletonGraphic>> graphics;
    std::vector<HeroClass> unLockHero;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // The page action: hero `hero` shown.
    void ShowHero(HeroClass hero);
    void Confirm() override;

  protected:
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;
};
