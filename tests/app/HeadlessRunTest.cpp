// The headless run in-process: a screenshot costs one frame's drawing, and the frame drawn after frames
// that were not is the frame drawn after frames that were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/DesktopOptions.h"
#include "app/DesktopProgram.h"
#include "app/HeadlessRun.h"
#include "engine/core/Engine.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/backend/PngWriter.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class HeadlessRunTest : public EngineTest {
  protected:
    // The options of a headless run on a data folder of its own, as the program completes them.
    DesktopOptions Options(const TempDir& data) {
        DesktopOptions o;
        o.headless = true;
        o.seed = 7;
        o.seedGiven = true;
        o.dataDir = data.Str();
        o.assetsDir = (ProgramRun::Source() / "assets").string();
        return o;
    }
    // A clean engine with the game's start scene loaded, as the program starts it.
    void Start(const DesktopOptions& o) {
        Engine::Reset();
        ASSERT_EQ(DesktopProgram::Start(o), "");
    }

    TempDir shots;
};

TEST_F(HeadlessRunTest, AScreenshotRasterisesItsFrameOnly) {
    TempDir data;
    DesktopOptions o = Options(data);
    o.frames = 600;
    o.screenshot = (shots.Path() / "early.png").string();
    o.screenshotFrame = 2;
    Start(o);
    HeadlessRun run(o);
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(run.FramesRasterised(), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(o.screenshot));
    // Without a screenshot nothing is rasterised.
    TempDir other;
    DesktopOptions plain = Options(other);
    plain.frames = 50;
    Start(plain);
    HeadlessRun none(plain);
    ASSERT_EQ(none.Run(), 0);
    EXPECT_EQ(none.FramesRasterised(), 0);
}

TEST_F(HeadlessRunTest, TheFrameDrawnAloneIsTheFrameDrawnAfterEveryOther) {
    // While the loading bar moves, each frame differs from the one before.
    constexpr int kFrame = 12;
    TempDir skippedData, everyData;
    DesktopOptions o = Options(skippedData);
    o.frames = kFrame;
    o.screenshot = (shots.Path() / "alone.png").string();
    Start(o);
    ASSERT_EQ(HeadlessRun(o).Run(), 0);
    const std::vector<uint8_t> alone = ReadBytes(o.screenshot);
    ASSERT_FALSE(alone.empty());

    DesktopOptions every = Options(everyData);
    Start(every);
    auto pixels = std::make_shared<SoftwareRenderer>(DesktopProgram::kWidth, DesktopProgram::kHeight);
    FrameRenderer::SetBackend(pixels);
    std::vector<uint8_t> before;
    for (int frame = 1; frame <= kFrame; ++frame) {
        if (frame == kFrame) before = pixels->Pixels();
        Engine::Step(every.fixedDt);
    }
    EXPECT_EQ(PngWriter::Encode(pixels->Width(), pixels->Height(), pixels->Pixels()), alone);
    // The frame is not one that any frame before it shows as well.
    EXPECT_NE(pixels->Pixels(), before);
}

}  // namespace
}  // namespace lf::test
