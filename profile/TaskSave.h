#pragma once

#include <string>

#include "profile/DailyTaskState.h"

// The saved state of one daily task: its id (also its key in the store), its state and its progress.
class TaskSave {
  public:
    std::string ID;
    DailyTaskState taskStatus = DailyTaskState::None;
    int currValue = 0;

    bool operator==(const TaskSave&) const = default;
};
