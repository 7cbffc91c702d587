#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/records/Award.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/UIBase.h"

class PrefabBase;
class UIRewardShowProp;
namespace lf {
class Button;
class GameObject;
class GridLayoutGroup;
class Text;
}  // namespace lf

// What the three award grids share: the title "UI_UIShopText_GOODS_LIST" set at creation, the open
// animation on each opening, and an exit button that pops the stack, shrinks the panel and hides the
// window when that ends.
class AwardGridWindow : public UIBase {
  public:
    lf::Ref<lf::Transform> mTransItemParent;
    lf::Ref<lf::Transform> mTransAni;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Text> txtTitle;

    void OnClose() override;

  protected:
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;
    void Opened();
    // Runs when the close animation has ended, before the window is hidden.
    virtual void Closed() {}
};

// The chest contents preview UIBoxContent (3504): every hero's pieces, then every tower talent of the
// catalogue, as icons without amounts. The grid is built on the first opening only.
class UIBoxContent : public AwardGridWindow {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kIconName = "uiCommonProp";
    bool isInit = false;

    void Init(Callback callback, std::vector<std::any> args) override;
    void Create();
};

// A grid of given awards with their names (no window id of its own): icons already made are reused,
// those too many hidden, the missing ones made one per frame; the grid's height then follows its rows.
class UIShowBoxContent : public AwardGridWindow {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kIconName = "uiRewardShowPrize";
    lf::Ref<lf::GridLayoutGroup> gridLayoutGroup;
    std::vector<Award> currAwardList;
    std::vector<lf::Ref<UIRewardShowProp>> scriptPropList;

    void Init(Callback callback, std::vector<std::any> args) override;

  private:
    lf::Routine ShowAll();
};

// The bag UIBag (3911): what the player holds, hero pieces, talent pieces, props, gold and diamonds and
// battle-pass points, each above 0, as icons of the interface pool returned when the bag closes.
class UIBag : public AwardGridWindow {
  public:
    std::vector<lf::Ref<PrefabBase>> pbList;

    void Init(Callback callback, std::vector<std::any> args) override;
    void FreshBagContent();
    void OnCloseClick() { OnClose(); }

  protected:
    void Closed() override;
};

// An award icon for a skin, keyed "<hero>_<skin index>": a tap opens the skin window ChangeSuit (2101)
// at that hero and skin.
class UISkinItemProp : public UICommonProp {
  protected:
    void OnClick() override;
};
