#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"
#include "foundation/windows/UIBase.h"

class HeroSkill;
namespace lf {
class Button;
class GameObject;
class LayoutElement;
class RectTransform;
class Text;
class Transform;
class VerticalLayoutGroup;
}  // namespace lf

// The skill bubble SkillDetail (3101), opened by a skill button with the skill, the hero, the button's
// position and its index: the skill's name, kind (its cool-down, passive, triggered) and description at
// its level (a locked skill shows level 1), placed over the button by its index. The upgrade it holds is
// not offered: its button stays hidden. It keeps the window below it visible.
class UISkillDetail : public UIBase {
  public:
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Text> txtSkillName;
    lf::Ref<lf::Text> txtSkillType;
    lf::Ref<lf::Text> txtSkillDescribe;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnUp;
    lf::Ref<lf::Text> txtNeedCoin;
    lf::Ref<lf::RectTransform> talkWind;
    lf::Ref<lf::RectTransform> transImgArrow;
    lf::Ref<lf::GameObject> upPin;
    lf::Ref<lf::GameObject> upFull;
    lf::Ref<lf::VerticalLayoutGroup> verticalLayoutGroup;
    lf::Ref<lf::RectTransform> preferedTrans;
    lf::Ref<lf::LayoutElement> layoutElement;
    std::shared_ptr<HeroSkill> heroSkill;
    int skillLevel = 0;
    lf::Vector3 worldPos;
    int index = 0;
    HeroClass heroClass = HeroClass::None;
    bool locked = false;
    bool isChangeHero = false;

    UISkillDetail() = default;
    UISkillDetail(const UISkillDetail& other) : UIBase(other) {}

    void Init(Callback callback, std::vector<std::any> args) override;
    bool IsNotClose() const override { return true; }
    void OnSkillLevelChange();
    void SkillUp();

    // The bubble's and the arrow's x for a button index, scaled by the pad factor; false outside 0 to 3.
    static bool Placement(int index, bool pad, float& arrowX, float& bubbleX);
    // The kind text of a skill at a shown level.
    static std::string TypeText(const HeroSkill& skill, int level);

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;

  private:
    void Place();
};
