// The battle interface controller on stage 1-1: counters, the pause and speed buttons with their keys and
// analytics, the quick next round, the progress bar and the marker on their clocks, the panel's mirror.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hud/UIManager.h"
#include "battle/results/BattleResultWindow.h"
#include "battle/results/ClimbBattleResult.h"
#include "battle/results/NormalBattleResult.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/GaussianBlur.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UICommonMsg.h"
#include "foundation/windows/UIProperty.h"
#include "profile/SaveData.h"
#include "tests/battle/HudFixture.h"
#include "units/enemies/EnemyManager.h"

namespace lf::test {
namespace {

// Runs a started battle with a scripted native side in place of the platform's, so that the tests
// can read back the analytics calls. The messages for round start, pause and resume are collected
// in `sent` in the order they arrive.
class UIManagerTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        // The raw pointer is taken before the ownership moves to Native, since `scripted` is empty
        // afterwards. `side` is therefore good for as long as that native side stays installed.
        // The install comes before StartBattle, so calls made while the battle starts reach the
        // script as well.
        side = scripted.get();
        Native::Install(std::move(scripted));
        ASSERT_NE(StartBattle(), nullptr);
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
        // Subscribed after the battle has started, so `sent` is empty when a test begins and holds
        // nothing from the set-up.
        for (MsgName name : {MsgName::RoundStart, MsgName::GamePause, MsgName::GameResume})
            subs.push_back(QMsgDispatcher::Subscribe(
                name, [this, name](const QMsgDispatcher::ParamList&) { sent.push_back(MsgNameText(name)); }));
    }
    // The last branch takes whatever is neither RoundStart nor GamePause. That is right for the
    // three names subscribed in SetUp; a fourth name there needs its own branch here, or it would
    // be recorded as GameResume.
    static std::string MsgNameText(MsgName name) {
        return name == MsgName::RoundStart  ? "RoundStart"
               : name == MsgName::GamePause ? "GamePause"
                                            : "GameResume";
    }
    // The button clicks reported to analytics, by their names.
    std::vector<std::string> Reported() const {
        // Goes through the recorded calls in order and keeps the button clicks that carry one of
        // the five names. The names are searched for as parts of the argument; none of them
        // contains another, so a click carrying one name gives one entry. A click with a name
        // outside the list is left out, so a new button must be added to it.
        std::vector<std::string> names;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            if (r.method == "SimpleEvent" && r.argument &&
                r.argument->find("Kx_all_button_click") != std::string::npos)
                for (const char* name : {"战斗暂停", "战斗恢复", "战斗加速", "战斗常速", "战斗设定面板"})
                    if (r.argument->find(name) != std::string::npos) names.push_back(name);
        return names;
    }
    void Tuning(float normal, float time, float super) {
        // The current tuning is copied, changed and then installed as a whole, so the other
        // settings keep their values and the config object in use before is not altered.
        auto g = std::make_shared<GlobalConfig>(*Global::GetGlobalConfig());
        g->NormalSpeed = normal;
        g->TimeSpeed = time;
        g->SuperSpeed = super;
        Global::SetGlobalConfig(g);
    }
    void OwnPass(BattlePassType chapter = BattlePassType::bp01) {
        BPGetInfomation pass;
        pass.havePass = true;
        SaveData::dictBPGetMsg.Add(chapter, pass);
    }
    std::string SpeedLabel() const { return ui->mTxtSpeed->GetText(); }
    // The speed button makes its request under its own instance id, so this reads that button's
    // wish and not the speed that results from all requests together. No request reads as 1, the
    // same as a request for 1.
    float SpeedRequest() const {
        const auto& requests = TimeScaler::Requests();
        auto it = requests.find(ui->btnSpeed->GetInstanceID());
        return it == requests.end() ? 1 : it->second;
    }

