#pragma once

// The templates the talents load, built in code: the crit talent's effects "T202BuffCast" (a flash that
// switches itself off) and "T202BuffLoop" (shown while the sure crit is held) of "ABPrefab/Tower/T202".
class TalentTemplates {
  public:
    static constexpr const char* kT202Bundle = "ABPrefab/Tower/T202";
    static void RegisterAll();
};
