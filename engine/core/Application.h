#pragma once

#include <string>

namespace lf {

// The device's language. The numbers are the phone platform's own, so a saved value reads back the same;
// Unknown (42) also stands for "no language chosen".
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42
};

// What the game asks of the device and the app: data folder, version, language, frame rate, sleep
// timeout and vibration. The desktop program and tests set these; the engine only keeps them.
class Application {
  public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& Version();
    static void SetVersion(std::string version);
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    static constexpr int NeverSleep = -1;
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    static void Vibrate();
    static int VibrationCount();

    static void Quit();
    static bool QuitRequested();

    static void Reset();
};

// The screen in pixels.
class Screen {
  public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace lf