    UIManager* ui = nullptr;
    ScriptedNativeSide* side = nullptr;
    std::vector<std::string> sent;
    std::vector<lf::Subscription> subs;
};

TEST_F(UIManagerTest, TheFirstPressStartsTheBattleAndLaterPressesPauseAndResume) {
    TapObject("CanvasParent/Canvas/Top/btnPause");
    EXPECT_EQ(sent, std::vector<std::string>{"RoundStart"});
    EXPECT_FALSE(stage->inFirst);
    EXPECT_FALSE(ui->gamePause);
    EXPECT_TRUE(Reported().empty()) << "the first press is no analytics event";
    EXPECT_FALSE(GameObject::Find("CanvasParent/Canvas/FirstPauseClick")) << "the prompt goes";
    TapObject("CanvasParent/Canvas/Top/btnPause");
    EXPECT_EQ(sent, (std::vector<std::string>{"RoundStart", "GamePause"}));
    EXPECT_TRUE(ui->gamePause);
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0);
    TapObject("CanvasParent/Canvas/Top/btnPause");
    // `sent` is not cleared between presses, so each comparison checks the whole sequence so far
    // and would also catch a message sent twice.
    EXPECT_EQ(sent, (std::vector<std::string>{"RoundStart", "GamePause", "GameResume"}));
    EXPECT_EQ(Reported(), (std::vector<std::string>{"战斗暂停", "战斗恢复"}));
    EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1);
}

TEST_F(UIManagerTest, TheFirstPausePromptStartsTheBattleToo) {
    ASSERT_TRUE(GameObject::Find("CanvasParent/Canvas/FirstPauseClick"));
    TapObject("CanvasParent/Canvas/FirstPauseClick/FirstPauseBtn");
    EXPECT_EQ(sent, std::vector<std::string>{"RoundStart"});
}

// One row of the speed table. `labels` and `requests` are read by the same press index and the
// loop runs over the labels, so `requests` must be at least as long.
struct SpeedCase {
    const char* name;
    bool superSpeed;
    BattlePassType pass;  // none: no pass owned
    bool climb;
    std::vector<std::string> labels;
    std::vector<float> requests;
};

TEST_F(UIManagerTest, SpeedPressesAlternateNormalAndTheFastSpeedOfTheSettingAndThePass) {
    // Normal is 1, fast 2 and super 4. Super speed needs both the setting and a pass that counts:
    // in a stage the pass of its own chapter, in the climb the pass of another chapter too. So
    // bp03 gives 2 in stage 1-1 but 4 in the climb.
    Tuning(1, 2, 4);
    // The battle is chapter 1's stage 1.
    const SpeedCase cases[] = {
        {"super speed with a pass", true, BattlePassType::bp01, false, {"x4", "x1", "x4"}, {4, 1, 4}},
        {"super speed without a pass", true, BattlePassType::none, false, {"x2", "x1", "x2"}, {2, 1, 2}},
        {"a pass without the setting", false, BattlePassType::bp01, false, {"x2", "x1", "x2"}, {2, 1, 2}},
        {"another chapter's pass in a stage",
         true,
         BattlePassType::bp03,
         false,
         {"x2", "x1", "x2"},
         {2, 1, 2}},
        {"any chapter's pass in the climb", true, BattlePassType::bp03, true, {"x4", "x1", "x4"}, {4, 1, 4}},
    };
    for (const SpeedCase& c : cases) {
        SaveData::superSpeed = c.superSpeed;
        // The passes of the row before are dropped first, so a row runs with one pass at most.
        SaveData::dictBPGetMsg.Clear();
        if (c.pass != BattlePassType::none) OwnPass(c.pass);
        Global::isClimbTower = c.climb;
        // Three presses end on the fast speed. Without this reset the next row would begin with a
        // press back to normal and its labels would be off by one.
        ui->currSpeed = 1;
        for (size_t i = 0; i < c.labels.size(); ++i) {
            TapObject("CanvasParent/Canvas/Top/btnSpeed");
            EXPECT_EQ(SpeedLabel(), c.labels[i]) << c.name << ", press " << i + 1;
            EXPECT_FLOAT_EQ(SpeedRequest(), c.requests[i]) << c.name << ", press " << i + 1;
        }
    }
    Global::isClimbTower = false;
    // The reports pile up over all rows; the first two belong to the first row, where the first
    // press speeds up and the second returns to normal.
    EXPECT_EQ(Reported().front(), "战斗加速");
    EXPECT_EQ(Reported()[1], "战斗常速");
}

