// The desktop program's headless run on a profile holding 100 diamonds: the start screen tapped (from
// an input script), stage 1-1 played with no tower built. At the base's fall the revive offer 5007 shows
// (a screenshot of it is written); its diamond button revives for the first price and the battle goes
// on. Stage 1-1 is then won (its waves cannot take the full base again), the victory's draw is played and
// its next-stage button leads to 1-2, where the base falls too: the offer shows again, and giving up
// ends the battle. The saved profile holds the 50 diamonds left and one defeat more. With no video to
// show (`--videos none`) the offer still shows, its video button answers with the network-error toast
// and its diamonds revive.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/DesktopOptions.h"
#include "app/DesktopProgram.h"
#include "app/HeadlessRun.h"
#include "battle/hud/UIManager.h"
#include "battle/results/UIBattleCardVictory.h"
#include "battle/results/UICardControl.h"
#include "battle/results/UICardProp.h"
#include "battle/stage/StageManager.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UIMsgShow.h"
#include "monetisation/revive/ADRevivePanelNew.h"
#include "profile/SaveData.h"
#include "profile/SectionMap.h"
#include "tests/app/Picture.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace lf::test {
namespace {

// The offer's panel, as a script names it.
const std::string kOffer = "CanvasParent/WindowCanvas/FUIRevive(Clone)/aniTrans";
constexpr const char* kFirstPause = "CanvasParent/Canvas/FirstPauseClick/FirstPauseBtn";
// The frames of one step of the run, between which the test looks and taps (a third of a second).
constexpr int kChunk = 15;
// No battle here lasts longer than this many frames (ten minutes at 45 a second).
constexpr int kLongest = 45 * 600;

std::string PathOf(const Transform* t) {
    std::string path;
    for (; t; t = t->Parent())
        path = t->GetGameObject().Name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool Shown(const std::string& path) {
    return GameObject::Find(path) != nullptr;
}

class ReviveRunTest : public EngineTest {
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
        o.videos = videos;
        if (!shot.empty()) o.screenshot = (files.Path() / shot).string();
        o.screenshotFrame = shotFrame;
        return o;
    }

    // A first start makes the profile; it is given `diamonds` and written, and the start screen's tap is
    // scripted for the next start.
    void SeedProfile(int diamonds, bool start = true) {
        std::ofstream(script) << "frame 60 tap 360 640\n";
        Engine::Reset();
        const DesktopOptions first = Options(30);
        ASSERT_EQ(DesktopProgram::Start(first), "");
        ASSERT_EQ(HeadlessRun(first).Run(), 0);
        Engine::Reset();
        Application::SetPersistentDataPath(data.Str());
        ASSERT_EQ(SaveData::Load(), 1);
        SaveData::SaveResourceCount(ResourceType::Diamond, diamonds, 0, false);
        // Past the intro comic and the guides of 1-1 and 1-2: these battles are played by their own taps.
        SaveData::comicEnd = true;
        SaveData::SaveGuideInfo("GG01");
        SaveData::SaveGuideInfo("GG02");
        defeatsBefore = SaveData::GetProcessInfo(SectionMap::Section01);
        SaveData::Write();
        Engine::Reset();
        if (start) {
            ASSERT_EQ(DesktopProgram::Start(run), "");
        }
    }

    // Runs a step at a time until `done` holds (false when the longest battle has passed), tapping what
    // a player taps on the way: the first-pause prompt, and one card a step while the victory's draw has
    // turns left.
    bool RunUntil(const std::function<bool()>& done) {
        for (int frames = 0; frames < kLongest; frames += kChunk) {
            if (HeadlessRun(run).Run() != 0) return false;
            if (done()) return true;
            if (Shown(kFirstPause)) Input::TapObject(kFirstPause);
            if (UICardControl* draw = UICardControl::Instance())
                if (draw->singlePrizeIndex < draw->maxPrizeNum)
                    for (const Ref<UICardProp>& card : draw->cardPropList)
                        if (card && card->btnSelf && card->btnSelf->IsInteractable()) {
                            Input::TapObject(PathOf(&card->btnSelf->GetTransform()));
                            break;
                        }
        }
        return false;
    }

    static ADRevivePanelNew* Offer() {
        ADRevivePanelNew* offer = ADRevivePanelNew::Current();
        return offer && offer->GetGameObject().ActiveInHierarchy() ? offer : nullptr;
    }
    static bool Active(const Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }
    static bool Tap(const Component* part) { return part && Input::TapObject(PathOf(&part->GetTransform())); }
    static int Diamonds() { return SaveData::GetResourceCount(ResourceType::Diamond); }
    static std::vector<std::string> BattleToasts() {
        std::vector<std::string> texts;
        UIManager* ui = UIManager::Instance();
        if (!ui || !ui->uiCommonMsg) return texts;
        for (Transform* child : ui->uiCommonMsg->GetTransform().Children())
            if (auto* line = child->GetGameObject().GetComponent<UIMsgShow>())
                if (line->GetGameObject().ActiveSelf() && line->txtMsg)
                    texts.push_back(line->txtMsg->GetText());
        return texts;
    }

    TempDir data, files;
    std::filesystem::path script = files.Path() / "start.script";
    std::string videos;
    int defeatsBefore = 0;
    DesktopOptions run = Options(kChunk);
};

TEST_F(ReviveRunTest, DiamondsReviveAtTheFallAndGivingUpAtTheNextFallEndsTheBattle) {
    SeedProfile(100);
    // The fall of 1-1: the first offer, with the video and the first price, the give-up button hidden.
    ASSERT_TRUE(RunUntil([] { return Offer() != nullptr; }));
    StageManager* stage = StageManager::Instance();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(Global::currStage, 1);
    EXPECT_EQ(stage->GetHp(), 0);
    ADRevivePanelNew* offer = Offer();
    EXPECT_EQ(offer->revive, 0);
    EXPECT_TRUE(Active(offer->btnAD.Get()));
    EXPECT_TRUE(Active(offer->btnDiamondRevive.Get()));
    EXPECT_FALSE(Active(offer->btnClose.Get()));
    EXPECT_EQ(offer->txtDiamondNeed->GetText(), "50");
    EXPECT_EQ(offer->txtFullHPRevive->GetText(), RVLocalization::GetText("UIRevive_FullHPRevive"));

    // The offer on the screen (looked at): the diamond button's colour at its centre.
    const int shotFrame = Time::FrameCount() + 3;
    const DesktopOptions shot = Options(5, "offer.png", shotFrame);
    ASSERT_EQ(HeadlessRun(shot).Run(), 0);
    {
        std::string problem;
        std::optional<Picture> picture = Picture::ReadPng(files.Path() / "offer.png", problem);
        ASSERT_TRUE(picture) << problem;
        std::optional<Vector2> at =
            RectTransformUtility::ScreenCenterOf(offer->btnDiamondRevive->GetGameObject());
        ASSERT_TRUE(at);
        const auto x = static_cast<std::size_t>(at->x), y = static_cast<std::size_t>(at->y);
        const std::size_t i = 3 * (y * static_cast<std::size_t>(picture->width) + x);
        ASSERT_LT(i + 2, picture->rgb.size());
        // The diamond button's blue (0.35, 0.7, 0.95).
        EXPECT_NEAR(picture->rgb[i], 89, 12);
        EXPECT_NEAR(picture->rgb[i + 1], 178, 12);
        EXPECT_NEAR(picture->rgb[i + 2], 242, 12);
    }

    // Its diamond button: the price taken, the base back to full, the battle going on.
    ASSERT_TRUE(Tap(offer->btnDiamondRevive.Get()));
    ASSERT_TRUE(RunUntil([] { return !Offer(); }));
    stage = StageManager::Instance();
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(stage->reviveCount, 1);
    EXPECT_EQ(stage->SettledEnd(), StageManager::BattleEnd::None);
    EXPECT_GT(stage->GetHp(), 0);

    // 1-1 won with the base's second life; the draw played, its next stage.
    ASSERT_TRUE(RunUntil([] {
        UIBattleCardVictory* victory = UIBattleCardVictory::Instance();
        return victory && Active(victory->btnNextStage.Get()) && victory->btnNextStage->IsInteractable();
    }));
    ASSERT_TRUE(Tap(UIBattleCardVictory::Instance()->btnNextStage.Get()));

    // The fall of 1-2: the offer again; given up once its button shows.
    ASSERT_TRUE(RunUntil([] { return Global::currStage == 2 && Offer() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Offer() && Active(Offer()->btnClose.Get()); }));
    ASSERT_TRUE(Tap(Offer()->btnClose.Get()));
    ASSERT_TRUE(RunUntil([] {
        StageManager* s = StageManager::Instance();
        return s && s->SettledEnd() == StageManager::BattleEnd::Defeat && !Offer() &&
               Shown("CanvasParent/WindowCanvas/FUIDefeat_Normal(Clone)");
    }));
    ASSERT_TRUE(RunUntil([] { return true; }));

    // What the save file holds.
    Engine::Reset();
    Application::SetPersistentDataPath(data.Str());
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(SaveData::GetProcessInfo(SectionMap::Section01), defeatsBefore + 1);
}

TEST_F(ReviveRunTest, WithNoVideosTheOfferStillShowsAndItsDiamondsRevive) {
    videos = "none";
    run = Options(kChunk);
    SeedProfile(100);
    ASSERT_TRUE(RunUntil([] { return Offer() != nullptr; }));
    ADRevivePanelNew* offer = Offer();
    EXPECT_EQ(offer->revive, 0);
    EXPECT_TRUE(Active(offer->btnAD.Get()));
    // The video button: the network-error toast, and the offer stays.
    ASSERT_TRUE(Tap(offer->btnAD.Get()));
    ASSERT_EQ(HeadlessRun(run).Run(), 0);
    const std::vector<std::string> toasts = BattleToasts();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), RVLocalization::GetText("UI_ConstText_NETERROR")),
              toasts.end());
    ASSERT_EQ(Offer(), offer);
    EXPECT_EQ(StageManager::Instance()->GetHp(), 0);
    // Its diamonds revive offline.
    ASSERT_TRUE(Tap(offer->btnDiamondRevive.Get()));
    ASSERT_TRUE(RunUntil([] { return !Offer(); }));
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_EQ(StageManager::Instance()->reviveCount, 1);
    EXPECT_GT(StageManager::Instance()->GetHp(), 0);
}

