// A new player's start as the desktop program plays it headless on an empty data folder, with the input
// script that the content tool writes from guide GG01's own steps: the intro comic (a tap, its skip), then
// the guided 1-1, each waiting step answered once the runner is at it, to its victory window (a
// screenshot). The saved profile holds GG01 as done, and the analytics file one guide event per step that
// sends one, in the guide's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DesktopOptions.h"
#include "app/DesktopProgram.h"
#include "app/HeadlessRun.h"
#include "battle/results/UIBattleCardVictory.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "features/guide/GuideCollection.h"
#include "features/guide/GuideData.h"
#include "profile/SaveData.h"
#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "tools/common/GuideScript.h"

namespace lf::test {
namespace {

class GuideRunTest : public EngineTest {
  protected:
    DesktopOptions Options(int frames, const std::string& shot = {}, int shotFrame = -1) const {
        DesktopOptions o;
        o.headless = true;
        o.seed = 7;
        o.seedGiven = true;
        o.dataDir = data.Str();
        o.assetsDir = (ProgramRun::Source() / "assets").string();
        o.inputScript = script.string();
        o.frames = frames;
        if (!shot.empty()) o.screenshot = (files.Path() / shot).string();
        o.screenshotFrame = shotFrame;
        return o;
    }
    static bool Won() {
        UIBattleCardVictory* window = UIBattleCardVictory::Instance();
        return window && window->GetGameObject().ActiveInHierarchy();
    }

    TempDir data, files;
    std::filesystem::path script = files.Path() / "guide.script";
};

TEST_F(GuideRunTest, TheComicAndTheGuidedFirstStageLeadToItsVictoryWithTheGuideSavedAndCounted) {
    // The script as the content tool writes it, from the guide as the game loads it.
    AssetStore::SetAssetsDir(ProgramRun::Source() / "assets");
    std::shared_ptr<const GuideData> guide = AssetStore::Load<GuideData>(GuideAssets::kBundle, "GG01");
    ASSERT_TRUE(guide);
    std::ofstream(script) << GuideScript::Write(*guide);
    // The steps that send a point, in order.
    std::vector<int> points;
    for (const GuideStep& step : guide->StepList)
        if (step.PointGuide) points.push_back(static_cast<int>(step.PointIndex));
    ASSERT_FALSE(points.empty());

    Engine::Reset();
    // Run in chunks until the victory window shows (at most four minutes of the game's frames).
    constexpr int kChunk = 450, kLongest = 45 * 240;
    const DesktopOptions first = Options(kChunk);
    ASSERT_EQ(DesktopProgram::Start(first), "");
    bool won = false, comicSeen = false;
    for (int frames = 0; frames < kLongest && !won; frames += kChunk) {
        ASSERT_EQ(HeadlessRun(first).Run(), 0);
        comicSeen = comicSeen || SaveData::comicEnd;
        won = Won();
    }
    ASSERT_TRUE(won) << "the guided 1-1 reached its victory window";
    EXPECT_TRUE(comicSeen);
    // The victory as the player sees it.
    // (A run goes on from the frame the last one ended at; a screenshot's frame counts from the start.)
    const DesktopOptions shot = Options(2, "victory.png", Time::FrameCount() + 1);
    ASSERT_EQ(HeadlessRun(shot).Run(), 0);
    std::string problem;
    EXPECT_TRUE(Picture::ReadPng((files.Path() / "victory.png").string(), problem)) << problem;
    if (const char* keep = std::getenv("LANTERNFIELD_KEEP_GUIDE_SHOT"))
        std::filesystem::copy_file(files.Path() / "victory.png", keep,
                                   std::filesystem::copy_options::overwrite_existing);

    // The saved profile: the guide done, the comic seen.
    Engine::Reset();
    Application::SetPersistentDataPath(data.Str());
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::GetGuideInfo("GG01"));
    EXPECT_TRUE(SaveData::comicEnd);
    // One guide event per point step, in the guide's order, each with its catalogue label.
    std::vector<int> sent;
    std::ifstream events(data.Path() / "NativeEvents.jsonl");
    for (std::string line; std::getline(events, line);) {
        const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        if (!e.is_object() || e.value("call", "") != "SimpleEvent" || !e["argument"].is_object()) continue;
        const nlohmann::json& a = e["argument"];
        if (a.value("Token", "") != "Kx_guide") continue;
        const int id = std::stoi(a.value("guide_id", "0"));
        sent.push_back(id);
        EXPECT_EQ(a.value("guide_name", ""), GuideCollection::Label(static_cast<GuidePoint>(id))) << id;
    }
    EXPECT_EQ(sent, points);
}

}  // namespace
}  // namespace lf::test
