#include "app/WindowRun.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/DesktopProgram.h"
#include "app/Screenshot.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/backend/SdlWindowRenderer.h"

namespace {

constexpr const char* kHint =
    "; run with --headless, or set SDL_VIDEODRIVER=offscreen to run a window nobody sees";

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// The display the environment names, for messages.
std::string Where() {
    std::string where;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (Set(name)) where += std::string(where.empty() ? " on " : " or ") + name + "=" + std::getenv(name);
    return where;
}

}  // namespace

std::string WindowRun::DisplayProblem() {
#if defined(__unix__) && !defined(__APPLE__)
    // A driver asked for by name is used as asked, the off-screen one included.
    if (Set("SDL_VIDEODRIVER")) return {};
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
        return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
    return {};
}

bool WindowRun::InvisibleDriver(const std::string& driver) {
    if (Set("SDL_VIDEODRIVER")) return false;
    return driver == "offscreen" || driver == "dummy";
}

int WindowRun::Run() {
    if (std::string problem = DisplayProblem(); !problem.empty()) {
        std::cerr << "lanternfield: " << problem << kHint << "\n";
        return 2;
    }
#if defined(__unix__) && !defined(__APPLE__)
    // Only the display system named in the environment is tried: one that cannot be reached is then said
    // so, rather than another system (or the off-screen driver) being tried after it.
    if (!Set("SDL_VIDEODRIVER") && Set("DISPLAY") != Set("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, Set("DISPLAY") ? "x11" : "wayland");
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "lanternfield: cannot open a window" << Where() << " (" << SDL_GetError() << ")" << kHint
                  << "\n";
        SDL_Quit();  // what the failed start brought up (D-Bus, for one) goes too
        return 2;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (InvisibleDriver(driver ? driver : "")) {
        std::cerr << "lanternfield: no display could be reached" << Where() << kHint << "\n";
        SDL_Quit();
        return 2;
    }
    std::shared_ptr<lf::SdlWindowRenderer> window =
        lf::SdlWindowRenderer::Open("Lanternfield", DesktopProgram::kWidth, DesktopProgram::kHeight);
    if (!window) {
        std::cerr << "lanternfield: cannot open a window (" << SDL_GetError() << ")" << kHint << "\n";
        SDL_Quit();
        return 2;
    }
    lf::FrameRenderer::SetBackend(window);
    // Without a sound device the game plays silently (the clean engine's null backend), and says so once.
    if (std::shared_ptr<lf::AudioBackend> mixer = lf::SdlMixerAudioBackend::Open())
        lf::AudioSystem::SetBackend(mixer);
    Screenshot shot(options_);
    int status = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        Uint64 begin = SDL_GetPerformanceCounter();
        SDL_Event event;
        bool quit = false;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) quit = true;
            lf::Input::HandleSdlEvent(event);
        }
        if (quit || lf::Application::QuitRequested() || StopSignals::Requested()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        lf::Engine::Step(options_.fixedDtGiven ? options_.fixedDt
                                               : static_cast<double>(now - last) / frequency);
        last = now;
        if (!shot.AfterFrame()) {
            status = 1;
            break;
        }
        // The frame rate is capped at the application's target (60 when none is set).
        int fps = lf::Application::TargetFrameRate();
        double budget = 1.0 / (fps > 0 ? fps : 60);
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - begin) / frequency;
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
    if (status == 0) status = shot.Finish();
    lf::FrameRenderer::SetBackend(nullptr);
    lf::AudioSystem::SetBackend(nullptr);
    window.reset();
    SDL_Quit();
    return status;
}
