#pragma once

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/records/OpenType.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class Text;
class Transform;
}  // namespace lf
class PurchaseButtonBattlePass;

// The battle's pass offer (5006), opened by the auto-build button (AutoCruit) or the super-speed switch
// (Speed) while the pass is not owned: the current chapter's pass with its purchase button (ChapterBP_ +
// Global::currChapter) and a detail button (5010). The battle is paused from its opening until its close
// animation ends; a granted purchase sends GetBattlePass and closes it.
class UIBattleBuyPass : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/FUIBuyBP";
    static constexpr const char* kTemplate = "FUIBuyBP";

    lf::Ref<lf::Transform> aniTrans;
    lf::Ref<PurchaseButtonBattlePass> battlePassBuy;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnDetail;
    lf::Ref<lf::Image> imgBp;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDescribe;
    lf::Ref<lf::Text> txtGetBp;

    void OnCreate() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnPurchaseClick();
    void OnDetaiClick();

  private:
    void FindParts();
};
