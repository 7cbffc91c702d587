#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/records/Award.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/windows/UIBase.h"

class UICommonProp;
namespace lf {
class Button;
class GameObject;
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace lf

// The prize list CommonPrizeNormal (3907), a never-stacked pop-up: the awards just granted in a grid of
// icons (which take no taps), closing by itself 1.5 s of game time after it opens, so a pause holds it.
// When the only or the first award is a chest, it stays instead, with its exit disabled, until its
// open-chest button is pressed. Arguments: the awards, and (with more than one argument) the reason text
// and the chest's source.
class UICommonPrizeNormal : public UIBase {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kIconName = "uiCommonProp";
    static constexpr float kCloseDelay = 1.5f;

    std::vector<lf::Ref<lf::GameObject>> rewardObjs;
    std::vector<lf::Ref<UICommonProp>> boxRewardList;
    Award boxAward;
    std::string method;
    BoxFrom boxFrom = BoxFrom::None;

    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnGetBoxPrize;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtOpenBox;
    lf::Ref<lf::GridLayoutGroup> grid;
    lf::Ref<lf::RectTransform> rectBg;

    void Init(Callback callback, std::vector<std::any> args) override;
    // As the prize window's close: no stack is popped.
    void OnClose() override;
    void GetBoxPrize();
    // 1.5 s of game time, then the close.
    lf::Routine Close();

  protected:
    // Finds the template's parts before the base's creation step registers the clicks on them.
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;
    void OnBeforeDestroy() override;

  private:
    lf::Routine FitBackground();
    lf::TweenHandle closing_;
};
