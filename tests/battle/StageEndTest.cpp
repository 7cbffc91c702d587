// The end of a battle is settled once: the first lethal hit, victory or defeat of a frame starts the one
// end routine and writes the one result; whatever follows in that battle is turned away.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/results/BattleWindowHost.h"
#include "battle/stage/BattleScene.h"
#include "battle/stage/StageManager.h"
#include "battle/stage/TimeScaler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/Award.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/StageConfig.h"
#include "foundation/startup/Global.h"
#include "profile/BPGetInfomation.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"
#include "profile/SectionMap.h"
#include "tests/battle/EndFixture.h"

namespace {

// The tests end a battle through roundEnd for a victory or SetHpChange for a loss, step time, and
// then read what the fixture collected: the names of the steps taken, the result handed to the
// window, and the calls to the platform side.
class StageEndTest : public lf::test::EndFixture {};

TEST_F(StageEndTest, TwoLethalHitsInOneFrameEndTheBattleOnce) {
    StageManager* s = Battle();
    // With 3 revives already counted a loss goes straight to defeat; with 0 the player would first
    // get the revive offer.
    s->reviveCount = 3;
    s->SetHp(1);
    const int writes = SaveData::WriteCount();
    s->SetHpChange(-1);
    s->SetHpChange(-1);
    s->SetHpChange(-2);
    // The outcome is fixed within the call itself, before any time passes; only the window and its
    // result come later.
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    StepSeconds(2);
    EXPECT_EQ(Count("DefeatWindow"), 1);
    EXPECT_EQ(Defeats(), 1);
    // Three lethal hits cost a single write, the one that counts the defeat.
    EXPECT_EQ(SaveData::WriteCount() - writes, 1);
}

TEST_F(StageEndTest, AVictoryAndADefeatInOneFrameSettleTheFirst) {
    struct Case {
        const char* what;
        bool winFirst;
    } cases[] = {{"victory first", true}, {"defeat first", false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        calls.clear();
        StageManager* s = Battle();
        s->reviveCount = 3;
        s->SetHp(1);
        if (c.winFirst) {
            // Ending the round is the victory's trigger. Both orders run without a step between,
            // so the two ends fall in the same frame.
            roundEnd();
            s->SetHpChange(-1);
        } else {
            s->SetHpChange(-1);
            roundEnd();
        }
        // Long enough for either end to bring its window, so a second window would have shown up
        // by now.
        StepSeconds(3);
        EXPECT_EQ(Count("VictoryWindow"), c.winFirst ? 1 : 0) << c.what;
        EXPECT_EQ(Count("DefeatWindow"), c.winFirst ? 0 : 1) << c.what;
        EXPECT_EQ(SaveData::GetStageStatus(1, 1).has_value(), c.winFirst) << c.what;
        EXPECT_EQ(Defeats(), c.winFirst ? 0 : 1) << c.what;
        // After a victory the hit is turned away before it touches the HP, which stays at 1.
        EXPECT_EQ(s->GetHp(), c.winFirst ? 1 : 0) << c.what;
    }
}

// No video ready: the offer still comes (its diamonds need none), a second loss while it waits changes
// nothing, and giving up is the one defeat.
TEST_F(StageEndTest, ARevivesOfferWithoutAVideoStillComesAndGivingUpIsOneDefeat) {
    StageManager* s = Battle();
    // Keeps the offer's answer function, so that the test can answer later, as the player would.
    std::function<void(int)> choose;
    s->steps.ReviveOffer.Register([&](int, std::function<void(int)> answer) {
        calls.emplace_back("ReviveOffer");
        choose = std::move(answer);
    });
    s->SetHp(1);
    s->SetHpChange(-1);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
    // A second loss while the offer is on its way must neither start another end nor turn this one
    // into a defeat.
    s->SetHpChange(-1);
    StepSeconds(0.9);
    EXPECT_EQ(Count("ReviveOffer"), 0);
    // 0.9 + 1.3 = 2.2 s after the loss the offer is there, although no answer about a video ever
    // came.
    StepSeconds(1.3);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Revive);
    EXPECT_EQ(Count("ReviveOffer"), 1);
    EXPECT_EQ(Count("DefeatWindow"), 0);
    // Calling an empty function would throw, so the test stops here if the offer never handed one
    // over.
    ASSERT_TRUE(choose);
    // The answer 0 gives up. Only now does the settled end change, from the revive to the defeat.
    choose(0);
    StepSeconds(1.2);
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::Defeat);
    EXPECT_EQ(Count("DefeatWindow"), 1);
    EXPECT_EQ(Defeats(), 1);
}

