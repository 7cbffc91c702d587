/*
 * Turns a bought product's token into changes to the player's profile, one switch case per product
 * or group of products. Currency and gift props take their amounts from the tuning asset by
 * position in a list, while heroes, skins and passes are fixed in the code. An absent entry counts
 * as 0 and is logged, so the rest of a product is still given. Nothing here remembers which tokens
 * were handled, so every call runs its case again and the caller must call once per purchase.
 */
#include "monetisation/PurchaseGrant.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/Award.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/ResourceExchange.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

namespace {

// The amount of an entry of a tuning list, 0 (logged) when the list is too short.
template <class T, class F>
int Amount(const std::vector<T>& list, size_t index, const char* listName, F value) {
    // The cast drops the fraction: a tuned 2.9 gives 2. The bound is checked first, so index 3 of
    // a three-entry list is logged and gives 0.
    if (index < list.size()) return static_cast<int>(value(list[index]));
    lf::Debug::LogError(std::string("PurchaseGrant: GlobalConfig.") + listName + " has no entry " +
                        std::to_string(index));
    return 0;
}

// Gives the diamonds of entry `pack`, counted from 0, of ShopMoneyToDiamond. Without a tuning
// asset the count is 0, but the call to Helper is still made with its method text.
void Diamonds(size_t pack, const char* method) {
    const GlobalConfig* g = Global::GetGlobalConfig();
    const int count = g ? Amount(g->ShopMoneyToDiamond, pack, "ShopMoneyToDiamond",
                                 [](const ResourceExchange& e) { return e.GetCount; })
                        : 0;
    Helper::SaveDiamondOrGold(ResourceType::Diamond, count, method, false, false);
}

// Only the amount of the entry is read, not its award type; what it is an amount of is decided by
// the caller through the index.
int GiftAmount(const std::vector<Award>& gift, size_t index, const char* listName) {
    return Amount(gift, index, listName, [](const Award& a) { return a.addValue; });
}

}  // namespace

void PurchaseGrant::Grant(PurchaseToken token) {
    const GlobalConfig* g = Global::GetGlobalConfig();
    switch (token) {
        case PurchaseToken::Diamond099:
            // The indexes 0 to 3 of the four diamond products are positions in the tuning list, so
            // reordering that list changes what each product gives.
            Diamonds(0, "内购200钻");
            break;
        case PurchaseToken::Diamond199:
            Diamonds(1, "内购420钻");
            break;
        case PurchaseToken::Diamond399:
            Diamonds(2, "内购2300钻");
            break;
        case PurchaseToken::Diamond1999:
            Diamonds(3, "内购5000钻");
            break;
        case PurchaseToken::PayHero:
            // Passing false leaves the write to the bridge, which saves the whole grant at once.
            Hero::UnlockNewHero(HeroClass::Hero4, false);
            break;
        case PurchaseToken::PropGift:
            // Without the tuning asset the gift gives nothing at all.
            if (!g) break;
            // Entry 0 of the list is the amount of PropOne and entry 1 that of PropThree.
            Helper::SaveProp(PropType::PropOne,
                             GiftAmount(g->emergencyGiftContent, 0, "emergencyGiftContent"), "道具大礼包");
            Helper::SaveProp(PropType::PropThree,
                             GiftAmount(g->emergencyGiftContent, 1, "emergencyGiftContent"), "道具大礼包");
            break;
        case PurchaseToken::NewBoyGift:
            // Leaving here also skips the bought mark below, so a gift that gave nothing stays
            // unmarked.
            if (!g) break;
            // The list's order is fixed: 0 gold, 1 diamonds, 2 PropOne, 3 PropThree.
            Helper::SaveDiamondOrGold(ResourceType::Gold,
                                      GiftAmount(g->newBoyGiftContent, 0, "newBoyGiftContent"), "新手礼包",
                                      false, false);
            Helper::SaveDiamondOrGold(ResourceType::Diamond,
                                      GiftAmount(g->newBoyGiftContent, 1, "newBoyGiftContent"), "新手礼包",
                                      false, false);
            Helper::SaveProp(PropType::PropOne, GiftAmount(g->newBoyGiftContent, 2, "newBoyGiftContent"),
                             "新手礼包");
            Helper::SaveProp(PropType::PropThree, GiftAmount(g->newBoyGiftContent, 3, "newBoyGiftContent"),
                             "新手礼包");
            // Marked bought with its contents, in the bridge's one write after the grant: a run that ends
            // before the gift window's own step cannot offer the one-time gift again.
            SaveData::haveBuyNewBoyGift = true;
            break;
        case PurchaseToken::BattlePassVersionOne:
            SaveData::SaveHavePass(true);
            break;
        case PurchaseToken::GirlSkinOne:
            SaveData::SaveHeroSuit(HeroClass::Girl, 1);
            break;
        case PurchaseToken::Hero2SkinOne:
            SaveData::SaveHeroSuit(HeroClass::Hero2, 1);
            break;
        case PurchaseToken::Hero3SkinOne:
            SaveData::SaveHeroSuit(HeroClass::Hero3, 1);
            break;
        case PurchaseToken::Hero5SkinOne:
            SaveData::SaveHeroSuit(HeroClass::Hero5, 1);
            break;
        case PurchaseToken::SkinPackOne:
            // Hero4 is not in this pack.
            for (HeroClass hero : {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero5})
                SaveData::SaveHeroSuit(hero, 1);
            break;
        case PurchaseToken::ChapterBP_1:
        case PurchaseToken::ChapterBP_2:
        case PurchaseToken::ChapterBP_3:
        case PurchaseToken::ChapterBP_4:
        case PurchaseToken::ChapterBP_5:
            // The pass number is the token's distance from ChapterBP_1 plus 1, so ChapterBP_1
            // gives 1. This holds only while the five tokens stay consecutive and in the order of
            // BattlePassType.
            SaveData::SaveHappyPass(
                static_cast<BattlePassType>(static_cast<int>(token) -
                                            static_cast<int>(PurchaseToken::ChapterBP_1) + 1),
                true);
            break;
        case PurchaseToken::PayHero_5:
            Hero::UnlockNewHero(HeroClass::Hero5, false);
            break;
        case PurchaseToken::Hero4SkinTwo:
            SaveData::SaveHeroSuit(HeroClass::Hero4, 2);
            break;
        case PurchaseToken::NewSkinAndHeroPack:
            // The Girl is not unlocked here; the pack gives her a skin only.
            for (HeroClass hero : {HeroClass::Hero2, HeroClass::Hero3, HeroClass::Hero4, HeroClass::Hero5})
                Hero::UnlockNewHero(hero, false);
            SaveData::SaveHeroSuit(HeroClass::Girl, 1);
            SaveData::SaveHeroSuit(HeroClass::Hero2, 1);
            SaveData::SaveHeroSuit(HeroClass::Hero3, 1);
            // Hero4's skin in this pack is number 2, as in its single product, where the other
            // heroes get number 1.
            SaveData::SaveHeroSuit(HeroClass::Hero4, 2);
            SaveData::SaveHeroSuit(HeroClass::Hero5, 1);
            break;
        default:
            // A token without a case changes nothing in the profile; its number in the log tells
            // which one it was.
            lf::Debug::LogError("PurchaseGrant: no product " + std::to_string(static_cast<int>(token)));
            break;
    }
}
