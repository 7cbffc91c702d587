#include "tests/support/EngineTest.h"

#include <cmath>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/TempDir.h"

namespace lf::test {

LogCapture::LogCapture() {
    id_ = Debug::AddListener([this](LogType type, std::string_view message, std::string_view) {
        lines_.push_back({type, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Debug::RemoveListener(id_);
}

int LogCapture::Count(std::string_view part, std::optional<LogType> type) const {
    int n = 0;
    for (const Line& l : lines_)
        if ((!type || l.type == *type) && l.message.find(part) != std::string::npos) ++n;
    return n;
}

int LogCapture::Errors() const {
    int n = 0;
    for (const Line& l : lines_)
        n += l.type == LogType::Error || l.type == LogType::Exception;
    return n;
}

namespace {
// Each test's persistent data folder: the profile loads (and creates) its save file there on first use,
// so no test reads or writes a file in the working folder.
std::optional<TempDir> dataFolder;
}  // namespace

void EngineTest::SetUp() {
    Engine::Reset();
    // The screen belongs to the host and outlives an engine reset: every test starts on the reference
    // screen, whatever the test before it set (tests run one after another in one process too).
    Screen::SetSize(720, 1280);
    RegisterLayerHooks();
    dataFolder.emplace();
    Application::SetPersistentDataPath(dataFolder->Str());
}

void EngineTest::TearDown() {
    Engine::Reset();
    Application::SetPersistentDataPath(".");
    dataFolder.reset();
}

void EngineTest::Step(int frames, double dt) {
    Engine::StepFrames(frames, dt);
}

void EngineTest::StepSeconds(double seconds, double dt) {
    int frames = static_cast<int>(std::llround(seconds / dt));
    Engine::StepFrames(frames, dt);
}

void EngineTest::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
}

}  // namespace lf::test
