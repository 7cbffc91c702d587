/*
 * Chooses a gift item's sprite from the award's kind and key and formats its amount; a null image
 * is ignored, and the currency branches apply only when the caller asks for them.
 */
#include "monetisation/gifts/GiftIcons.h"

#include "engine/ui/Image.h"
#include "foundation/windows/Helper.h"

void GiftIcons::SetIcon(lf::Image* image, const Award& award, bool withCurrencies) {
    if (!image) return;
    const std::string& key = award.rewardThingType;
    if (award.awardType == AwardType::Energy) {
        image->SetSprite(Helper::GetGeneralIcon("gb_16"));
    } else if (award.awardType == AwardType::Prop && (key == "1" || key == "2" || key == "3")) {
        // Key "1" gives 2 + 1 = 3 and so "gb_13", key "3" gives "gb_15"; the test above admits
        // only these three digits, so stoi cannot fail.
        image->SetSprite(Helper::GetGeneralIcon("gb_1" + std::to_string(2 + std::stoi(key))));
    } else if (withCurrencies && award.awardType == AwardType::Gold) {
        image->SetSprite(Helper::GetMainIcon("shop_19"));
        image->SetNativeSize();
    } else if (withCurrencies && award.awardType == AwardType::Diamond) {
        image->SetSprite(Helper::GetMainIcon("shop_34"));
        image->SetNativeSize();
    }
}

std::string GiftIcons::CountText(const Award& award) {
    return "X" + std::to_string(static_cast<int>(award.addValue));
}
