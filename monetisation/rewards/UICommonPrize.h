#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/records/Award.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/windows/UIBase.h"

class UIRewardShowProp;
namespace lf {
class Button;
class GameObject;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace lf

// The prize window CommonPrize (3901), a never-stacked pop-up: a row of named award icons 140 units
// apart centred on 0, a title by the award's kind and its description, and one button that claims, or
// opens the chest the window holds. A chest cannot be left unopened: the exit button is disabled while one
// waits. Its icons take no taps. Arguments: the awards, and (with more than one argument) the reason text
// a chest opened here is granted under and the chest's source.
class UICommonPrize : public UIBase {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kIconName = "uiRewardShowPrize";
    // The icon row: x = 70 + 140 i - 70 n, at this height.
    static constexpr float kIconY = 65;

    std::vector<lf::Ref<lf::GameObject>> rewardObjs;
    std::vector<lf::Ref<UIRewardShowProp>> boxRewardList;
    Award boxAward;
    bool isBox = false;
    std::string method;
    BoxFrom boxFrom = BoxFrom::None;

    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnGetBoxPrize;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtButton;
    lf::Ref<lf::Text> txtDetail;
    lf::Ref<lf::RectTransform> rectDetail;
    lf::Ref<lf::RectTransform> rectBg;
    lf::Ref<lf::VerticalLayoutGroup> layoutBg;
    lf::Ref<lf::Transform> iconParent;

    void Init(Callback callback, std::vector<std::any> args) override;
    // Stops the routines, plays the close sound and shrinks the panel away (0.2 s of real time), then
    // hides the window. Pops no stack: the window was never pushed.
    void OnClose() override;
    // Rolls the waiting chest, grants it under the reason text, announces the talents, writes the profile
    // and opens the chest window with what was granted.
    void GetBoxPrize();
    // Waits 1.5 s of game time, then closes (nothing starts it here; the list window does the same).
    lf::Routine Close();

  protected:
    // Finds the template's parts before the base's creation step registers the clicks on them.
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;
    void OnBeforeDestroy() override;

  private:
    void MainButton();
    void HoldChest(const Award& award);
    lf::TweenHandle closing_;
};
