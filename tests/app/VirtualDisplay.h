#pragma once

#include <sys/types.h>

#include <string>

#include "tests/support/TempDir.h"

namespace lf::test {

// An X display of a test's own: Debian's Xvfb on a display number it picks itself, ended with this
// object. Where Xvfb is missing or does not start, Ready() is false and Problem() says why, so that a test
// can skip with a clear line.
class VirtualDisplay {
  public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool Ready() const { return !name_.empty(); }
    const std::string& Problem() const { return problem_; }
    // ":N", for DISPLAY.
    const std::string& Name() const { return name_; }

  private:
    TempDir folder_;
    pid_t pid_ = -1;
    std::string name_;
    std::string problem_;
};

}  // namespace lf::test
