#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/windows/UIBase.h"

class PageControl;
namespace lf {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace lf

// The chapter picker (2301): six pages, one per shown chapter, built once per window object (one icon a
// frame). While it is open the profile's half follows the page in view, in memory; the enter button (and
// any close) stores an open chapter and half, writes the profile and sends WhenSelectChapterChange; exit
// puts the half back as it was at opening and stores nothing. Its parts are found below its object when
// it is created (see the template in ChapterTemplates).
class UIChapter : public UIBase {
  public:
    static constexpr const char* kIconBundle = "ABPrefab/UI/UICanvas";
    static constexpr const char* kIconName = "IconChapter1";
    static constexpr float kPageWidth = 500;

    lf::Ref<PageControl> pageControl;
    lf::Ref<lf::Transform> parentTrans;
    lf::Ref<lf::Button> btnEnterChapter, btnExit;
    lf::Ref<lf::Text> txtChapter, txtProgress;
    lf::Ref<lf::Text> txtUnlock;
    lf::Ref<lf::Image> imgBg;
    std::array<lf::Ref<lf::GameObject>, 2> oritenImg;
    lf::Ref<lf::GameObject> imgDownload;
    lf::Ref<lf::Text> txtEnter;
    lf::Ref<lf::Transform> aniTrans;
    int originalChapter = -1;
    int targetChapter = 1;
    int originalFirstChapterStatus = -1;
    int targetFirstChapterStatus = 1;
    std::pair<int, int> minMax{0, 0};
    bool isInit = false;
    int totalChapte = 6;
    int initFirstChapterStatus = -1;
    std::vector<lf::Ref<lf::SkeletonGraphic>> icons;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    // Confirm: the enter button and any close of the window.
    void OnClose() override;
    void Exit();
    // Whether the enter button is enabled for the page in view.
    bool EnterEnabled() const;

    UIChapter() = default;
    UIChapter(const UIChapter& other) : UIBase(other) {}

  protected:
    void Update() override;

  private:
    lf::Routine BuildPages();
    void SetPages();
    void GoToSelected();
    void UpdateShown();
    void SetLockState();
    void SetEnterState();
    void HideAndClose(int keepShown);
};