TEST_F(UIManagerTest, TheSpeedLabelShowsTheSuperSpeedTheTuningSets) {
    Tuning(1, 2, 3);
    SaveData::superSpeed = true;
    OwnPass();
    TapObject("CanvasParent/Canvas/Top/btnSpeed");
    EXPECT_EQ(SpeedLabel(), "x3");
    EXPECT_FLOAT_EQ(SpeedRequest(), 3);
    // Here 1.05 is the super speed itself and also lies 0.05 from the normal speed, so the answer
    // 1 shows which of them is tried first.
    Tuning(1, 2, 1.05f);
    EXPECT_EQ(ui->GetShowSpeed(1.05f), 1) << "within 0.1 of the normal speed first";
    // With 1, 2 and 6 set, 6.05 is 0.05 off and 2.08 is 0.08 off, so they take the value beside
    // them. 5 is a whole 1 away from the nearest and falls back to 1.
    Tuning(1, 2, 6);
    EXPECT_EQ(ui->GetShowSpeed(6.05f), 6);
    EXPECT_EQ(ui->GetShowSpeed(5), 1) << "near none of the three";
    EXPECT_EQ(ui->GetShowSpeed(2.08f), 2);
}

TEST_F(UIManagerTest, TheEnergyCounterShowsTheWholePartAndRedWithOutlinesBelowZero) {
    struct Case {
        float energy;
        const char* text;
        bool red;
    };
    // The fraction is cut towards zero, not rounded down: -7.5 shows -7 and -0.5 shows 0. The red
    // follows the number shown, so -0.5 stays white although the energy is below zero.
    for (Case c :
         {Case{-0.5f, "0", false}, Case{-1, "-1", true}, Case{12.9f, "12", false}, Case{-7.5f, "-7", true}}) {
        ui->UpdateEnergyText(c.energy);
        EXPECT_EQ(ui->txtEnergy->GetText(), c.text) << c.energy;
        EXPECT_EQ(ui->txtEnergy->GetColor(), c.red ? ui->colorRed : Color::White()) << c.energy;
        // Without an outline the loop below would pass without checking anything.
        ASSERT_FALSE(ui->outLines.empty());
        for (const auto& outline : ui->outLines)
            EXPECT_EQ(outline->Enabled(), c.red) << c.energy;
    }
}

