/*
 * Steps the engine without a window, paying for pixels only on the screenshot's frame: a null
 * backend serves the others, and a software renderer is swapped in around that one step. The
 * status is 1 when AfterFrame returns false, else what Finish returns.
 */
#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>

#include "app/DesktopProgram.h"
#include "app/Screenshot.h"
#include "app/StopSignals.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/backend/NullRenderer.h"
#include "engine/render/backend/SoftwareRenderer.h"

int HeadlessRun::Run() {
    constexpr int kWidth = DesktopProgram::kWidth, kHeight = DesktopProgram::kHeight;
    auto noPixels = std::make_shared<lf::NullRenderer>(kWidth, kHeight);
    std::shared_ptr<lf::SoftwareRenderer> pixels;
    lf::FrameRenderer::SetBackend(noPixels);
    Screenshot shot(options_);
    if (options_.frames < 0 && !shot.Wanted())
        std::cerr << "lanternfield: a headless run without --frames runs until stopped (Ctrl+C, SIGINT or "
                     "SIGTERM)\n";
    for (int frame = 0; options_.frames < 0 || frame < options_.frames; ++frame) {
        // Asked before the step, because the backend must be in place when the frame is drawn.
        const bool draw = shot.DueNext();
        if (draw) {
            pixels = std::make_shared<lf::SoftwareRenderer>(kWidth, kHeight);
            lf::FrameRenderer::SetBackend(pixels);
            ++rasterised_;
        }
        lf::Engine::Step(options_.fixedDt);
        const bool written = shot.AfterFrame();
        if (draw) {
            lf::FrameRenderer::SetBackend(noPixels);
            pixels.reset();
        }
        if (!written) return 1;
        if (lf::Application::QuitRequested() || StopSignals::Requested()) break;
        // Without --frames the picture is the run's goal and ends it; with --frames the run goes
        // on to its last frame.
        if (options_.frames < 0 && shot.Taken()) break;
    }
    return shot.Finish();
}
