#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/records/Award.h"
#include "foundation/windows/Helper.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// The award icon: one Award shown as a rarity frame, its icon and its count, with a button that opens the
// award's description (the menu's description window, or the battle interface's tip in a battle). Every
// reward display uses it or a view derived from it (the victory window's cards). Its parts are the
// template's children "btnSelf" (or the root's own button), "imgOutLine", "imgIcon" and "txtCount",
// found when it wakes unless set before. A pooled cell is initialised again with another award; its click
// is registered once.
class UICommonProp : public PrefabBase {
  public:
    lf::Ref<lf::Button> btnSelf;
    lf::Ref<lf::Image> imgOutLine;
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtCount;
    bool isInit = false;
    Award currAward;
    bool isBattle = false;

    // Shows the award: registers the click on the first call, then the frame, the icon, the count and the
    // name.
    virtual void Init(const Award& award, bool isBattle);
    using PrefabBase::Init;
    void SetImgIcon();
    void SetButtonEnable(bool isEnable);

    // The award's count as this icon writes it: "+" and a whole percentage for TowerAtk, "Lv." and the
    // amount for Skill, the amount's general form otherwise (no "x").
    static std::string CountText(const Award& award);
    // The frame sprite's name in the main atlas for an award (the talent's rarity through the hook
    // GameHooks::TalentRarity).
    static std::string OutLineName(const Award& award);

  protected:
    void Awake() override;
    virtual void RegisterClickEvents();
    // Nothing here; views with a name text show it.
    virtual void SetPropName() {}
    virtual void SetBg();
    virtual Helper::SpritePtr GetImgOutLine();
    virtual void SetTextCount();
    // The common button sound, then the description: in "UIScene" window 3903 with the button's world
    // position, the award's type and item; in a battle the battle interface's tip at this cell.
    virtual void OnClick();

  private:
    void FindParts();
};
