/*
 * Shows one good of the sale and sells it, for its price or for a rewarded video. Init takes a
 * copy of the saved cell and dresses the button from it; a tap then goes through OnBuyClick, which
 * calls GoodsBuy directly or by way of WatchVideo. Both ways meet in Grant and then save the sold
 * mark under curIndex. The isSelled flag of that copy is the shared guard: OnBuyClick,
 * ShowADPointer and GoodsBuy all stop on it.
 */
#include "monetisation/shop/UISpSellProp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalent.h"

Award UISpSellProp::CellToAward(const OutletIfo& info) {
    const std::string code = info.cellId.value_or("");
    Award award;
    award.awardType = PrizeHelper::CheckGoodsTypeForSpSell(code);
    award.addValue = static_cast<float>(info.value);
    switch (award.awardType) {
        case AwardType::Gold:
        case AwardType::Diamond:
            award.rewardThingType = "";
            break;
        case AwardType::Prop:
            // The item key is the third character alone: "I01" gives "1", and a code of two
            // characters or fewer gives an empty key.
            award.rewardThingType = code.size() > 2 ? code.substr(2, 1) : "";
            break;
        // The talent asset's name wins when there is one; after a load there is none and the code
        // decides. "TTW2" becomes "TTW202", a short code without its own case such as "TTW9"
        // becomes "TTW101", and a longer one such as "TTW202" is used as it is.
        case AwardType::NewTalent:
            if (info.towerTalent) {
                award.rewardThingType = info.towerTalent->talentName;
            } else if (code.size() <= 4) {
                // A pool code stands for the first talent of its kind.
                if (code == "TTW2")
                    award.rewardThingType = "TTW202";
                else if (code == "TTW3")
                    award.rewardThingType = "TTW305";
                else
                    award.rewardThingType = "TTW101";
                if (Global::testMode) Helper::ShowCommonMsg("出现了随机天赋");
            } else {
                award.rewardThingType = code;
            }
            break;
        default:
            award.rewardThingType = code;
            break;
    }
    return award;
}

void UISpSellProp::Awake() {
    UICommonProp::Awake();
    FindSaleParts();
}

void UISpSellProp::FindSaleParts() {
    lf::Transform& root = GetTransform();
    if (!imgOffBg) imgOffBg = TemplateParts::Find<lf::Image>(root, "imgOffBg");
    if (!txtOff) txtOff = TemplateParts::Find<lf::Text>(root, "imgOffBg/txtOff");
    if (!btnGetProp) btnGetProp = TemplateParts::Find<lf::Button>(root, "btnGetProp");
    if (!imgBtn) imgBtn = TemplateParts::Find<lf::Image>(root, "btnGetProp");
    if (!imgResource) imgResource = TemplateParts::Find<lf::Image>(root, "btnGetProp/imgResource");
    if (!txtPrice) txtPrice = TemplateParts::Find<lf::Text>(root, "btnGetProp/txtPrice");
    if (!txtSellPropName) txtSellPropName = TemplateParts::Find<lf::Text>(root, "txtSellPropName");
}

// Runs again on the same cell at later draws, so it first undoes a sold look by enabling the
// button and setting it back to normal, then applies the state of the new good.
void UISpSellProp::Init(const OutletIfo& info, int index) {
    FindSaleParts();
    curIndex = index;
    currOutletIfo = info;
    currentAward = CellToAward(info);
    UICommonProp::Init(currentAward, false);
    if (txtSellPropName) txtSellPropName->SetText(PrizeHelper::GetRewardName(currentAward));
    if (imgOffBg) imgOffBg->GetGameObject().SetActive(false);
    if (btnGetProp) {
        btnGetProp->SetInteractable(true);
        if (OtherComponent* other = ComponentMgr::GetOtherComponent())
            other->SetNormal(&btnGetProp->GetGameObject());
    }
    if (info.isAdCell && txtPrice)
        if (lf::Outline* outline = txtPrice->GetGameObject().GetComponent<lf::Outline>())
            outline->SetEffectColor({0.5882353f, 0.09019608f, 0.36585367f, 1});
    if (info.isAdCell) {
        if (!info.isSelled) ShowADPointer();
        if (imgBtn) imgBtn->SetSprite(Helper::GetMainIcon("shop_25"));
        if (imgResource) imgResource->SetSprite(Helper::GetMainIcon("icon_ad"));
        RVLocalization::GetText(txtPrice.Get(), "UI_UIShopText_FREE", false, false);
    } else {
        // The currency icon follows the price's currency, so a diamond price is not shown as gold.
        if (imgResource)
            imgResource->SetSprite(
                Helper::GetMainIcon(info.ResourceType == ResourceType::Diamond ? "shop_07" : "shop_15"));
        if (txtPrice) txtPrice->SetText(std::to_string(info.price));
    }
    // Must follow the price: SetSoldLook replaces the text in txtPrice, and a price set later
    // would overwrite the sold label.
    if (info.isSelled) SetSoldLook();
    Helper::SetBestFit(txtPrice.Get(), 4);
    // Init can run many times but the listener is added once; a second one would run OnBuyClick
    // twice for one tap.
    if (!isBtnGetInit && btnGetProp) {
        isBtnGetInit = true;
        btnGetProp->OnClick().AddListener(*this, [this] { OnBuyClick(); });
    }
}

