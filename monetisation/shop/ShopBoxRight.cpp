/*
 * Switches the diamond chest entry between two states: a free chest, or a priced chest with a
 * countdown. Init picks the state from the time since the FreeDiamondBox stamp, and the CountDown
 * coroutine moves from the second state to the first when the time runs out. Taking the free chest
 * renews the stamp and starts the cool-down again, while buying leaves both stamp and countdown
 * alone. Other code learns of the free chest through the WhenFreeDiamondShopAbailable message,
 * sent with true or false.
 */
#include "monetisation/shop/ShopBoxRight.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/rewards/PrizeContent.h"
#include "monetisation/shop/ShopChest.h"
#include "profile/SaveData.h"

namespace {

// Pads to at least two digits and drops the sign: 7 gives "07", -7 also gives "07", and 123 stays
// "123".
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value < 0 ? -value : value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

void ShopBoxRight::Awake() {
    FindParts();
}

void ShopBoxRight::FindParts() {
    lf::Transform& root = GetTransform();
    if (!btnChest) btnChest = TemplateParts::Find<lf::Button>(root, "btnChest");
    if (!btnFree) btnFree = TemplateParts::Find<lf::Button>(root, "btnFree");
    if (!btnAdvancePreview) btnAdvancePreview = TemplateParts::Find<lf::Button>(root, "btnAdvancePreview");
    if (!txtCountDown) txtCountDown = TemplateParts::Find<lf::Text>(root, "txtCountDown");
    if (!txtTitle) txtTitle = TemplateParts::Find<lf::Text>(root, "txtTitle");
    if (!txtFreeGet) txtFreeGet = TemplateParts::Find<lf::Text>(root, "btnFree/txtFreeGet");
    // Everything below happens once per object, so the price and its icon show the config as it
    // was at the first call.
    if (bound_) return;
    bound_ = true;
    RVLocalization::GetText(txtTitle.Get(), "UI_UIShopText_SUPER_BOX", false, false);
    RVLocalization::GetText(txtFreeGet.Get(), "UI_UIShopText_FREE_GET", false, false);
    oneSecondTime = lf::TimeSpan::FromSeconds(1);
    // Hidden until Init has decided which of the two buttons applies.
    if (btnFree) btnFree->GetGameObject().SetActive(false);
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (btnChest) {
        const bool diamonds = config && config->chestDiamondCostType == ResourceType::Diamond;
        if (lf::Image* icon = TemplateParts::Find<lf::Image>(btnChest->GetTransform(), "Image").Get())
            icon->SetSprite(diamonds ? Helper::GetMainIcon("shop_07") : Helper::GetGeneralIcon("IconGold"));
        if (lf::Text* price = TemplateParts::Find<lf::Text>(btnChest->GetTransform(), "txtDiamond").Get())
            price->SetText(std::to_string(config ? config->chestDiamondCostValue : 0));
        btnChest->OnClick().AddListener(*this, [this] { OnBuyClick(); });
    }
    if (btnFree) btnFree->OnClick().AddListener(*this, [this] { OnFreeClick(); });
    if (btnAdvancePreview)
        btnAdvancePreview->OnClick().AddListener(*this, [] {
            Helper::SoundCommonDown();
            if (UIMgr* menu = UIMgr::Instance())
                if (UIBase* w = menu->OpenUI(CommonUI::UIBoxContent, true)) w->Init(nullptr, {});
        });
}

void ShopBoxRight::Init() {
    FindParts();
    const lf::TimeSpan elapsed = Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::FreeDiamondBox);
    // Days() counts whole days, so this holds from 48 hours on. At 47 hours it is 1, and the
    // cool-down path is taken; there 20 - 47 leaves -27 hours, and the first tick shows the free
    // chest anyway.
    if (elapsed.Days() > 1)
        ShowAvailable();
    else
        ShowCoolDown();
}

void ShopBoxRight::ShowAvailable() {
    // A countdown still running would write over the text set below. The handle is also cleared,
    // so that the next ShowCoolDown starts a new countdown.
    if (corCountDown.IsRunning()) corCountDown.Stop();
    corCountDown = {};
    if (btnFree) btnFree->GetGameObject().SetActive(true);
    if (btnChest) btnChest->GetGameObject().SetActive(false);
    RVLocalization::GetText(txtCountDown.Get(), "UI_UIShopText_GET_FREE_DIAMOND_BOX", false, false);
    // Sent on every call, so listeners may receive true more than once for the same free chest.
    QMsgDispatcher::SendGlobalMsg(this, MsgName::WhenFreeDiamondShopAbailable, MsgPayload{true});
}