TEST_F(StageEndTest, TestModeStartsOneVictoryFromTheFifthPressOn) {
    // Set before the battle is built, since the test then looks for the win button in the scene.
    Global::testMode = true;
    StageManager* s = Battle();
    lf::GameObject* win = lf::GameObject::Find(BattleScene::kBtnWin);
    ASSERT_NE(win, nullptr);
    lf::Button* button = win->GetComponent<lf::Button>();
    // The click is invoked directly, so no frame passes between presses and all eight fall in one.
    for (int press = 1; press <= 4; ++press)
        button->OnClick().Invoke();
    EXPECT_EQ(s->SettledEnd(), StageManager::BattleEnd::None);
    for (int press = 5; press <= 8; ++press)
        button->OnClick().Invoke();
    // Later presses are still counted, but the victory is already settled and does not start
    // again.
    EXPECT_EQ(s->winInt, 8);
    // Taken after the presses, and one write still follows: the victory is saved during the end
    // routine, not by the press.
    const int writes = SaveData::WriteCount();
    StepSeconds(2);
    EXPECT_EQ(Count("VictoryWindow"), 1);
    EXPECT_EQ(SaveData::WriteCount() - writes, 1);
}

TEST_F(StageEndTest, StarsFollowTheBaseHpAgainstItsCeiling) {
    StageManager* s = Battle(9);
    // The third star needs full HP, so 8 of 9 already loses it. The step from two stars to one
    // lies at a third: 4 of 9 gives two, exactly 3 of 9 gives one, and 0 gives none.
    const struct {
        int hp;
        int stars;
    } cases[] = {{9, 3}, {8, 2}, {5, 2}, {4, 2}, {3, 1}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        s->SetHp(c.hp);
        EXPECT_EQ(s->GetStageValue(), c.stars) << "hp " << c.hp << " of 9";
    }
}

TEST_F(StageEndTest, TheVictorysGoldWithTheAdBuffAndThePass) {
    // The battle's 37.9 gold is cut to 37, and a clear adds 100, which makes the base of 137. The
    // buff doubles that to 274. The pass adds 27, a fifth of 137 cut to a whole number; it is 27
    // with the buff too, so it is taken from the undoubled base. Buff and pass together give 1000
    // + 274 + 27 = 1301.
    struct Case {
        const char* what;
        bool loginKnown;
        double buffMinutes;  // age of the gold-double buff
        bool pass;
        int gold;
        bool doubled;
    } cases[] = {
        {"no buff", true, 24 * 60, false, 1000 + 137, false},
        {"buff bought 59 minutes ago", true, 59, false, 1000 + 274, true},
        {"buff bought 61 minutes ago", true, 61, false, 1000 + 137, false},
        {"server time unknown", false, 59, false, 1000 + 137, false},
        {"the chapter's pass", true, 24 * 60, true, 1000 + 137 + 27, false},
        {"buff and pass", true, 59, true, 1000 + 274 + 27, true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        SaveData::SaveResourceCount(ResourceType::Gold, 1000, 0, false);
        if (c.pass) {
            BPGetInfomation pass;
            pass.havePass = true;
            SaveData::dictBPGetMsg.Add(BattlePassType::bp01, pass);
        }
        // The buff is stored as the time it was bought, and it lasts an hour: 59 minutes ago still
        // counts, 61 does not. 24 hours stands for no buff.
        SaveData::SaveTime(SaveTimeEnum::ADForCoinDouble, Global::DateTimeNow().AddMinutes(-c.buffMinutes));
        // Without a known server time the age of the buff cannot be trusted, so even a fresh one
        // does not double.
        Global::LoginTimeIsReady = c.loginKnown;
        s->getGold = 37.9f;
        roundEnd();
        StepSeconds(1.6);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->GoldMsg.GoldBefore, 1000) << c.what;
        // The base stays 137 in every case; the extras show only in the new total.
        EXPECT_EQ(result->GoldMsg.GoldBase, 137) << c.what;
        EXPECT_EQ(result->GoldMsg.GoldNow, c.gold) << c.what;
        // The flag speaks of the buff alone; the pass raises the gold without setting it.
        EXPECT_EQ(result->GoldMsg.IsDoubleGold, c.doubled) << c.what;
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), c.gold) << c.what;
    }
}

