#pragma once

#include "monetisation/buttons/PurchaseButtonBattleBase.h"

// The in-battle chapter pass: the ChapterBP token of the battle's chapter, refused with "战令已解锁"
// once the profile owns that chapter's pass (the first battle pass does not count).
class PurchaseButtonBattlePass : public PurchaseButtonBattleBase {
  public:
    void SetDefaultPrice() override;
    void OnSelfClick() override;
};
