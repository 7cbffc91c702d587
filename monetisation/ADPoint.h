#pragma once

#include "foundation/bridge/AdjustPoint.h"

// The new player's milestones for the attribution service: each rule compares a count of the profile with
// a threshold inside a window of hours from the first login and, when it holds, sends its milestone through
// SDKInterface::ADJustLoginEventShow. A milestone goes out once per profile: the points sent are kept in
// the profile (SaveData::IsADPointSent) and the profile is written when one is sent, so a later check, a
// menu load or a reload sends it no more, and a ladder sends only its new rungs. Nothing in the game
// depends on the result. Static rules; no state of their own.
class ADPoint {
  public:
    // Hours from the first login to now, 0 without a first-login stamp.
    static float GetPastTime();
    // The furthest stage counted across chapters of 50.
    static int GetStageNum();
    // True when the profile is not a new player's or more than maxTime hours have passed since its first
    // login.
    static bool IsReturn(float maxTime);

    // At the menu's set-up and at each battle start: logging in on day 2 or 3, ten stages on day 1, twenty
    // within three days (each rule on its own).
    static void LoginAndStageCheck();
    // At each battle prop cast, after it has been counted: four props on day 1, ten within three days.
    static void PropCheck();
    // The day-1 ladders (the first rung not reached ends the check): the shared hero level 5, 6, 7; videos
    // clicked 8, 10, 11; the first chapter's pass level 3, 4, 5.
    static void UpTimesInDay1();
    static void WatchTimesInDay1();
    static void BPProgressInDay1();

    // Forwarders to the profile's first-login stamp and prop-use count.
    static void SaveFirstLoginTime();
    static void SavePropUseCount();

  private:
    // Sends the milestone unless the profile has sent it already; one that went out is saved and written.
    static void Send(AdjustPoint point);
    // The day-1 guard of the ladders: a new player's profile, under 24 hours old.
    static bool InDayOne();
    // One ladder: the rungs in order, each sent when its count is reached; the first not reached ends it.
    static void Ladder(int count, const int (&thresholds)[3], const AdjustPoint (&points)[3]);
};
