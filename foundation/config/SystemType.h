#pragma once

// The kinds of managers, with the brackets of the important and the game ones.
enum class SystemType {
    Known = -1,
    ImportantMin = 0,
    Data = 1,
    Notice = 2,
    GameCenter = 3,
    Sound = 4,
    Time = 5,
    Config = 6,
    MultiLanguage = 7,
    BookPoint = 8,
    Addtion = 9,
    Save = 10,
    EventNotice = 11,
    ImportantMax = 12,
    GameMin = 13,
    GameManager = 14,
    TiledMap = 15,
    GameSaveManager = 16,
    GameDataManager = 17,
    GameLevelManager = 18,
    GameTaskManager = 19,
    GameMax = 20
};
