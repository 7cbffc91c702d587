#pragma once

#include <string>

#include "tests/app/Picture.h"

namespace lf::test {

// What a display shows of the windows a program opens, kept as a compositing desktop keeps it: each
// top-level window is drawn into an off-screen picture of its own, which this holds on to, so the last
// frame a window showed can still be read once its program has ended.
class WindowCapture {
  public:
    explicit WindowCapture(const std::string& display);
    ~WindowCapture();
    WindowCapture(const WindowCapture&) = delete;
    WindowCapture& operator=(const WindowCapture&) = delete;

    bool Ready() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // Moves the pointer (to keep it off the window, as a person's hand may be).
    void MovePointer(int x, int y);
    // Takes in what happened on the display since the last call (windows shown, resized); call it often
    // while the program runs.
    void Pump();
    // How many top-level windows have been shown.
    int WindowsShown() const { return shown_; }
    // The latest picture of the window shown last; empty when none was shown.
    Picture Last();

  private:
    void Follow(unsigned long window);

    void* display_ = nullptr;  // Display*
    unsigned long window_ = 0;
    unsigned long pixmap_ = 0;
    int width_ = 0, height_ = 0;
    unsigned long masks_[3] = {0, 0, 0};  // red, green, blue in the window's pixels
    int shown_ = 0;
    std::string problem_;
};

}  // namespace lf::test
