#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace lf::test {

// Captures the engine's log while it lives.
class LogCapture {
  public:
    struct Line {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    // Lines of this type (any type when none is given) that contain `part`.
    int Count(std::string_view part, std::optional<LogType> type = std::nullopt) const;
    bool Contains(std::string_view part) const { return Count(part) > 0; }
    int Errors() const;
    void Clear() { lines_.clear(); }

  private:
    int id_;
    std::vector<Line> lines_;
};

// A clean headless engine for each test, stepped frame by frame on a manual clock.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.02;  // seconds of real time per frame unless a test says otherwise

    void SetUp() override;
    void TearDown() override;

    // Runs `frames` frames of `dt` seconds of real time each.
    void Step(int frames = 1, double dt = kFrame);
    // Runs frames of `dt` until `seconds` of real time have passed.
    void StepSeconds(double seconds, double dt = kFrame);
    void SetTimeScale(float scale);

    LogCapture log;
};

}  // namespace lf::test
