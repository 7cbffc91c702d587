#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "foundation/widgets/UICommonProp.h"

namespace lf {
class Animator;
class RectTransform;
}  // namespace lf

class UICardControl;

// One card of the victory window's draw: an award icon with a back, a name and an animator whose
// triggers play its looks ("idle", "selectOpen", "unSelectOpen", "enter"). Tapped while it is not yet
// the player's and the draw still owes a turn, it turns over the draw's next award and becomes the
// player's; any other tap shows the award's description. Parts below the card: "objBack",
// "objSelect", "rect" with "rect/txtName", besides the award icon's own.
class UICardProp : public UICommonProp {
  public:
    lf::Ref<lf::GameObject> objBack;
    lf::Ref<lf::GameObject> objSelect;
    lf::Ref<lf::Animator> ani;
    lf::Ref<lf::RectTransform> rect;
    lf::Ref<lf::Text> txtName;
    // This card's award is the player's.
    bool HaveGet = false;
    // The draw the card belongs to (set by the draw).
    lf::Ref<UICardControl> control;

    // The card's tap.
    void GetPrize();
    void SetBtnEnable(bool enable);
    // Enables the animator (the card's show animation).
    void PropShowAni();
    void PropShowIdle();
    void PropSelectOpen();
    void PropUnSelectOpen();
    void ShowPrize();
    void OnEnter();
    void SetBackEnable(bool enable);
    // Becomes the player's and opens.
    void GetMorePrize();
    void Clear();

    // The card frame's name among the general icons for an award (a talent's rarity through the hook
    // GameHooks::TalentRarity).
    static std::string CardFrameName(const Award& award);

  protected:
    void Awake() override;
    void RegisterClickEvents() override;
    void SetPropName() override;
    Helper::SpritePtr GetImgOutLine() override;
    void SetTextCount() override;

  private:
    void Trigger(const char* name);
};
