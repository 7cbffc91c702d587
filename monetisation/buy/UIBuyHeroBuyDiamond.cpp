/*
 * Shows a hero's price in diamonds and carries out the purchase on a tap. Init has to come before
 * the first tap, because Unlock works from the hero and the price stored there; Awake only binds
 * the parts and the click. Both checks stand before the spending, so an early return leaves the
 * profile as it was.
 */
#include "monetisation/buy/UIBuyHeroBuyDiamond.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioName.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/ResourceType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIMgr.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

using Parts = TemplateParts;

void UIBuyHeroBuyDiamond::Awake() {
    if (!btnUnlockHero) btnUnlockHero = Parts::Find<lf::Button>(GetTransform(), "btnUnlockHero");
    if (!txtPrice) txtPrice = Parts::Find<lf::Text>(GetTransform(), "txtPrice");
    if (!txtUnlock) txtUnlock = Parts::Find<lf::Text>(GetTransform(), "txtUnlock");
    if (btnUnlockHero) btnUnlockHero->OnClick().AddListener(*this, [this] { Unlock(); });
    RVLocalization::GetText(txtUnlock.Get(), "UI_UIHeroText_UNLOCK_NOW", false, false);
}

void UIBuyHeroBuyDiamond::Init(HeroClass hero) {
    heroClass = hero;
    if (const GlobalConfig* g = Global::GetGlobalConfig()) {
        if (hero == HeroClass::Hero2) heroPrice = g->Hero2UnlockConsumDia;
        if (hero == HeroClass::Hero3) heroPrice = g->Hero3UnlockConsumeDia;
    }
    if (txtPrice) RVLocalization::SetText(txtPrice.Get(), std::to_string(heroPrice));
}

void UIBuyHeroBuyDiamond::Unlock() {
    if (SaveData::CheckHeroUnlock(heroClass)) {
        lf::Debug::LogError("英雄已解锁");
        return;
    }
    // Exactly the price is enough: at a price of 300, a player with 300 diamonds buys and one with
    // 299 gets the tip.
    if (SaveData::GetResourceCount(ResourceType::Diamond) < heroPrice) {
        Helper::PlaySound(AudioName::Common_LcakMoney);
        Helper::ShowCommonTips(TipsEnum::LackDiamond, kLackFrom);
        return;
    }
    Helper::PlaySound(AudioName::Common_BtnBuy);
    // The amount is signed, so a cost goes in negative: a price of 300 is passed as -300.
    Helper::SaveDiamondOrGold(ResourceType::Diamond, -heroPrice, "解锁英雄消耗", false, true);
    Hero::UnlockNewHero(heroClass, false);
    if (UIMgr* menu = UIMgr::Instance())
        if (UIBase* window = menu->OpenUI(CommonUI::UIHeroUnlock, true)) window->Init(nullptr, {});
    // Sent last, so that listeners find the diamonds taken and the hero unlocked.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenHeroUnlock, {});
}