void ShopBoxRight::ShowCoolDown() {
    const lf::TimeSpan elapsed = Global::DateTimeNow() - SaveData::GetSaveTime(SaveTimeEnum::FreeDiamondBox);
    // A stamp 5 hours old leaves 15 hours; one older than 20 hours gives a negative span, which
    // CountDown treats as finished.
    const lf::TimeSpan left = lf::TimeSpan::FromHours(kCoolDownHours) - elapsed;
    if (btnFree) btnFree->GetGameObject().SetActive(false);
    if (btnChest) btnChest->GetGameObject().SetActive(true);
    // The countdown's first tick runs at once, and a cool-down already over shows the free chest then.
    if (!corCountDown.IsRunning()) corCountDown = StartCoroutine(CountDown(left));
}

std::string ShopBoxRight::CountDownText(const lf::TimeSpan& left) {
    std::string text;
    // TotalHours covers the whole span and the cast cuts the fraction, while Minutes and Seconds
    // are the parts left over: 5 h 3 min 7 s gives "05:03:07", and 59 min 5 s gives "59:05".
    if (left.TotalHours() > 1) text = TwoDigits(static_cast<long long>(left.TotalHours())) + ":";
    return text + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}

lf::Routine ShopBoxRight::CountDown(lf::TimeSpan left) {
    // A tick at once, then one a second of real time: each writes the time left and takes a second off
    // it; the tick that finds nothing left makes the chest available, which ends the countdown. A
    // cool-down already over when the shop opens is therefore available at the first tick.
    while (true) {
        if (left.Ticks() <= 0) {
            // This call also stops and clears the handle of the countdown it is called from, so
            // the coroutine must return right after it.
            ShowAvailable();
            co_return;
        }
        sbTime = RVLocalization::GetText("UI_UIShopText_AFTER_FRESH") + CountDownText(left);
        if (txtCountDown) txtCountDown->SetText(sbTime);
        // The time left is counted down locally and not read from the clock again, so the accuracy
        // rests on the one-second waits.
        left = left - oneSecondTime;
        co_await lf::WaitForSecondsRealtime{1};
    }
}

void ShopBoxRight::OnBuyClick() {
    const GlobalConfig* config = Global::GetGlobalConfig();
    const ResourceType costType = config ? config->chestDiamondCostType : ResourceType::Diamond;
    const int cost = config ? config->chestDiamondCostValue : 0;
    // Having exactly the price is enough, in whichever currency the config names.
    if (SaveData::GetResourceCount(costType) < cost) {
        Helper::SoundLackMoney();
        // The tip names the currency the price is in: a chest priced in gold shows the gold tip.
        Helper::ShowCommonTips(costType, kShortageFrom);
        return;
    }
    Helper::SoundbtnUpstar();
    // The contents are settled before the price is taken, and Grant then hands out this same info.
    const ChestInfo info = PrizeContent::GetChestContentByChestLevel(3);
    Helper::SaveDiamondOrGold(costType, -cost, kCostMethod, false, true);
    ShopChest::Grant(info, kBuyMethod);
    // One write covers both the payment and the granted contents.
    SaveData::Write();
}

void ShopBoxRight::OnFreeClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    // Withdraws the availability announced by ShowAvailable; it is sent only after the time check,
    // so a refused click leaves the free chest announced.
    QMsgDispatcher::SendGlobalMsg(this, MsgName::WhenFreeDiamondShopAbailable, MsgPayload{false});
    Helper::SoundbtnUpstar();
    ShopChest::Open(3, kFreeMethod);
    // The stamp must be renewed before ShowCoolDown, which reads it back to work out the time
    // left; with the old stamp the chest would be free again at the first tick.
    SaveData::SaveTime(SaveTimeEnum::FreeDiamondBox, Global::DateTimeNow());
    SaveData::Write();
    // ShowAvailable cleared the old handle, so this starts a new countdown from about 20 hours and
    // brings the priced button back.
    ShowCoolDown();
}
