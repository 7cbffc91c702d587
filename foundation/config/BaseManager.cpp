/*
 * Turns a manager's kind into text through a table indexed by the enum's numeric value.
 */
#include "foundation/config/BaseManager.h"

std::string BaseManager::getTypeName() const {
    // The order must follow the numeric values of SystemType: inserting a kind in the enum without
    // adding its name at the same place shifts the later names.
    static const char* const kNames[] = {"ImportantMin",
                                         "Data",
                                         "Notice",
                                         "GameCenter",
                                         "Sound",
                                         "Time",
                                         "Config",
                                         "MultiLanguage",
                                         "BookPoint",
                                         "Addtion",
                                         "Save",
                                         "EventNotice",
                                         "ImportantMax",
                                         "GameMin",
                                         "GameManager",
                                         "TiledMap",
                                         "GameSaveManager",
                                         "GameDataManager",
                                         "GameLevelManager",
                                         "GameTaskManager",
                                         "GameMax"};
    int v = static_cast<int>(mType);
    // -1 would index before the table, so it is answered first.
    if (v == -1) return "Known";
    // The upper bound is the last index of the 21 names and must grow with the table. A 6 gives
    // "Config"; 25 falls through to "25".
    if (v >= 0 && v <= 20) return kNames[v];
    return std::to_string(v);
}
