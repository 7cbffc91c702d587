#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/records/Award.h"

namespace lf {
class JsonReader;
}

// The configuration asset "SignInConfig" of "ABConfig/General": the sign-in calendar's reward of each
// day, as a reward code (read by PrizeHelper) and an amount, one entry a day in the order of the days.
class SignInConfig {
  public:
    static constexpr const char* kBundle = "ABConfig/General";
    static constexpr const char* kName = "SignInConfig";

    std::vector<std::string> awardKeyList;
    std::vector<int> awardValueList;

    static SignInConfig Read(const lf::JsonReader& reader);

    // The award of day `index` (from 0): its kind and item key from the code, its amount from the
    // amounts. None, logged, for an index the lists do not both reach, so a day past the calendar's
    // entries gives nothing.
    std::optional<Award> GetAward(int index) const;
};