// The built program itself, in its own process, with no video to show: its input script taps the start
// screen and the first-pause prompt (wherever it is still shown), builds nothing, and the screenshot of a
// frame after the base's fall (looked at) shows the offer with both its buttons and its give-up.
TEST_F(ReviveRunTest, TheProgramWithNoVideosShowsTheOfferAtTheFall) {
    SeedProfile(100, false);
    {
        std::ofstream out(script);
        out << "frame 60 tap 360 640\n";
        for (int frame = 90; frame <= 900; frame += 15)
            out << "frame " << frame << " tap-object " << kFirstPause << '\n';
    }
    const std::filesystem::path shot = files.Path() / "program.png";
    ProgramRun::Launch launch;
    launch.args = {"--headless",    "--frames",     "4700",        "--seed",     "7",
                   "--data-dir",    data.Str(),     "--videos",    "none",       "--input-script",
                   script.string(), "--screenshot", shot.string(), "--at-frame", "4600"};
    launch.env = {{"LANTERNFIELD_SAVE_SALT", std::nullopt}};
    std::string err;
    ASSERT_EQ(ProgramRun::Run(launch, nullptr, &err, 120), 0) << err;
    std::string problem;
    std::optional<Picture> picture = Picture::ReadPng(shot, problem);
    ASSERT_TRUE(picture) << problem;
    // The video button's yellow and the diamond button's blue, side by side below the full-HP line (the
    // offer's layout on a 540 x 960 screen).
    auto pixel = [&](int x, int y) {
        const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture->width) +
                                   static_cast<std::size_t>(x));
        return std::array<int, 3>{picture->rgb[i], picture->rgb[i + 1], picture->rgb[i + 2]};
    };
    const std::array<int, 3> video = pixel(70, 693), diamond = pixel(470, 693);
    EXPECT_NEAR(video[0], 245, 12);
    EXPECT_NEAR(video[1], 191, 12);
    EXPECT_NEAR(video[2], 64, 12);
    EXPECT_NEAR(diamond[0], 89, 12);
    EXPECT_NEAR(diamond[1], 178, 12);
    EXPECT_NEAR(diamond[2], 242, 12);
    // More than 2 s after the offer, its give-up button's orange below them.
    const std::array<int, 3> giveUp = pixel(210, 780);
    EXPECT_NEAR(giveUp[0], 230, 12);
    EXPECT_NEAR(giveUp[1], 140, 12);
    EXPECT_NEAR(giveUp[2], 51, 12);
}

}  // namespace
}  // namespace lf::test
