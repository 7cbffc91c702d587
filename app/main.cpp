// The desktop program: the game in a 540 x 960 window, or headless for a fixed number of frames.
#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/board/BattleTemplates.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopNativeSide.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/backend/NullRenderer.h"
#include "engine/render/backend/SdlWindowRenderer.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "features/FeaturesHooks.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/startup/Global.h"
#include "monetisation/MonetisationHooks.h"
#include "screens/ScreensHooks.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // run until closed
    double fixedDt = 1.0 / 45.0;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string assetsDir = "assets";
    std::string inputScript;
    std::string screenshot;
    int screenshotFrame = -1;
    std::string language;
};

const char* kUsage =
    "usage: lanternfield [--headless] [--frames N] [--fixed-dt S] [--seed N] [--data-dir DIR]\n"
    "                    [--assets DIR] [--input-script FILE] [--screenshot FILE --at-frame N]\n"
    "                    [--language CNS|EN]\n";

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                std::cerr << "lanternfield: " << arg << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) {
                std::cerr << "lanternfield: --frames takes a whole number of frames, 0 or more\n";
                return std::nullopt;
            }
        } else if (arg == "--fixed-dt") {
            if (!value(v) || !ParseNumber(v, o.fixedDt) || !(o.fixedDt > 0 && o.fixedDt <= 1)) {
                std::cerr << "lanternfield: --fixed-dt takes seconds per frame, above 0 and at most 1\n";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) {
                std::cerr << "lanternfield: --seed takes a whole number\n";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else if (arg == "--input-script") {
            if (!value(v)) return std::nullopt;
            o.inputScript = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (arg == "--at-frame") {
            if (!value(v) || !ParseNumber(v, o.screenshotFrame) || o.screenshotFrame < 0) {
                std::cerr << "lanternfield: --at-frame takes a frame number, 0 or more\n";
                return std::nullopt;
            }
        } else if (arg == "--language") {
            if (!value(v) || (v != "CNS" && v != "EN")) {
                std::cerr << "lanternfield: --language takes CNS or EN\n";
                return std::nullopt;
            }
            o.language = v;
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else {
            std::cerr << "lanternfield: unknown option " << arg << "\n" << kUsage;
            return std::nullopt;
        }
    }
    if (o.dataDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        std::filesystem::path base =
            xdg && *xdg ? xdg : std::filesystem::path(home ? home : ".") / ".local/share";
        o.dataDir = (base / "lanternfield").string();
    }
    return o;
}

void PrintLog(lf::LogType type, std::string_view message, std::string_view) {
    FILE* out = type == lf::LogType::Log ? stdout : stderr;
    if (type == lf::LogType::Log)
        std::fprintf(out, "%.*s\n", static_cast<int>(message.size()), message.data());
    else
        std::fprintf(out, "[%s] %.*s\n", lf::LogTypeName(type), static_cast<int>(message.size()),
                     message.data());
}

// The window's size: the 720 x 1280 reference at three quarters. Headless runs draw at the same size, so
// a screenshot looks the same in both.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The frame (counted from 1, as Time::FrameCount) whose picture --screenshot writes: --at-frame, else
// the last frame of a --frames run, else the first.
int ScreenshotFrame(const Options& o) {
    if (o.screenshotFrame >= 0) return std::max(1, o.screenshotFrame);
    return o.frames > 0 ? o.frames : 1;
}

// After each frame: writes the screenshot when its frame has just been drawn. False when writing failed.
bool AfterFrame(const Options& o, bool& shotTaken) {
    if (o.screenshot.empty() || shotTaken || lf::Time::FrameCount() != ScreenshotFrame(o)) return true;
    shotTaken = true;
    lf::Renderer* backend = lf::FrameRenderer::Backend();
    if (!backend || !backend->SavePng(o.screenshot)) return false;
    std::cout << "lanternfield: wrote " << o.screenshot << " (frame " << lf::Time::FrameCount() << ", "
              << backend->Width() << " x " << backend->Height() << ")\n";
    return true;
}

int Finish(const Options& o, bool shotTaken) {
    if (!o.screenshot.empty() && !shotTaken) {
        std::cerr << "lanternfield: the run ended before frame " << ScreenshotFrame(o)
                  << "; no screenshot written\n";
        return 1;
    }
    return 0;
}

int RunHeadless(const Options& o) {
    // Pixels are kept only when a screenshot is asked for.
    if (o.screenshot.empty())
        lf::FrameRenderer::SetBackend(std::make_shared<lf::NullRenderer>(kWidth, kHeight));
    else
        lf::FrameRenderer::SetBackend(std::make_shared<lf::SoftwareRenderer>(kWidth, kHeight));
    bool shotTaken = false;
    // Real time advances by the fixed frame time too, so that a run repeats itself exactly.
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        lf::Engine::Step(o.fixedDt);
        if (!AfterFrame(o, shotTaken)) return 1;
        if (lf::Application::QuitRequested()) break;
        // An endless headless run with a screenshot ends once it is written.
        if (o.frames < 0 && shotTaken) break;
    }
    return Finish(o, shotTaken);
}

int RunWindow(const Options& o) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "lanternfield: cannot open a window (" << SDL_GetError() << "); try --headless\n";
        return 1;
    }
    std::shared_ptr<lf::SdlWindowRenderer> window =
        lf::SdlWindowRenderer::Open("Lanternfield", kWidth, kHeight);
    if (!window) {
        std::cerr << "lanternfield: cannot open a window (" << SDL_GetError() << "); try --headless\n";
        SDL_Quit();
        return 1;
    }
    lf::FrameRenderer::SetBackend(window);
    if (std::shared_ptr<lf::AudioBackend> mixer = lf::SdlMixerAudioBackend::Open())
        lf::AudioSystem::SetBackend(mixer);
    bool shotTaken = false;
    int status = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        Uint64 begin = SDL_GetPerformanceCounter();
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) quit = true;
            lf::Input::HandleSdlEvent(event);
        }
        if (quit || lf::Application::QuitRequested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        lf::Engine::Step(static_cast<double>(now - last) / frequency);
        last = now;
        if (!AfterFrame(o, shotTaken)) {
            status = 1;
            break;
        }
        // The frame rate is capped at the application's target (60 when none is set).
        int fps = lf::Application::TargetFrameRate();
        double budget = 1.0 / (fps > 0 ? fps : 60);
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) / frequency;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    if (status == 0) status = Finish(o, shotTaken);
    lf::FrameRenderer::SetBackend(nullptr);
    lf::AudioSystem::SetBackend(nullptr);
    window.reset();
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = Parse(argc, argv);
    if (!options) return 2;
    const Options& o = *options;

    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    if (ec) {
        std::cerr << "lanternfield: cannot create the data folder " << o.dataDir << ": " << ec.message()
                  << "\n";
        return 1;
    }
    lf::Debug::AddListener(PrintLog);
    lf::Application::SetPersistentDataPath(o.dataDir);
    lf::AssetStore::SetAssetsDir(o.assetsDir);
    if (o.seedGiven) lf::Random::InitState(o.seed);
    if (o.language == "CNS") lf::Application::SetSystemLanguage(lf::SystemLanguage::ChineseSimplified);
    if (o.language == "EN") lf::Application::SetSystemLanguage(lf::SystemLanguage::English);
    lf::Screen::SetSize(kWidth, kHeight);
    lf::Input::Install();
    if (!o.inputScript.empty() && !lf::Input::LoadScript(o.inputScript)) return 1;

    // On the desktop our own native side plays the phone's part and sells the game's 21 products.
    lf::Native::Install(std::make_unique<lf::DesktopNativeSide>(
        o.dataDir, std::vector<std::string>(Global::skuArray.begin(), Global::skuArray.end())));
    // The layers above the core answer its hooks (foundation/events/GameHooks.h), lowest layer first.
    lanternfield::RegisterBattleHooks();
    lanternfield::RegisterMonetisationHooks();
    lanternfield::RegisterScreensHooks();
    lanternfield::RegisterFeaturesHooks();
    // The start scene's launcher brings up the asset services and starts the start-up in the first frame.
    lanternfield::RegisterGameScenes();
    BattleTemplates::RegisterAll();
    if (!lf::SceneManager::LoadSceneImmediate(lanternfield::kStartScene)) return 1;
    const int status = o.headless ? RunHeadless(o) : RunWindow(o);
    // Ends every scene and every routine still waiting (a loading bar held by a scene that never
    // reported itself ready, for one), so that nothing is left behind at exit.
    lf::Engine::Reset();
    return status;
}
