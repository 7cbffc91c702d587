/*
 * Reads the sign-in rewards as two parallel lists and turns a day index into an Award. Both lists
 * are required, and entry i of one belongs to entry i of the other.
 */
#include "features/SignInConfig.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"
#include "monetisation/rewards/PrizeHelper.h"

SignInConfig SignInConfig::Read(const lf::JsonReader& reader) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    SignInConfig config;
    config.awardKeyList = reader.List<std::string>("awardKeyList", kNeed);
    config.awardValueList = reader.List<int>("awardValueList", kNeed);
    return config;
}

std::optional<Award> SignInConfig::GetAward(int index) const {
    // The shorter list sets the limit: with 7 codes and 5 amounts, indexes 0 to 4 give an award
    // and 5 is refused.
    if (index < 0 || static_cast<std::size_t>(index) >= awardKeyList.size() ||
        static_cast<std::size_t>(index) >= awardValueList.size()) {
        lf::Debug::LogWarning("SignInConfig: no reward for day index " + std::to_string(index));
        return std::nullopt;
    }
    const std::string& code = awardKeyList[static_cast<std::size_t>(index)];
    const AwardType type = PrizeHelper::CheckGoodsType(code);
    return Award(type, static_cast<float>(awardValueList[static_cast<std::size_t>(index)]),
                 PrizeHelper::GetThingType(type, code));
}
