#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"

class HeroDataCollection;
class HeroSkill;
namespace lf {
class Image;
class Text;
}  // namespace lf

// One skill row of the hero unlock window: the skill's icon, its name and the hero table's short
// description of it. Its parts are found when it wakes: "imgIcon", "txtName", "txtDes".
class uiSkillOne : public lf::Component {
  public:
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtDes;

    void SetBaseMsg(const std::shared_ptr<HeroSkill>& skill, HeroClass hero, int index,
                    const HeroDataCollection* table);

  protected:
    void Awake() override;

  private:
    void FindParts();
};
