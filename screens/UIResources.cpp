/*
 * Shows the diamond and gold counts and leads their plus buttons to the shop. Init writes the
 * counts directly, while FreshGold and FreshDiamond, called by the change messages, go through
 * Roll, which animates to the new count. The amounts always come from SaveData, not from the
 * message, so the profile must be changed before a message is sent.
 */
#include "screens/UIResources.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/records/ResourceType.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "screens/UIMainPanel.h"

namespace {

// The count is read at the call, so several changes in a row end at the latest amount. The best
// fit is applied again because the new number may have more digits.
void Roll(const lf::Ref<lf::Text>& text, ResourceType type) {
    if (!text) return;
    Helper::SetAni(text.Get(), SaveData::GetResourceCount(type), true);
    Helper::SetBestFit(text.Get(), UIResources::kBestFitLimit);
}

// The plus buttons: every stacked window closes first, then the panel moves to the shop.
void ToShop(void (UIMainPanel::*jump)()) {
    UIMgr* manager = UIMgr::Instance();
    if (!manager) return;
    // Must precede the jump, or open windows would still cover the shop page. Without a registered
    // main panel the windows close and nothing else happens.
    manager->CloseAllUI();
    if (UIMainPanel* panel = manager->UIMainPanel.Get()) (panel->*jump)();
}

}  // namespace

void UIResources::Awake() {
    lf::Transform& root = GetTransform();
    txtDiamond = TemplateParts::Find<lf::Text>(root, "txtDiamond");
    txtGold = TemplateParts::Find<lf::Text>(root, "txtGold");
    btnGetGold = TemplateParts::Find<lf::Button>(root, "btnGetGold");
    btnGetDiamond = TemplateParts::Find<lf::Button>(root, "btnGetDiamond");
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenGoldChanged, {this, &UIResources::FreshGold});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenDiamondChanged, {this, &UIResources::FreshDiamond});
    if (btnGetGold) btnGetGold->OnClick().AddListener(*this, [] { ToShop(&UIMainPanel::OnGetGoldClick); });
    if (btnGetDiamond)
        btnGetDiamond->OnClick().AddListener(*this, [] { ToShop(&UIMainPanel::OnGetDiamondClick); });
    // Fills the texts at once, without waiting for a change. UIMainPanel::Start calls Init again,
    // which is harmless: it adds no listeners and just rewrites the texts.
    Init();
}

void UIResources::OnDestroy() {
    lf::Ref<IMsgReceiver> self(this);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenGoldChanged);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenDiamondChanged);
}

void UIResources::Init() {
    if (txtDiamond) {
        RVLocalization::SetText(txtDiamond.Get(),
                                std::to_string(SaveData::GetResourceCount(ResourceType::Diamond)));
        Helper::SetBestFit(txtDiamond.Get(), kBestFitLimit);
    }
    if (txtGold) {
        RVLocalization::SetText(txtGold.Get(),
                                std::to_string(SaveData::GetResourceCount(ResourceType::Gold)));
        Helper::SetBestFit(txtGold.Get(), kBestFitLimit);
    }
}

void UIResources::FreshGold(const QMsgDispatcher::ParamList&) {
    Roll(txtGold, ResourceType::Gold);
}

void UIResources::FreshDiamond(const QMsgDispatcher::ParamList&) {
    Roll(txtDiamond, ResourceType::Diamond);
}

// Announces the current gold count to all listeners, among them UIMainPanel's hero and talent
// dots. The direct Roll refreshes this text even if the object is not registered for the message.
void UIResources::UpdateGold() {
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGoldChanged,
                                  {SaveData::GetResourceCount(ResourceType::Gold)});
    Roll(txtGold, ResourceType::Gold);
}

// The same for diamonds: SaveData is not changed here, so the caller has to have stored the new
// amount already.
void UIResources::UpdateDiamond() {
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenDiamondChanged,
                                  {SaveData::GetResourceCount(ResourceType::Diamond)});
    Roll(txtDiamond, ResourceType::Diamond);
}
