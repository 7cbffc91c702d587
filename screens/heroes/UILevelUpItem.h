#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIHeroUpProp;
namespace lf {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace lf

// One row of a hero level-reward list: the level and its reward's icon, odd levels to the right and even
// ones to the left, each row 120 higher than the one before; it fades in when set. No list of the game
// hosts these rows. Its parts are found when it wakes: "uiHeroUpProp", "txtLevel", "txtAlreadyGet", and
// the canvas group and rectangle of its own object.
class UILevelUpItem : public lf::Component {
  public:
    lf::Ref<UIHeroUpProp> uiHeroUpProp;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::CanvasGroup> canvasGroup;
    lf::Ref<lf::RectTransform> rectTrans;
    lf::Ref<lf::Text> txtAlreadyGet;
    int tempLevel = 0;

    void Init(int level);
    void AwardGetAlready();
    void HaveNotGet();

  protected:
    void Awake() override;

  private:
    void FindParts();
};
