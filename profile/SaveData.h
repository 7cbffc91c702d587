#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "profile/SectionMap.h"
#include "profile/StageStatus.h"

// The player profile: one static store. This holds the fields and operations that the run state and the
// battle records use so far (progress, challenge switch, defeat counters, climb and daily progress); the
// save file, its sections and the remaining accessors come with the profile store.
class SaveData {
  public:
    // Progress: the furthest chapter and stage reached and that stage's stars.
    static int maxChapter;
    static int maxStage;
    static int maxStageStatus;
    // The game page's challenge switch.
    static bool challengeOn;
    // Settings: sound effects and music on or off.
    static bool useSound;
    static bool useBGM;
    // The language of the texts; Unknown until start-up takes the system language. Never saved.
    static lf::SystemLanguage useLanguage;
    // Per chapter: defeats, and exits after more than 60 seconds of play, since the last victory.
    static std::optional<std::map<SectionMap, int>> sectionProcessDict;
    // The climb mode's values under "Floor", "Award" and "Map".
    static std::optional<std::map<std::string, int>> ClimbDict;
    static int DailyProgressIndex;
    static int DailyMapIndex;

    static void SaveProcessInfo(SectionMap secKey, int count);
    // The chapter's count, 0 when the table or the key is missing.
    static int GetProcessInfo(SectionMap secKey);

    static void SaveClimbStage(int floor);
    // "Floor", 0 when missing.
    static int GetCurrClimbStage();
    static void SaveClimbMap(int mapValue);
    // "Map", 11 when missing or -1.
    static int GetCurrClimbMap();

    static bool DailySystemIsUnlock();
    static void RefreshDaily(int mapIndex);

    // Writes the profile to its file. Until the save file exists this counts the writes only.
    static void Write();
    static int WriteCount();

  private:
    static void Reset();
    static int writeCount;
    static bool resetHooked;
};
