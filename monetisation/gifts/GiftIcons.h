#pragma once

#include <string>

#include "foundation/records/Award.h"

namespace lf {
class Image;
}

// The icons and counts of the gift items: energy "gb_16", props "1" to "3" "gb_13" to "gb_15" of the
// general atlas; on the new-player gift also gold "shop_19" and diamonds "shop_34" of the main atlas, set
// to their native size. Any other award keeps the template's icon.
class GiftIcons {
  public:
    static void SetIcon(lf::Image* image, const Award& award, bool withCurrencies);
    // "X" and the amount, truncated to a whole number.
    static std::string CountText(const Award& award);
};
