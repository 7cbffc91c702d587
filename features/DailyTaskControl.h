#pragma once

#include <string>

#include "engine/text/DateTime.h"

// The day's three daily tasks: kept while the day lasts, drawn afresh on a new day. Run at start-up and
// when the menu is entered, each time right before UIDataFresh::Init, which renews the day stamp.
class DailyTaskControl {
  public:
    // Same day and tasks saved: ends the old day's task subscriptions and subscribes the saved tasks again
    // (nothing written).
    // Otherwise draws a new set and writes the profile.
    static void Init();
    // Drops the old task listeners, draws three ids from "DailyTaskFolder" and stores each at progress 0,
    // state Doing, in place of the old day's tasks. A missing folder asset draws none (logged).
    static void CreateDailyTask();

    // Whether the "ShopAD" stamp lies on an earlier calendar day than the game clock. Always false until
    // the server login time has arrived.
    static bool IsAnotherDay(const lf::DateTime& stamp);

    // Loads the task `id` and subscribes it for the day (kept by Global until the next
    // RemoveDailyTaskAction). A missing asset is logged and counts nothing.
    static void Subscribe(const std::string& id);
};
