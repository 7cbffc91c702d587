/*
 * Takes at most one picture in a run: DueNext looks one frame ahead of the engine's count,
 * AfterFrame compares the same count once the frame is done, and Finish turns a frame that never
 * came into status 1. AfterFrame marks the picture taken before it writes, so a failed write is
 * neither tried again nor reported by Finish as a missing frame.
 */
#include "app/Screenshot.h"

#include <iostream>

#include "engine/core/Time.h"
#include "engine/render/FrameRenderer.h"

bool Screenshot::DueNext() const {
    return Wanted() && !taken_ && lf::Time::FrameCount() + 1 == options_.ShotFrame();
}

bool Screenshot::AfterFrame() {
    if (!Wanted() || taken_ || lf::Time::FrameCount() != options_.ShotFrame()) return true;
    taken_ = true;
    lf::Renderer* backend = lf::FrameRenderer::Backend();
    if (!backend || !backend->SavePng(options_.screenshot)) return false;
    std::cout << "lanternfield: wrote " << options_.screenshot << " (frame " << lf::Time::FrameCount() << ", "
              << backend->Width() << " x " << backend->Height() << ")\n";
    return true;
}

int Screenshot::Finish() const {
    if (Wanted() && !taken_) {
        std::cerr << "lanternfield: the run ended before frame " << options_.ShotFrame()
                  << "; no screenshot written\n";
        return 1;
    }
    return 0;
}
