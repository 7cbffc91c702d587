#pragma once

// The state of one daily task as the profile saves it (by member name).
enum class DailyTaskState { None = 0, Doing = 1, Done = 2, CanGetReward = 3, CanNotGetReward = 4 };
