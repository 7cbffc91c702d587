#include "monetisation/MonetisationHooks.h"

#include <string>

#include "foundation/events/GameHooks.h"
#include "monetisation/UIShop.h"

namespace lanternfield {

void RegisterMonetisationHooks() {
    GameHooks::Get().SetShopComeFrom.Register([](const std::string& place) {
        if (UIShop* shop = UIShop::Instance()) shop->comeFrom = place;
    });
}

}  // namespace lanternfield