TEST_F(StageEndTest, TheDefeatPaysTheBattlesGoldWithoutClearGold) {
    StageManager* s = Battle();
    SaveData::SaveResourceCount(ResourceType::Gold, 50, 0, false);
    s->getGold = 12.7f;
    s->reviveCount = 3;
    s->SetHp(1);
    s->SetHpChange(-1);
    StepSeconds(1.1);
    ASSERT_TRUE(result);
    // 12.7 is cut to 12, and 50 + 12 = 62. The 100 for a clear is missing, as it belongs to the
    // victory.
    EXPECT_EQ(result->GoldMsg.GoldBase, 12);
    EXPECT_EQ(result->GoldMsg.GoldNow, 62);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 62);
}

TEST_F(StageEndTest, ThePlayersResumeEndsOnlyItsOwnPauseNotTheDefeatsOrTheReviveOffers) {
    enum class End { Defeat, ReviveOffer, Victory };
    struct Case {
        const char* what;
        End end;
    } cases[] = {
        {"defeat", End::Defeat}, {"revive offer", End::ReviveOffer}, {"victory's wait", End::Victory}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        calls.clear();
        // The platform's answer is prepared before the battle starts, so the video counts as ready
        // when the loss comes.
        if (c.end == End::ReviveOffer) side->Respond("HasVideo", "OnHasVideoResult", "True");
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        // This offer is never answered, which keeps the battle waiting behind it for the rest of
        // the case.
        s->steps.ReviveOffer.Register([](int, std::function<void(int)>) {});
        s->reviveCount = c.end == End::ReviveOffer ? 0 : 3;
        if (c.end == End::Victory) {
            roundEnd();
        } else {
            s->SetHp(1);
            s->SetHpChange(-1);
        }
        // The pause button pressed twice, as the player may before the result's window covers it.
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
        // The player's pause and the end's pause are separate requests, and this resume may remove
        // only the first. With one shared request the battle would run on behind the defeat.
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GameResume, {});
        if (c.end == End::Victory) {
            // The victory has not paused the game yet: the player's resume ends the player's pause.
            EXPECT_FLOAT_EQ(TimeScaler::Speed(), 1) << c.what;
            StepSeconds(1.6);
            EXPECT_EQ(Count("VictoryWindow"), 1) << c.what;
            continue;
        }
        EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0) << c.what << ": the end's pause holds";
        StepSeconds(2);
        // By now the window or the offer has come up, and handing over to it must not leave a gap
        // in the pause.
        EXPECT_FLOAT_EQ(TimeScaler::Speed(), 0) << c.what << ": behind its window too";
    }
}

// The interstitial after a victory or a defeat: only past stage 1-5, never for a player who has paid, and
// with the victory's token ("1", success) for both results of a normal battle.
TEST_F(StageEndTest, TheInterstitialRule) {
    struct Case {
        bool win;
        int furthestStage;  // of chapter 1
        bool paid;
        int shown;
    } cases[] = {
        {true, 5, false, 0},  {true, 6, false, 1},  {true, 6, true, 0},
        {false, 5, false, 0}, {false, 6, false, 1}, {false, 6, true, 0},
    };
    for (const Case& c : cases) {
        // Names the case in every failure below, including the assertions that carry no message of
        // their own.
        SCOPED_TRACE(std::string(c.win ? "victory" : "defeat") + " at 1-" + std::to_string(c.furthestStage) +
                     (c.paid ? ", paid" : ""));
        TearDown();
        SetUp();
        calls.clear();
        // The rule looks at the furthest stage in the save, not at the stage being played, so a
        // single saved record sets it up.
        SaveData::SaveStageStage(1, c.furthestStage, 3, false, false);
        if (c.paid) SaveData::SaveHappyPass(BattlePassType::bp01, true);
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        side->Send("HasInterstitialADResult", "true");
        // The step lets the message about the ready interstitial arrive. Only then are the calls
        // cleared, so that the list holds just what the end of the battle asks for.
        Step(1);
        side->ClearCalls();
        if (c.win) {
            roundEnd();
        } else {
            s->SetHp(1);
            s->reviveCount = 3;
            s->SetHpChange(-1);
        }
        StepSeconds(3);
        ASSERT_EQ(Count(c.win ? "VictoryWindow" : "DefeatWindow"), 1);
        // The game already knows that one is ready, so it has no need to ask again.
        EXPECT_EQ(side->CountOf("HasInterstitial"), 0) << "one was ready";
        std::vector<std::string> shown;
        for (const auto& call : side->Calls())
            if (call.method == "ShowInterstitial") shown.push_back(call.argument.value_or("none"));
        // Round brackets build a list of c.shown copies of "1", which is an empty list for 0. The
        // comparison thus checks both the number of calls and their argument.
        EXPECT_EQ(shown, std::vector<std::string>(static_cast<std::size_t>(c.shown), "1"));
    }
}