TEST_F(UIManagerTest, TheFirstPauseBubbleStandsOnTheSideWithRoomAndPointsAtThePrompt) {
    // The bubble's area is 260 x 90: half of it with the margin 5 is 135 x 50; the gap is 10; the
    // reference screen's edges are at x = -360 and 360.
    struct Case {
        const char* name;
        Vector2 prompt;
        const char* arrow;
        Vector2 bubble;
    };
    // Worked through: 225 + 135 = 360 reaches the edge, so the bubble goes beside the prompt at
    // 225 - 10 - 135 = 80. 224 + 135 = 359 still fits, so it stays at x = 224 and moves up by 10 +
    // 50 to y = 60. The left side mirrors this, with -225 + 145 = -80. A prompt at y = 200 has the
    // bubble under it instead, at 200 - 60 = 140.
    const Case cases[] = {
        {"right, reaching the edge", {225, 0}, "ArrowRight", {80, 0}},
        {"right of the middle with room: below", {224, 0}, "ArrowDown", {224, 60}},
        {"left, reaching the edge", {-225, 100}, "ArrowLeft", {-80, 100}},
        {"left with room, high: under it", {-224, 200}, "ArrowUp", {-224, 140}},
        {"the middle, low: over it", {0, -300}, "ArrowDown", {0, -240}},
    };
    GameObject* prompt = GameObject::Find("CanvasParent/Canvas/FirstPauseClick");
    ASSERT_NE(prompt, nullptr);
    // The rule is checked with a gap of 10; that the battle scene's own gap keeps the bubble off the
    // prompt button's label is checked on the running program's screen (BuildByTapsRunTest).
    ui->bubbleOffest = 10;
    // The prompt's child is put at its origin, so that an offset of its own cannot shift the
    // expected positions.
    prompt->GetTransform().GetChild(0)->SetLocalPosition({0, 0, 0});
    for (const Case& c : cases) {
        prompt->GetTransform().SetLocalPosition({c.prompt.x, c.prompt.y, 0});
        ui->SetBubbleFirstPause();
        ASSERT_TRUE(ui->bubbleFirstPauseGo);
        Transform& bubble = ui->bubbleFirstPauseGo->GetTransform();
        EXPECT_TRUE(bubble.GetGameObject().ActiveSelf()) << c.name;
        EXPECT_EQ(bubble.LocalPosition().XY(), c.bubble) << c.name;
        // The same bubble serves one case after another, so all four arrows are checked: one left
        // on from the case before would show here.
        for (const char* arrow : {"ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown"})
            EXPECT_EQ(bubble.Find((std::string("Anchor/") + arrow).c_str())->GetGameObject().ActiveSelf(),
                      std::string(arrow) == c.arrow)
                << c.name << ": " << arrow;
    }
}

TEST_F(UIManagerTest, WithoutItsBubbleTheFirstPausePromptStillShowsAndStartsTheBattle) {
    GameObject* prompt = GameObject::Find("CanvasParent/Canvas/FirstPauseClick");
    ASSERT_NE(prompt, nullptr);
    // Hidden first, so that finding it active later proves StageFirstPause showed it.
    prompt->SetActive(false);
    Transform* bubble = GameObject::Find("CanvasParent/Canvas")->GetTransform().Find("BubbleFirstPause");
    ASSERT_NE(bubble, nullptr);
    DestroyImmediate(&bubble->GetGameObject());
    // The scene object and the controller's reference to it both go, so StageFirstPause has no
    // bubble to fall back on.
    ui->bubbleFirstPauseGo = nullptr;
    ui->StageFirstPause();
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_FALSE(ui->bubbleFirstPauseGo);
    TapObject("CanvasParent/Canvas/FirstPauseClick/FirstPauseBtn");
    EXPECT_EQ(sent, std::vector<std::string>{"RoundStart"});
}

TEST_F(UIManagerTest, EachCounterExplainsItselfWhileHeldAndTheBubbleGoesOnRelease) {
    struct Case {
        const char* counter;
        const char* key;
        Vector2 at;
    };
    // The bubble is hidden until a counter is held.
    Transform* found = GameObject::Find("CanvasParent/Canvas/Top")->GetTransform().Find("UIBattleResTips");
    ASSERT_NE(found, nullptr);
    GameObject* bubble = &found->GetGameObject();
    EXPECT_FALSE(bubble->ActiveSelf());
    // Both counters share one bubble. The second row therefore also proves that text and position
    // are set anew at each press and not left from the first.
    for (Case c : {Case{"BgEnergy", "UI_UIBattleToucherText_ENERGYDES", {-65, -46}},
                   Case{"BgWave", "UI_UIBattleToucherText_WAVEDES", {-255, -46}}}) {
        Play(std::string("frame +0 press-object CanvasParent/Canvas/Top/") + c.counter);
        EXPECT_TRUE(bubble->ActiveSelf()) << c.counter;
        EXPECT_EQ(bubble->GetComponentInChildren<Text>()->GetText(), RVLocalization::GetText(c.key))
            << c.counter;
        EXPECT_EQ(dynamic_cast<RectTransform&>(bubble->GetTransform()).AnchoredPosition(), c.at) << c.counter;
        Play("frame +0 release");
        EXPECT_FALSE(bubble->ActiveSelf()) << c.counter;
    }
}

