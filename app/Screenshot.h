#pragma once

#include "app/DesktopOptions.h"

// The picture --screenshot asks for: which frame it is, and writing it once that frame has been drawn.
class Screenshot {
  public:
    explicit Screenshot(const DesktopOptions& options) : options_(options) {}

    bool Wanted() const { return !options_.screenshot.empty(); }
    bool Taken() const { return taken_; }
    // True when the frame about to run is the one to take.
    bool DueNext() const;
    // After each frame: writes the drawing backend's picture when its frame has just been drawn. False
    // when writing failed (the reason is logged).
    bool AfterFrame();
    // The run's status at its end: 1 when a screenshot was asked for and its frame never came.
    int Finish() const;

  private:
    const DesktopOptions& options_;
    bool taken_ = false;
};
