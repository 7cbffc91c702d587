#pragma once

#include "app/DesktopOptions.h"

// A run without a window: frames on the fixed frame time (real time advances by it too, so that a run
// repeats itself exactly), until --frames are done, the game quits, a stop signal comes (StopSignals), or
// (in an endless run) the screenshot is written.
//
// Only the frame of the screenshot is rasterised. Every other frame goes through the draw phase as well,
// with a backend that keeps no pixels, so what drawing does to the scene (canvases laid out, render
// textures filled) happens in every frame alike, and the frame drawn shows what it would have shown with
// every frame before it drawn too.
class HeadlessRun {
  public:
    explicit HeadlessRun(const DesktopOptions& options) : options_(options) {}

    // The exit status: 0, or 1 when the screenshot could not be written or its frame never came.
    int Run();
    // How many frames were rasterised into pixels.
    int FramesRasterised() const { return rasterised_; }

  private:
    const DesktopOptions& options_;
    int rasterised_ = 0;
};
