/*
 * Holds the application and screen settings in one process-wide AppState, which the static methods
 * read and write through S(). Setting a value only stores it: Vibrate adds to a counter and Quit
 * raises a flag, and whoever runs the program has to read them and act. Reset puts back the
 * per-run values and leaves the rest.
 */
#include "engine/core/Application.h"

namespace lf {
namespace {

struct AppState {
    std::string dataPath = ".";
    std::string version = "1.0.0";
    SystemLanguage language = SystemLanguage::English;
    int targetFrameRate = -1;
    int sleepTimeout = -2;  // the system's own setting
    int vibrations = 0;
    bool quit = false;
    int width = 720;
    int height = 1280;
};

// Built on the first call, so the settings can be used even while other static objects are still
// being initialised.
AppState& S() {
    static AppState state;
    return state;
}

}  // namespace

const std::string& Application::PersistentDataPath() {
    return S().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    S().dataPath = std::move(path);
}
const std::string& Application::Version() {
    return S().version;
}
void Application::SetVersion(std::string version) {
    S().version = std::move(version);
}
SystemLanguage Application::GetSystemLanguage() {
    return S().language;
}
void Application::SetSystemLanguage(SystemLanguage language) {
    S().language = language;
}
int Application::TargetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Application::SleepTimeout() {
    return S().sleepTimeout;
}
void Application::SetSleepTimeout(int timeout) {
    S().sleepTimeout = timeout;
}
void Application::Vibrate() {
    S().vibrations++;
}
int Application::VibrationCount() {
    return S().vibrations;
}
void Application::Quit() {
    S().quit = true;
}
bool Application::QuitRequested() {
    return S().quit;
}

// Keeps the data folder, version and screen, which belong to the host rather than to a run.
void Application::Reset() {
    // The language also survives, so a caller that needs a certain one must set it again itself.
    AppState& s = S();
    s.targetFrameRate = -1;
    s.sleepTimeout = -2;
    s.vibrations = 0;
    s.quit = false;
}

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
}

}  // namespace lf