TEST_F(StageEndTest, TheVictoryRecordAndTheTwoWrites) {
    StageManager* s = Battle();
    // 7 of 10 HP is less than full but more than a third, hence the two stars below.
    s->SetHp(7);
    // Counted before the round ends, so that both writes, the result's and the choice's, are
    // measured from the same start.
    const int writes = SaveData::WriteCount();
    roundEnd();
    // 1.5 s of game time: nothing while the game is paused.
    SetTimeScale(0);
    StepSeconds(3);
    EXPECT_EQ(Count("VictoryWindow"), 0);
    SetTimeScale(1);
    StepSeconds(1.4);
    EXPECT_EQ(Count("VictoryWindow"), 0);
    // 1.4 + 0.2 = 1.6 s of game time passes the 1.5 s; the three paused seconds before did not
    // count.
    StepSeconds(0.2);
    ASSERT_EQ(Count("VictoryWindow"), 1);
    EXPECT_EQ(result->GetStar, 2);
    EXPECT_TRUE(result->FirstPass);
    EXPECT_TRUE(result->AllowAD);
    EXPECT_EQ(SaveData::GetStageStatus(1, 1)->star, 2);
    EXPECT_EQ(SaveData::WriteCount() - writes, 1);
    // The result is already saved, but the end report waits for the player's choice.
    EXPECT_EQ(Count("PointStageEnd 2"), 0);
    // The choice: the end report and the second write, then the way out.
    result->ChooseAction(0);
    // Leaving loads another scene, which takes frames to become the active one.
    Step(2);
    EXPECT_EQ(Count("PointStageEnd 2"), 1);
    EXPECT_EQ(SaveData::WriteCount() - writes, 2);
    EXPECT_EQ(lf::SceneManager::GetActiveScene().Name(), "UIScene");
}

TEST_F(StageEndTest, LeavingCountsADefeatAfterAMinuteOfGameTime) {
    // The third case is 30 + 29 = 59 s of game time. In real time it is 89 s, so a count that ran
    // on through the pause would record a defeat.
    struct Case {
        const char* what;
        double playedBefore;  // game seconds before a pause
        double pausedFor;     // real seconds paused
        double playedAfter;
        int defeats;
    } cases[] = {
        {"59 s", 59, 0, 0, 0},
        {"61 s", 61, 0, 0, 1},
        {"59 s of game after 30 s paused", 30, 30, 29, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        StepSeconds(c.playedBefore);
        if (c.pausedFor > 0) {
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GamePause, {});
            StepSeconds(c.pausedFor);
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::GameResume, {});
            StepSeconds(c.playedAfter);
        }
        // The difficulty multiplier of this battle, looked up again after leaving.
        EXPECT_FLOAT_EQ(Global::DifficultValue(), 1.0f) << c.what;
        // As the settings window's leave button asks it.
        ASSERT_EQ(BattleWindowHost::Current(), static_cast<BattleWindowHost*>(s)) << c.what;
        BattleWindowHost::Current()->ExitWhenPause();
        EXPECT_EQ(Defeats(), c.defeats) << c.what;
        // One recorded defeat makes the chapter easier, from 1.0 to 0.95. The value is asked for
        // again after leaving, so one kept from the battle's start would show up here.
        EXPECT_FLOAT_EQ(Global::DifficultValue(), c.defeats ? 0.95f : 1.0f) << c.what;
        Step(1);
        EXPECT_EQ(lf::SceneManager::GetActiveScene().Name(), "UIScene") << c.what;
        // Leaving drops every pause and speed request and keeps the single neutral one, so the
        // menu does not start frozen.
        EXPECT_EQ(TimeScaler::Requests(), (std::map<int, float>{{TimeScaler::kClearKey, 1}})) << c.what;
        // The pointer must be emptied with the battle, or a later window would call an object that
        // no longer exists.
        EXPECT_EQ(BattleWindowHost::Current(), nullptr) << c.what;
    }
}

