#pragma once

namespace lf {
class Text;
}

#include "monetisation/buttons/PurchaseButtonBase.h"

// A chapter's paid pass (ChapterBP_1 to ChapterBP_5), on the chapter's pass window; refused with
// "战令已解锁" once the profile owns that chapter's pass.
class PurchaseButtonPayChapterBattlePass : public PurchaseButtonBase {
  public:
    lf::Ref<lf::Text> txtPurchase;
    int currentChapter = -1;

    void SetDefaultPrice() override;
    void OnSelfClick() override;
};
