#pragma once

#include <string>
#include <vector>

#include "engine/text/DateTime.h"

// One farm task in progress as the profile's farm store lists it: the quest id, the time the task began
// (the largest date-time while it has not started) and the towers sent on it (one empty id when none).
class QuestInfo {
  public:
    std::string Id;
    lf::DateTime TaskTime;
    std::vector<std::string> UseTower;

    bool operator==(const QuestInfo&) const = default;
};