TEST_F(StageEndTest, TheWaysOutOfTheResultWindows) {
    // Going on needs the next stage's configuration and no border in between. After stage 20 of
    // the first chapter and after stage 50 the player returns to the menu, although the test has
    // written content for 21 and 51.
    struct Case {
        const char* what;
        bool win;
        int stage;         // the stage played (its content is 1-1's)
        bool nextContent;  // the next stage has a configuration
        int choice;
        const char* scene;
        int stageAfter;
    } cases[] = {
        // (The next stage's content, once written, stays for the cases after.)
        {"next without its configuration", true, 1, false, 1, "UIScene", 1},
        {"next", true, 1, true, 1, "NormalStage", 2},
        {"next after the chapter's last stage", true, 50, true, 1, "UIScene", 50},
        {"next after the first chapter's first half", true, 20, true, 1, "UIScene", 20},
        {"menu after a victory", true, 1, true, 0, "UIScene", 1},
        {"again after a defeat", false, 1, true, 1, "NormalStage", 1},
        {"menu after a defeat", false, 1, true, 0, "UIScene", 1},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        calls.clear();
        const std::filesystem::path root = assets.Path() / "GameRes";
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        if (c.nextContent) {
            const std::string next = std::to_string(c.stage + 1);
            // Folder and file names use at least two digits: stage 1 gives "02", stage 20 gives
            // "21".
            const std::string digits = (c.stage + 1 < 10 ? "0" : "") + next;
            std::filesystem::create_directories(root / ("ABStage/Chapter01/Stage" + digits));
            // The stream is a temporary and closes at the end of the statement, so the file is
            // complete before the game looks for it.
            std::ofstream(root / ("ABStage/Chapter01/Stage" + digits + "/01_" + digits + ".json"))
                << stage.dump();
        }
        // Changed only after the battle has loaded, which is why the content played can remain
        // that of 1-1.
        Global::currStage = c.stage;
        s->reviveCount = 3;
        if (c.win)
            roundEnd();
        else
            s->SetHpChange(-10);
        StepSeconds(1.6);
        ASSERT_TRUE(result) << c.what;
        result->ChooseAction(c.choice);
        Step(2);
        EXPECT_EQ(lf::SceneManager::GetActiveScene().Name(), c.scene) << c.what;
        // The current stage moves on only when the next battle is really entered; every way to the
        // menu leaves it alone.
        EXPECT_EQ(Global::currStage, c.stageAfter) << c.what;
        EXPECT_EQ(Defeats(), c.win ? 0 : 1) << c.what << ": again counts no second defeat";
    }
}

TEST_F(StageEndTest, AResultWindowThatCannotOpenAnswersForTheMenu) {
    struct Case {
        const char* what;
        bool win;
    } cases[] = {{"victory", true}, {"defeat", false}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        // Returning false says that the window did not open. Nobody could then make the choice the
        // end routine waits for, so the routine has to take the menu by itself.
        s->steps.VictoryWindow.Register([](std::shared_ptr<NormalBattleResult>) { return false; });
        s->steps.DefeatWindow.Register([](std::shared_ptr<NormalBattleResult>) { return false; });
        s->reviveCount = 3;
        if (c.win)
            roundEnd();
        else
            s->SetHpChange(-10);
        StepSeconds(1.6);
        EXPECT_EQ(lf::SceneManager::GetActiveScene().Name(), "UIScene") << c.what;
        EXPECT_TRUE(log.Contains("could not be opened: back to the menu")) << c.what;
    }
}

