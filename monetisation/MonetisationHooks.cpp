#include "monetisation/MonetisationHooks.h"

#include <string>

#include "foundation/events/GameHooks.h"
#include "monetisation/ADPoint.h"
#include "monetisation/PurchaseGrant.h"
#include "monetisation/SkinManager.h"
#include "monetisation/UIShop.h"
#include "towers/core/VirtualTower.h"
#include "units/hero_skills/SkillPrefabs.h"

namespace lanternfield {

void RegisterMonetisationHooks() {
    GameHooks::Get().SetShopComeFrom.Register([](const std::string& place) {
        if (UIShop* shop = UIShop::Instance()) shop->comeFrom = place;
    });
    GameHooks::Get().GetSkillMsg.Register([](const std::string& id) { return SkinManager::GetSkillMsg(id); });
    GameHooks::Get().GetVirtualTower.Register([] { return SkinManager::GetVirtualTower(); });

    // The new player's milestones.
    GameHooks::Get().LoginAndStageCheck.Register([] { ADPoint::LoginAndStageCheck(); });
    GameHooks::Get().PropCheck.Register([] { ADPoint::PropCheck(); });
    GameHooks::Get().WatchTimesInDay1.Register([] { ADPoint::WatchTimesInDay1(); });

    // What a bought product gives the profile.
    GameHooks::Get().GrantProduct.Register([](PurchaseToken token) { PurchaseGrant::Grant(token); });
}

}  // namespace lanternfield
