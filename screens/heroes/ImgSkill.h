#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class HeroSkill;
namespace lf {
class GameObject;
class Text;
}  // namespace lf

// A press-and-hold tip of one skill: while pressed it shows the skill's name and its level-1 description,
// read once from the skill of the hero in use. Nothing carries it in the menu yet. Its parts are found
// when it wakes: "descr" (hidden), with "descr/txtName" and "descr/txtDescr".
class ImgSkill : public lf::Component, public lf::IPointerDownHandler, public lf::IPointerUpHandler {
  public:
    std::string skillId;
    lf::Ref<lf::GameObject> descr;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtDescr;
    std::shared_ptr<HeroSkill> hs;

    void SetInfo(std::string id) { skillId = std::move(id); }
    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;

  protected:
    void Awake() override;
};
