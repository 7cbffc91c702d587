#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class Text;
class Transform;
}  // namespace lf
class PurchaseButtonPayChapterBattlePass;

// The chapter pass's detail window (3308), opened from the pass window with the real chapter: the
// pass's art and title, its three privileges, and while the pass is not owned its purchase button
// (product ChapterBP_ + chapter) and the preview button (3309). A granted purchase sends
// WhenBattlePassUnlock and closes the window.
class UIBPDetail : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIBattlePassDetail";
    static constexpr const char* kTemplate = "UIBattlePassDetail";

    lf::Ref<PurchaseButtonPayChapterBattlePass> chapterBP;
    lf::Ref<lf::Transform> transAni;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnContentForsee;
    lf::Ref<lf::Text> txtTitle;
    std::vector<lf::Ref<lf::Text>> txtPrivilege;
    lf::Ref<lf::Text> txtGetBP;
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::Image> imgTopFg;
    int currChapter = 1;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnForseeClick();

  private:
    void FindParts();
};