TEST_F(StageEndTest, TheEndGuideDecision) {
    // The three "off" fields are the buttons the result window must lock, and guideDoneAfter says
    // whether the decision itself marks the guide as done. GG04 and GG10 are marked at once and
    // need no guide after the window; GG13 needs one, but only after a victory; GG07 needs one
    // with every button left on.
    struct Case {
        const char* what;
        const char* guide;
        std::vector<const char*> done;
        bool isWin;
        bool need, returnOff, continueOff, talentOff;
        bool guideDoneAfter;
    } cases[] = {
        {"no guide, a new player", "", {}, true, false, true, false, true, false},
        {"no guide, both done", "", {"GG04", "GG10"}, true, false, false, false, false, false},
        {"GG04 ends with the window", "GG04", {}, false, false, false, true, true, true},
        {"GG10 ends with the window", "GG10", {"GG04"}, true, false, false, true, false, true},
        {"GG04 done before", "GG04", {"GG04", "GG10"}, true, false, false, false, false, true},
        {"GG13 after a defeat", "GG13", {"GG04", "GG10"}, false, false, false, false, false, false},
        {"GG13 after a victory", "GG13", {"GG04", "GG10"}, true, true, false, true, false, false},
        {"another guide", "GG07", {"GG04", "GG10"}, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The guide's name is part of the stage's content, so it has to be in place before the
        // battle loads it.
        stage["gEndDataName"] = c.guide;
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        for (const char* key : c.done)
            SaveData::SaveGuideInfo(key);
        const StageManager::EndGuideFlags f = s->NeedEndGuide(c.isWin);
        EXPECT_EQ(f.need, c.need) << c.what;
        EXPECT_EQ(f.disableReturnBtn, c.returnOff) << c.what;
        EXPECT_EQ(f.disableContinueBtn, c.continueOff) << c.what;
        EXPECT_EQ(f.disableTalentBtn, c.talentOff) << c.what;
        // An empty name means a stage without a guide, for which there is no record to look up.
        if (*c.guide) {
            EXPECT_EQ(SaveData::GetGuideInfo(c.guide), c.guideDoneAfter) << c.what;
        }
        // The guide's name is checked only where one is needed, as that is when it has to be
        // handed on.
        if (f.need) {
            EXPECT_EQ(s->gDataName, c.guide) << c.what;
        }
    }
}

TEST_F(StageEndTest, TheClearAwardsFromTheGuideListsOrTheStagesDraw) {
    // The guide lists apply only to a first clear. A saved 0 stars still counts as not cleared,
    // while one star sends the awards back to the draw.
    struct Case {
        const char* what;
        bool guide;
        int oldStars;  // -1: never cleared
        int places;    // entries in the guide lists
        bool drawn;
    } cases[] = {
        {"first clear with guide awards", true, -1, 4, false},
        {"guide lists one short", true, -1, 3, false},
        {"played before without a star", true, 0, 4, false},
        {"cleared before", true, 1, 4, true},
        {"no guide awards", false, -1, 4, true},
    };
    // Three parallel lists, one entry per award: type 1 is gold, 2 diamonds and 3 a prop, as the
    // checks below show. Only the prop needs an ID.
    const nlohmann::json types = {1, 2, 3, 1}, ids = {"", "", "I03", ""}, counts = {400, 20, 2, 200};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        stage["useGuideReward"] = c.guide;
        stage["guideRewardTypeList"] = nlohmann::json::array();
        stage["guideRewardIDList"] = nlohmann::json::array();
        stage["guideRewardCountList"] = nlohmann::json::array();
        // With 3 places the fourth award has no entry in any list; it must come out as None
        // instead of being read past the end.
        for (int i = 0; i < c.places; ++i) {
            stage["guideRewardTypeList"].push_back(types[i]);
            stage["guideRewardIDList"].push_back(ids[i]);
            stage["guideRewardCountList"].push_back(counts[i]);
        }
        StageManager* s = Battle();
        ASSERT_NE(s, nullptr);
        // The draw is replaced by four awards of 77 gold, a count that does not occur in the guide
        // lists, so the number alone tells where an award came from.
        s->steps.StageThroughReward.Register([](const StageConfig&) {
            std::array<Award, 4> drawn;
            drawn.fill(Award(AwardType::Gold, 77, ""));
            return drawn;
        });
        if (c.oldStars >= 0) SaveData::SaveStageStage(1, 1, c.oldStars, false, false);
        roundEnd();
        StepSeconds(1.6);
        ASSERT_TRUE(result) << c.what;
        const std::array<Award, 4>& a = result->SettlementReward;
        if (c.drawn) {
            for (const Award& award : a)
                EXPECT_EQ(award.addValue, 77) << c.what;
            // Drawn awards end the case here; the checks below hold only for the guide lists.
            continue;
        }
        // The battle logs that it was made to use the tutorial's awards; the text has to match the
        // log message exactly.
        EXPECT_TRUE(log.Contains("强制使用教程奖励")) << c.what;
        EXPECT_EQ(a[0].awardType, AwardType::Gold) << c.what;
        EXPECT_EQ(a[0].addValue, 400) << c.what;
        EXPECT_EQ(a[1].awardType, AwardType::Diamond) << c.what;
        EXPECT_EQ(a[2].awardType, AwardType::Prop) << c.what;
        EXPECT_EQ(a[2].rewardThingType, "3") << c.what << ": a prop's key is its digit";
        EXPECT_EQ(a[2].addValue, 2) << c.what;
        EXPECT_EQ(a[3].awardType, c.places == 4 ? AwardType::Gold : AwardType::None) << c.what;
    }
}

}  // namespace