TEST_F(UIManagerTest, TheQuickNextRoundButtonWorksOncePerWaveAndOnlyWhenTheFeatureIsOn) {
    EnemyManager* spawner = EnemyManager::Instance();
    // The first-pause prompt stands at the enemies' entry too, in front of the bar.
    GameObject::Find("CanvasParent/Canvas/FirstPauseClick")->SetActive(false);
    int used = 0;
    ui->onQuickNextRoundUse.Add(*ui, [&used] { ++used; });
    // The button sits on the progress bar, so the bar has to be up before the button can be found
    // or tapped.
    ui->SetProgressGo(0, 10);
    ui->SetQuickNextRound(true);
    EXPECT_FALSE(GameObject::Find("CanvasParent/Canvas/ProgressBar/BtnQuickNextRound"))
        << "the feature is off";
    ui->ActiveQuickNextRound(true);
    // The request is made again once the feature is on; the one above was made while it was off
    // and showed no button.
    ui->SetQuickNextRound(true);
    ASSERT_TRUE(GameObject::Find("CanvasParent/Canvas/ProgressBar/BtnQuickNextRound"));
    TapObject("CanvasParent/Canvas/ProgressBar/BtnQuickNextRound");
    EXPECT_TRUE(spawner->QuickNextRound);
    EXPECT_EQ(used, 1);
    TapObject("CanvasParent/Canvas/ProgressBar/BtnQuickNextRound");
    // The handler is also called directly, because a button that is no longer interactable may
    // stop the tap before it gets there. The handler itself must refuse the second use.
    ui->OnQuickNextRoungClick();
    EXPECT_EQ(used, 1) << "a second press changes nothing";
    EXPECT_FALSE(ui->btnQuickNextRound->Interactable());
}

TEST_F(UIManagerTest, TheProgressBarIsFullThenDrainsOnGameTimeAndHides) {
    ui->SetProgressGo(1, 5);
    ASSERT_TRUE(ui->progressGo && ui->progressFill);
    // With begin 1 and length 5 the bar is full until 2 s and empty at 6 s. The checks fall at 1.9
    // s, 2.1 s and 4.0 s; the last is halfway through the 4 s of draining, hence 0.5.
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(ui->progressFill->FillAmount(), 1) << "full for begin + 1 s";
    StepSeconds(0.2);
    EXPECT_LT(ui->progressFill->FillAmount(), 1);
    StepSeconds(1.9);
    EXPECT_NEAR(ui->progressFill->FillAmount(), 0.5f, 0.03f);
    // Paused, it stands still.
    TimeScaler::PauseGame(999, false);
    const float held = ui->progressFill->FillAmount();
    StepSeconds(3);
    EXPECT_FLOAT_EQ(ui->progressFill->FillAmount(), held);
    // Game time stood at 4.0 s during the pause. The next two steps reach 6.4 s and 6.6 s, on
    // either side of the hiding at 6.5 s. The key must be the one the pause was made with.
    TimeScaler::ResumeGame(999, false);
    StepSeconds(2.4);
    EXPECT_TRUE(ui->progressGo->ActiveSelf()) << "it hides 0.5 s after it is empty";
    StepSeconds(0.2);
    EXPECT_FALSE(ui->progressGo->ActiveSelf());
}