// True means an unsold video cell, even when there is no SDK to report to; UISpSell stops its
// search at the first such answer.
bool UISpSellProp::ShowADPointer() {
    if (!currOutletIfo.isAdCell || currOutletIfo.isSelled) return false;
    if (SDKInterface* sdk = SDKInterface::Instance()) {
        sdk->PointADButtonShow(kPosition, kPositionType);
        sdk->OnAdjustADShow(AdjustPoint::SpSellFree);
    }
    return true;
}

void UISpSellProp::OnBuyClick() {
    if (currOutletIfo.isSelled) return;
    if (!currOutletIfo.isAdCell) {
        Helper::SoundbtnUpstar();
        GoodsBuy(false);
        return;
    }
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    // One video at a time: a second tap while it plays would sell the cell twice.
    if (video_.IsRunning()) return;
    Helper::SoundbtnUpstar();
    video_ = StartCoroutine(WatchVideo());
}

// Only a result of 1 sells the cell; with no video to show, or any other result, it stays unsold.
// The wait relies on ShowRewardAd having set inAD before it returns, or the loop would end at
// once.
lf::Routine UISpSellProp::WatchVideo() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        sdk->CheckSDKIsHasAD();
        co_return;
    }
    SetButtonEnable(false);
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::SpSellFree);
    sdk->ShowRewardAd();
    while (Global::inAD)
        co_await lf::NextFrame{};
    // Watched or closed early, the icon's button works again.
    SetButtonEnable(true);
    if (Global::ADResult == 1) GoodsBuy(true);
}

void UISpSellProp::GoodsBuy(bool byVideo) {
    if (currOutletIfo.isSelled) return;
    if (byVideo) {
        Grant();
        if (currentAward.awardType == AwardType::NewTalent)
            QMsgDispatcher::SendGlobalMsg(this, MsgName::WhenGetTalent, {});
    } else {
        const ResourceType currency = currOutletIfo.ResourceType;
        // The price must be fully covered before anything is granted: with 250 held, a price of
        // 300 stops here and the cell stays unsold, while exactly 300 passes.
        if (SaveData::GetResourceCount(currency) < currOutletIfo.price) {
            Helper::SoundLackMoney();
            // The tip of the currency that is short: a diamond cell shows the diamond tip.
            Helper::ShowCommonTips(currency, kShortageFrom + currOutletIfo.cellId.value_or(""));
            return;
        }
        Helper::SoundBuyGold();
        Grant();
        Helper::SaveDiamondOrGold(currency, -currOutletIfo.price, kMethod, true, true);
    }
    // curIndex must be the index under which UISpSell read the cell, or another good would be
    // marked as sold.
    SaveData::SaveSpBuy(curIndex);
    SaveData::Write();
}

void UISpSellProp::Grant() {
    Helper::SaveResource(currentAward, kMethod, true);
    SetSoldLook();
}

// Changes state as well as looks: setting isSelled stops further sales of this cell even before
// the mark reaches the profile. Init also calls it for a good that was loaded as sold.
void UISpSellProp::SetSoldLook() {
    currOutletIfo.isSelled = true;
    if (btnGetProp) {
        btnGetProp->SetInteractable(false);
        if (OtherComponent* other = ComponentMgr::GetOtherComponent())
            other->SetGray(&btnGetProp->GetGameObject());
    }
    RVLocalization::GetText(txtPrice.Get(), "UI_UIShopText_SELL_OFF", false, false);
}
