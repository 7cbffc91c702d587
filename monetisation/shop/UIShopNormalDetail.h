#pragma once

#include "monetisation/chests/AwardGridWindows.h"

// The skin and hero pack's details, ShopNormalDetail (3501), opened by the pack's details button with
// the pack's awards as its one argument: each award's icon, name and count in a grid.
class UIShopNormalDetail : public UIShowBoxContent {};