TEST_F(UIManagerTest, TwoInvalidTapsHalfASecondApartMoveTheMarkerWhichStaysThreeQuartersOfASecondOfRealTime) {
    TimeScaler::PauseGame(999, false);
    ui->ClickInvalidRegion({100, 300, 0});
    // Kept as a copy, since the same marker object is moved by the second tap.
    const Vector3 first = ui->InvailRegionGo->GetTransform().Position();
    StepSeconds(0.5);
    EXPECT_TRUE(ui->InvailRegionGo->ActiveSelf());
    ui->ClickInvalidRegion({400, 600, 0});
    EXPECT_NE(ui->InvailRegionGo->GetTransform().Position(), first) << "the marker moves to the second point";
    // Counted from the second tap, 0.72 s is just short of the 0.75 s and the next step makes it
    // 0.78 s. The first tap is 1.22 s old by now, so the marker would be gone if the second had
    // not started its time again.
    StepSeconds(0.72);
    EXPECT_TRUE(ui->InvailRegionGo->ActiveSelf()) << "paused, on real time";
    StepSeconds(0.06);
    EXPECT_FALSE(ui->InvailRegionGo->ActiveSelf());
}

TEST_F(UIManagerTest, ADescriptionPanelRightOfTheMiddleIsMirroredButItsTextsReadNormally) {
    ui->OpenDescrPanel("Title", "Body", World(Cell(7, 5)));
    // The panel's -1 and the child's -1 multiply to 1, which turns the texts the right way round
    // again.
    EXPECT_FLOAT_EQ(ui->rectDescrPanel->LocalScale().x, -1);
    EXPECT_FLOAT_EQ(ui->rectDescrPanel->GetChild(1)->LocalScale().x, -1) << "its child mirrors back";
    EXPECT_EQ(ui->txtDescrTitle->GetText(), "Title");
    // The same panel is opened again at the left, so the mirroring of the first opening has to be
    // undone.
    ui->OpenDescrPanel("Title", "Body", World(Cell(0, 5)));
    EXPECT_FLOAT_EQ(ui->rectDescrPanel->LocalScale().x, 1);
    ui->CloseDescrPanel();
    EXPECT_FALSE(ui->rectDescrPanel->GetGameObject().ActiveSelf());
}

TEST_F(UIManagerTest, TheAllClearedBannerStaysThreeSecondsOfGameTimeThenFades) {
    // Three seconds shown and a one-second fade, all on game time: a pause in the middle holds it.
    for (const double paused : {0.0, 5.0}) {
        ui->OpenBarrierAllClear();
        GameObject& banner = ui->imgBarrierAllClear->GetGameObject();
        EXPECT_TRUE(banner.ActiveSelf());
        StepSeconds(1.5);
        TimeScaler::PauseGame(999, false);
        StepSeconds(paused);
        TimeScaler::ResumeGame(999, false);
        // Game time is now 1.5 + 2.4 = 3.9 s and becomes 4.1 s with the next step, around the end
        // at 4 s. Had the 5 s pause counted, the banner would be gone here.
        StepSeconds(2.4);
        EXPECT_TRUE(banner.ActiveSelf()) << "paused " << paused << " s";
        StepSeconds(0.2);
        EXPECT_FALSE(banner.ActiveSelf()) << "paused " << paused << " s";
    }
}

TEST_F(UIManagerTest, AToastOrPreviewTemplateWithoutItsComponentIsLoggedAndLeavesNoCopyBehind) {
    struct Case {
        const char* bundle;
        const char* name;
        void (*show)(UIManager&);
    } cases[] = {
        {UICommonMsg::kBundle, "UICommonMsg", [](UIManager& u) { u.ShowCommonMsg("toast"); }},
        {"ABPrefab/ScenePrefab/Common", "UIBattleCommonShow",
         [](UIManager& u) {
             u.BattleCommonShow({0, 0}, "T201");
         }},
    };
    for (const Case& c : cases) {
        // A template of the right name that lacks its component (outside content, so possible).
        AssetStore::RegisterTemplate(c.bundle, c.name, [] { return TemplateParts::Root("Broken"); });
        const int errors = log.Count("", LogType::Error);
        c.show(*ui);
        // Shown twice on purpose: the second attempt must report its own error and not fail
        // silently because the first did.
        c.show(*ui);
        // A frame passes before the search, so that copies whose destruction is put off to the
        // frame's end are gone too.
        Step(1);
        EXPECT_EQ(log.Count("", LogType::Error) - errors, 2) << c.name << ": each attempt says so";
        EXPECT_EQ(GameObject::Find("Broken(Clone)"), nullptr) << c.name << ": the copies are gone";
    }
}

