#pragma once

// The rarity of a talent is a shared record (the profile's red dots and the award icons hold it too).
#include "foundation/records/TowerTalentRarity.h"
