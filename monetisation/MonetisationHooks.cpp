#include "monetisation/MonetisationHooks.h"

#include <array>
#include <string>
#include <utility>

#include "foundation/events/GameHooks.h"
#include "foundation/records/StageConfig.h"
#include "monetisation/ADPoint.h"
#include "monetisation/HeroSuitPriceConfig.h"
#include "monetisation/PurchaseGrant.h"
#include "monetisation/SkinManager.h"
#include "monetisation/UIShop.h"
#include "monetisation/ads/ADButtonGetAllCard.h"
#include "monetisation/gifts/GiftTemplates.h"
#include "monetisation/heroes/HeroWindowTemplates.h"
#include "monetisation/props/PropsTemplates.h"
#include "monetisation/revive/ADRevivePanelNew.h"
#include "monetisation/rewards/PrizeContent.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "towers/core/VirtualTower.h"
#include "units/hero_skills/SkillPrefabs.h"

namespace lanternfield {

void RegisterMonetisationHooks() {
    // The offer windows built in code (the asset store drops its builders at every engine reset, and the
    // program and the test fixtures register the hooks after it).
    GiftTemplates::RegisterAll();
    PropsTemplates::RegisterAll();
    HeroWindowTemplates::RegisterAll();

    GameHooks::Get().SetShopComeFrom.Register([](const std::string& place) {
        if (UIShop* shop = UIShop::Instance()) shop->comeFrom = place;
    });
    GameHooks::Get().GetSkillMsg.Register([](const std::string& id) { return SkinManager::GetSkillMsg(id); });
    GameHooks::Get().GetVirtualTower.Register([] { return SkinManager::GetVirtualTower(); });

    // The worn skin: its figure for the battle's hero and its bonus to every tower's attack (none for a
    // skin outside its hero's list).
    GameHooks::Get().GetHeroSkinObj.Register([] { return SkinManager::GetHeroSkinObj(); });
    GameHooks::Get().HeroSkinAtkBonus.Register([](HeroClass hero, int skin) {
        std::shared_ptr<const HeroSuitPriceConfig> table = HeroSuitPriceConfig::HeroSuitConfig();
        const HeroSuitMsg* msg = table ? table->GetSuitMsg(hero, skin) : nullptr;
        return msg ? msg->propertyAddValue : 0.f;
    });

    // The reward rolls and texts the core and the battle ask for.
    GameHooks::Get().GetSingleRandomTalent.Register([](std::string_view pool) -> std::optional<Award> {
        const Award award = PrizeContent::GetSingleRandomTalent(pool);
        if (award.awardType != AwardType::NewTalent) return std::nullopt;
        return award;
    });
    GameHooks::Get().DiamondChestContent.Register(
        []() -> std::optional<ChestInfo> { return PrizeContent::GetDiamondChestContent(); });
    GameHooks::Get().SpSellGoods.Register(
        []() -> std::optional<std::vector<OutletIfo>> { return PrizeContent::GetSpSellGoods(); });
    GameHooks::Get().StageThroughReward.Register(
        [](const StageConfig& config) -> std::optional<std::array<Award, 4>> {
            return PrizeContent::GetStageThroughReward(config);
        });
    GameHooks::Get().RewardName.Register(
        [](const Award& award) -> std::optional<std::string> { return PrizeHelper::GetRewardName(award); });
    GameHooks::Get().PrizeText.Register(
        [](const Award& award) -> std::optional<std::string> { return PrizeHelper::GetPrizeText(award); });

    // The new player's milestones.
    GameHooks::Get().LoginAndStageCheck.Register([] { ADPoint::LoginAndStageCheck(); });
    GameHooks::Get().PropCheck.Register([] { ADPoint::PropCheck(); });
    GameHooks::Get().WatchTimesInDay1.Register([] { ADPoint::WatchTimesInDay1(); });

    // What a bought product gives the profile.
    GameHooks::Get().GrantProduct.Register([](PurchaseToken token) { PurchaseGrant::Grant(token); });

    // The battle's revive offer, opened when the base falls and closed after its video.
    GameHooks::Get().ReviveOffer.Register([](int count, std::function<void(int)> choose) {
        return ADRevivePanelNew::Open(count, std::move(choose));
    });
    GameHooks::Get().ReviveOfferClose.Register([] {
        if (ADRevivePanelNew* offer = ADRevivePanelNew::Current()) offer->OnAdCompletedNow();
    });

    // The victory window's get-all-cards video button.
    GameHooks::Get().AttachGetAllCardButton.Register(
        [](lf::GameObject& button, bool isFirstPass, std::function<void()> reward) {
            return ADButtonGetAllCard::Attach(button, isFirstPass, std::move(reward));
        });
}

}  // namespace lanternfield