TEST_F(UIManagerTest, AResultWindowThatCannotReadItsRecordIsNoWindowToWaitFor) {
    // An empty record stands for one the window cannot read: it then owes no answer, so the hand-off says
    // no window opened and the battle answers for it.
    using HandOff = UIBase* (*)(UIManager&, bool);
    // Each hand-off runs twice, first with an empty pointer in place of the record and then with a
    // record whose ChooseAction is set, so there is someone to answer.
    const std::pair<const char*, HandOff> cases[] = {
        {"victory",
         [](UIManager& u, bool readable) {
             auto r = std::make_shared<NormalBattleResult>();
             r->ChooseAction = [](int) {};
             return u.NormalModelWin(readable ? r : nullptr);
         }},
        {"defeat",
         [](UIManager& u, bool readable) {
             auto r = std::make_shared<NormalBattleResult>();
             r->ChooseAction = [](int) {};
             return u.NormalModelDefeat(readable ? r : nullptr);
         }},
        {"climb victory",
         [](UIManager& u, bool readable) {
             auto r = std::make_shared<ClimbBattleResult>();
             r->ChooseAction = [](int) {};
             return u.ClimbModelWin(readable ? r : nullptr);
         }},
        {"climb defeat",
         [](UIManager& u, bool readable) {
             auto r = std::make_shared<ClimbBattleResult>();
             r->ChooseAction = [](int) {};
             return u.ClimbModelDefeat(readable ? r : nullptr);
         }},
    };
    for (const auto& [what, handOff] : cases) {
        const int warnings = log.Count("", LogType::Warning);
        EXPECT_EQ(handOff(*ui, false), nullptr) << what;
        EXPECT_GT(log.Count("", LogType::Warning), warnings) << what << ": said in the log";
        // The same hand-off then succeeds with a record, so the failed attempt before it has not
        // blocked the window. The loop closes none of these windows; they stay open behind the
        // next case.
        UIBase* window = handOff(*ui, true);
        ASSERT_NE(window, nullptr) << what;
        EXPECT_TRUE(dynamic_cast<BattleResultWindow*>(window)->AwaitsAnswer()) << what;
    }
}

TEST_F(UIManagerTest, ResultsWithoutTheirWindowsStillBlurTheBoard) {
    // The hand-off gets no record, yet the blur must be on the main camera: it does not depend on
    // the window opening.
    ui->NormalModelWin(nullptr);
    EXPECT_TRUE(ui->cameraMain->GetGameObject().GetComponent<GaussianBlur>());
    // Starts at -1 so that "not answered yet" differs from 0, the answer for the menu.
    int choice = -1;
    ui->OpenDefeatPineDailyModel(1, [&choice](int c) { choice = c; });
    // The daily window waits for the player; closed without an answer it answers the menu.
    FUIManager* windows = FUIManager::Instance();
    ASSERT_NE(windows, nullptr);
    ASSERT_FALSE(windows->inUseUI.empty());
    UIBase* window = windows->inUseUI.back()->uiScript.Get();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(choice, -1);
    // Closes the window without a choice having been made, so the 0 that follows comes from the
    // closing itself.
    window->OnClose();
    EXPECT_EQ(choice, 0);
}

}  // namespace
}  // namespace lf::test
