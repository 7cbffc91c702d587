// The desktop program's headless run playing stage 1-1 from an input script, as `--input-script` plays
// it: a tap on an empty seat opens the build ring, a tap on the ring's tower button builds that tower and
// the energy counter drops by its price; a screenshot of each moment is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DesktopOptions.h"
#include "app/DesktopProgram.h"
#include "app/HeadlessRun.h"
#include "battle/hud/BuildClick.h"
#include "battle/hud/UIManager.h"
#include "battle/hud/UIOperation.h"
#include "battle/input/InputManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/SaveData.h"
#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace lf::test {
namespace {

// The seat of map column 2, row 4 of stage 1-1, in the script's reference pixels (720 x 1280), and the
// tile cell it stands on.
constexpr const char* kSeatTap = "tap 317.33 554.67";
const Vector3Int kSeat{-1, 1, 0};
constexpr const char* kTowerButton =
    "CanvasParent/Canvas/UIOperation/BuildOperation/btnFolder/towerFolder/T201";
// The script's frames: the battle takes board taps well before the first.
constexpr int kSeatFrame = 150;
constexpr int kButtonFrame = 170;

class BuildByTapsRunTest : public EngineTest {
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
    static Picture Read(const std::string& path) {
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(path, problem);
        EXPECT_TRUE(picture) << path << ": " << problem;
        return picture.value_or(Picture{});
    }
    // An interface object's rectangle on the screen (the HUD canvas is an overlay: world = screen pixels,
    // y up).
    static Rect ScreenRect(GameObject& go) {
        Vector3 c[4];
        static_cast<RectTransform&>(go.GetTransform()).GetWorldCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static bool Overlap(Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Where a one-line text's line is drawn, on the screen.
    static Rect LineOnScreen(const Text& text) {
        const Rect r = ScreenRect(text.GetGameObject());
        const float scale = r.width / static_cast<const RectTransform&>(text.GetTransform()).GetRect().width;
        const float w = text.Lines().at(0).width * scale,
                    h = TextLayout::LineHeight(static_cast<float>(text.ResolvedFontSize())) * scale;
        return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
    }
    static std::string EnergyText() {
        UIManager* ui = UIManager::Instance();
        return ui && ui->txtEnergy ? ui->txtEnergy->GetText() : std::string();
    }

    TempDir data, files;
    std::filesystem::path script = files.Path() / "build.script";
};

TEST_F(BuildByTapsRunTest, ASeatTapAndTheRingsTowerButtonBuildTheTowerForItsPrice) {
    {
        std::ofstream out(script);
        // The start screen's tap (a returning player's start waits for it), then the battle's taps.
        out << "frame 60 tap 360 640\n";
        out << "frame " << kSeatFrame << ' ' << kSeatTap << "\nframe " << kButtonFrame << " tap-object "
            << kTowerButton << '\n';
    }
    // A first start makes the profile; it is taken past the intro comic and 1-1's guide, so that the
    // next start's tap leads straight into 1-1 and its board takes the script's own taps.
    Engine::Reset();
    const DesktopOptions first = Options(30);
    ASSERT_EQ(DesktopProgram::Start(first), "");
    ASSERT_EQ(HeadlessRun(first).Run(), 0);
    Engine::Reset();
    Application::SetPersistentDataPath(data.Str());
    ASSERT_EQ(SaveData::Load(), 1);
    SaveData::comicEnd = true;
    SaveData::SaveGuideInfo("GG01");
    SaveData::Write();
    // The run as the program starts it, stopped before the first tap: the battle takes taps.
    Engine::Reset();
    const DesktopOptions before = Options(kSeatFrame - 1);
    ASSERT_EQ(DesktopProgram::Start(before), "");
    ASSERT_EQ(HeadlessRun(before).Run(), 0);
    ASSERT_TRUE(InputManager::Instance() && InputManager::Instance()->running)
        << "board input is on by frame " << kSeatFrame - 1;
    UIManager* ui = UIManager::Instance();
    ASSERT_TRUE(ui && ui->UIOperation);
    EXPECT_FALSE(ui->UIOperation->isOpening);
    const std::string energyBefore = EnergyText();
    // The bubble beside the first-pause prompt, and its arrow, leave the prompt button's label in view.
    {
        GameObject* label = GameObject::Find("CanvasParent/Canvas/FirstPauseClick/FirstPauseBtn/Text");
        GameObject* area = GameObject::Find("CanvasParent/Canvas/BubbleFirstPause/Anchor/BubbleArea");
        ASSERT_TRUE(label && area);
        const Rect line = LineOnScreen(*label->GetComponent<Text>());
        EXPECT_FALSE(Overlap(ScreenRect(*area), line));
        for (const char* arrow : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"}) {
            GameObject* go =
                GameObject::Find(std::string("CanvasParent/Canvas/BubbleFirstPause/Anchor/") + arrow);
            if (go) {
                EXPECT_FALSE(Overlap(ScreenRect(*go), line)) << arrow;
            }
        }
    }

    // The seat tap: the build ring over the seat, its button priced.
    // (A run goes on from the frame the last one ended at; a screenshot's frame counts from the start.)
    const DesktopOptions ring = Options(kButtonFrame - kSeatFrame - 5, "ring.png", kButtonFrame - 6);
    ASSERT_EQ(HeadlessRun(ring).Run(), 0);
    ::UIOperation& rings = *ui->UIOperation;
    ASSERT_TRUE(rings.isOpening);
    EXPECT_TRUE(rings.BuildOperation->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(rings.currTarget, kSeat);
    ASSERT_FALSE(rings.towers.empty());
    const std::string price = rings.towers[0]->GetComponent<BuildClick>()->txtCost->GetText();
    EXPECT_EQ(price, "50");
    EXPECT_EQ(EnergyText(), energyBefore);
    // The tower's caption is shown whole, shrunk into its box: its lines together are its text.
    const Text& caption = *rings.towers[0]->GetComponent<BuildClick>()->txtDes;
    std::string shown;
    for (const TextLayout::Line& line : caption.Lines())
        shown += (shown.empty() ? "" : " ") + line.text;
    EXPECT_EQ(shown, caption.ShownText());
    const Rect box = static_cast<const RectTransform&>(caption.GetTransform()).GetRect();
    EXPECT_LE(caption.Lines().size() * TextLayout::LineHeight(static_cast<float>(caption.ResolvedFontSize())),
              box.height + 1e-3f);

    // The button tap: the tower on the seat, the ring closed, the counter lowered by the price.
    const DesktopOptions built = Options(20, "built.png", kButtonFrame + 14);
    ASSERT_EQ(HeadlessRun(built).Run(), 0);
    Tower* tower = nullptr;
    ASSERT_EQ(TowerManager::Instance()->HasTower(kSeat, tower), 1);
    EXPECT_EQ(tower->towerID, "T201");
    EXPECT_FALSE(rings.isOpening);
    EXPECT_EQ(EnergyText(), std::to_string(std::stoi(energyBefore) - std::stoi(price)));

    // Both moments are on their screenshots, and they differ.
    const Picture ringShot = Read(ring.screenshot);
    const Picture builtShot = Read(built.screenshot);
    EXPECT_EQ(ringShot.width, 540);
    EXPECT_EQ(ringShot.height, 960);
    EXPECT_GT(ringShot.DifferingPixels(builtShot), 0u);
}

}  // namespace
}  // namespace lf::test
