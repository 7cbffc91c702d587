/*
 * Sends the purchase flow's messages and waiting mask to the battle interface; when either is
 * unavailable that step is skipped and the flow goes on.
 */
#include "monetisation/buttons/PurchaseButtonBattleBase.h"

#include "battle/hud/UIManager.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/UIBase.h"

void PurchaseButtonBattleBase::ShowMessage(std::string_view text) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowCommonMsg(text);
}

void PurchaseButtonBattleBase::OpenMask() {
    if (UIBase* mask = FUIManager::OpenUI(CommonUI::FUIMaskBuy, false)) mask->Init(nullptr, {});
}
