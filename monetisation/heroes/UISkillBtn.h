#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "foundation/records/HeroClass.h"

class HeroSkill;
namespace lf {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace lf

// One skill button of a hero window: the skill's icon (greyed while the skill is locked), its name and its
// level, or the hero level that unlocks it; a tap opens the skill bubble (3101). The level is read again,
// and the level effect played, when WhenSkillLevelChange names a skill of the same place (its last digit;
// the hero part of the ids is not compared). Its parts are found below it when it wakes: "imgSelected",
// "txtName", "txtLevel", "levelUpFx"; the button is its own object's.
class UISkillBtn : public lf::Component {
  public:
    lf::Ref<lf::Button> btnSelf;
    lf::Ref<lf::Image> imgSelected;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::ParticleSystem> levelUpFx;
    std::shared_ptr<HeroSkill> heroSkill;
    int skillLevel = 0;
    HeroClass heroClass = HeroClass::None;
    int index = 0;
    int sequence = 0;

    void Init(std::shared_ptr<HeroSkill> skill, int skillSequence, HeroClass hero, int buttonIndex);
    void OnOpenDetail();
    void OnLevelChange(const std::string& skillId);

    UISkillBtn() = default;
    // A copy (of the template) takes the parts, not the subscription: each button subscribes when it wakes.
    UISkillBtn(const UISkillBtn& other)
        : Component(other),
          btnSelf(other.btnSelf),
          imgSelected(other.imgSelected),
          txtName(other.txtName),
          txtLevel(other.txtLevel),
          levelUpFx(other.levelUpFx) {}

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void ShowLevel();
    lf::Subscription levelChanged_;
};
