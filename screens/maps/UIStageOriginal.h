#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

class UIHeadBar;
class UILevelItem;
namespace lf {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace lf

// The stage map of the first chapter's two halves (3307 StageOriginal), opened with the shown chapter (1
// or 2) and the real chapter (1): the half's F1 or F2 buttons, numbered from 1, which open real stages 1 to
// F1, or F1 + 1 on while the second half is selected. Every button made is kept for the window's life and
// reused by both halves. The map moves in 0.4 s to its focus stage: the last cleared one of the half
// under way. Its parts are those of the chapter map; the content's height is the template's own.
class UIStageOriginal : public UIBase {
  public:
    static constexpr float kScrollTime = 0.4f;

    int showChapter = 1;
    int realChapter = 1;
    std::vector<lf::Vector2> tempPosArray;
    std::vector<lf::Ref<lf::RectTransform>> rectList;
    std::vector<lf::Ref<UILevelItem>> levelList;

    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::RectTransform> content;
    lf::Ref<lf::Image> imgMapBg;
    lf::Ref<UIHeadBar> uiHeadBar;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Text> txtExit;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void CloseImmediately();
    // Positions the content at the half's focus stage.
    void SetOriginalShow(float contentHeight);
    // The focus stage's index within the half (from 0).
    static int FocusIndex();

    UIStageOriginal() = default;
    UIStageOriginal(const UIStageOriginal& other) : UIBase(other) {}

  protected:
    void OnCreate() override;

  private:
    void FindParts();
};
