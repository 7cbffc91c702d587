// The fortune wheel on the menu: its six prizes and the talent gate, the hero prize with every hero at
// the most stars, the video button's states (no spin left, the cool-down counted down to its last
// tick), a video closed early, the free spin's count, and the wheel opening itself only while a spin is
// left.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/UIFortune.h"
#include "features/UIFortuneControl.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroClass.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/CommonUI.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "profile/AdRelatedContent.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

using Callbacks = std::vector<std::pair<std::string, std::string>>;

// Counts the wheel's WatchFortuneADOver messages.
class FortuneEar : public Component, public IMsgReceiver {
  public:
    FortuneEar() = default;
    FortuneEar(const FortuneEar& other) : Component(other), IMsgReceiver(other) {}
    int heard = 0;
    void Listen() {
        QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WatchFortuneADOver, {this, &FortuneEar::OnOver});
    }
    void OnOver(const QMsgDispatcher::ParamList&) { ++heard; }
};

class FortuneWheelTest : public MenuTest {
  protected:
    static constexpr HeroClass kHeroes[] = {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3,
                                            HeroClass::Hero4, HeroClass::Hero5};

    void SetUp() override {
        MenuTest::SetUp();
        PrizeTemplates::RegisterAll();
        // A new player's profile: the first tower's talents are there to be drawn.
        SaveData::SeedNewPlayer();
        Global::LoginTime = DateTime::FromParts(2027, 3, 1, 10, 0, 0);
        Tune([](GlobalConfig& g) {
            g.ADInterval = 5;
            g.RandomAdBetween = 10;
            g.ADFortuneCount = {1, 500, 2, 1, 1000, 20};
        });
        // Nothing due at the menu's start: signed in and reset today, the last video spin just now.
        SaveData::SaveTime(SaveTimeEnum::SignIn, Global::DateTimeNow());
        SaveData::SaveShopADTime(Global::DateTimeNow());
        StampFortune(TimeSpan());
    }
    // The last video spin `ago` before now.
    static void StampFortune(TimeSpan ago) {
        SaveData::LoadSaveData();
        SaveData::timeDict->Set("FortuneAD", Global::DateTimeNow() - ago);
    }
    static UIFortune* OpenWheel() {
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::FortuneAD, true);
        if (window) window->Init(nullptr, {});
        return dynamic_cast<UIFortune*>(window);
    }
    static void TalentWall(bool open) {
        if (!open) return;
        SaveData::SaveGuideInfo("GG10");
        SaveData::SaveGuideInfo("GG11");
    }
    void VideoReady() {
        side->Respond("HasVideo", "OnHasVideoResult", "True");
        side->Send("OnHasVideoResult", "True");
        Step();
    }
    void VideoAnswers(bool watched) {
        const Callbacks answer = watched ? Callbacks{{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}}
                                         : Callbacks{{"OnVideoCompleted", ""}};
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1.5);
    }
    static int Spins() { return SaveData::GetADRelatedCount(AdRelatedContent::MainADCount); }
    static int HeroPieces() {
        int sum = 0;
        for (HeroClass hero : kHeroes)
            sum += SaveData::GetHeroPiece(hero);
        return sum;
    }
    // The prize the wheel's animator was sent to: 1 to 6, or 0 for none.
    static int Rolled(UIFortune& wheel) {
        for (int i = 1; i <= 6; ++i)
            if (wheel.ani->IsTriggerSet("Roll" + std::to_string(i))) return i;
        return 0;
    }
    static std::string Text(const char* key) { return RVLocalization::GetText(key); }
};

// Each spin grants exactly what its prize's row gives, shown in the prize text and icon; with the talent
// wall shut only prizes 1, 5 and 6 come up, with it open all six do.
TEST_F(FortuneWheelTest, EachPrizeGrantsItsRowAndTheTalentGateKeepsToOneFiveAndSix) {
    for (bool wallOpen : {false, true}) {
        SCOPED_TRACE(wallOpen ? "talent wall open" : "talent wall shut");
        TalentWall(wallOpen);
        OpenMenu();
        UIFortune* wheel = OpenWheel();
        ASSERT_TRUE(wheel);
        Random::InitState(7);
        std::set<int> seen;
        for (int spin = 0; spin < 60; ++spin) {
            SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, 0);
            for (int i = 1; i <= 6; ++i)
                wheel->ani->ResetTrigger("Roll" + std::to_string(i));
            const int gold = SaveData::GetResourceCount(ResourceType::Gold);
            const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
            const int props = SaveData::GetPropCount(PropType::PropThree);
            const int pieces = HeroPieces();
            wheel->GetReward();
            const int index = Rolled(*wheel);
            seen.insert(index);
            const Award& icon = wheel->commonProp->currAward;
            const std::string des = wheel->txtDes->GetText();
            const int goldGot = SaveData::GetResourceCount(ResourceType::Gold) - gold;
            EXPECT_EQ(Spins(), 1) << "the spin is counted";
            EXPECT_EQ(icon.addValue, 0) << "the icon shows no amount";
            switch (index) {
                case 1:
                    EXPECT_EQ(SaveData::GetPropCount(PropType::PropThree) - props, 1);
                    EXPECT_EQ(icon.awardType, AwardType::Prop);
                    EXPECT_EQ(icon.rewardThingType, "3");
                    EXPECT_EQ(des, Text("UI_ItemSkillText_03_NAME"));
                    break;
                case 2:
                case 5:
                    EXPECT_EQ(goldGot, index == 2 ? 500 : 1000);
                    EXPECT_EQ(icon.awardType, AwardType::Gold);
                    EXPECT_EQ(des, Text("UI_UIFortuneText_GOLD_X") + (index == 2 ? "500" : "1000"));
                    break;
                case 3:
                    ASSERT_EQ(icon.awardType, AwardType::NewTalent) << "the pools are not empty";
                    EXPECT_EQ(SaveData::GetTowerTalentPieceCount(icon.rewardThingType) > 0, true);
                    EXPECT_NE(des.find(" x 2"), std::string::npos) << des;
                    break;
                case 4:
                    EXPECT_EQ(HeroPieces() - pieces, 1);
                    EXPECT_EQ(icon.awardType, AwardType::HeroPiece);
                    EXPECT_NE(des.find(" X 1"), std::string::npos) << des;
                    break;
                case 6:
                    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond) - diamonds, 20);
                    EXPECT_EQ(icon.awardType, AwardType::Diamond);
                    EXPECT_EQ(des, Text("UI_UIFortuneText_DIAMOND_X") + "20");
                    break;
                default:
                    ADD_FAILURE() << "no prize trigger was fired";
            }
            if (index != 2 && index != 5) {
                EXPECT_EQ(goldGot, 0) << "prize " << index;
            }
        }
        EXPECT_EQ(seen, wallOpen ? (std::set<int>{1, 2, 3, 4, 5, 6}) : (std::set<int>{1, 5, 6}));
    }
}

// With every hero at the most stars the hero prize is the 500-gold replacement, shown as gold.
TEST_F(FortuneWheelTest, AHeroPrizeWithEveryHeroAtTheMostStarsGivesTheGoldReplacement) {
    for (HeroClass hero : kHeroes)
        SaveData::SaveHeroStar(hero, Global::MaxHeroStar);
    OpenMenu();
    UIFortune* wheel = OpenWheel();
    ASSERT_TRUE(wheel);
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int pieces = HeroPieces();
    const Award icon = wheel->RandomHeroPiece(1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold) - gold, 500);
    EXPECT_EQ(HeroPieces(), pieces);
    EXPECT_EQ(icon.awardType, AwardType::Gold);
    EXPECT_EQ(wheel->txtDes->GetText(), Text("UI_UIFortuneText_GOLD_X") + "500");
}

// With the day's five spins used the video button is greyed, says so, and a tap shows no video.
TEST_F(FortuneWheelTest, NoSpinLeftShowsNoneAndATapPlaysNoVideo) {
    SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, 5);
    OpenMenu();
    VideoReady();
    UIFortune* wheel = OpenWheel();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->txtTime->GetText(), Text("UI_UIFortuneText_ADNONE"));
    EXPECT_FALSE(wheel->btnADVideo->IsInteractable());
    EXPECT_EQ(wheel->txtLeftTime->GetText(), TextFormat::Format(Text("UI_UIFortuneText_LEFT_TIME"), 0));
    wheel->CheckAD();
    Step();
    EXPECT_EQ(side->CountOf("ShowVideoAd"), 0);
    const std::vector<std::string> toasts = Toasts();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), Text("UI_UIFortuneText_ADFULL"));
}

// A spin a second after the last video spin leaves 4:59 of the five-minute cool-down: the button counts
// down each real second and turns live at the last tick, not before.
TEST_F(FortuneWheelTest, AFiveMinuteCoolDownCountsFrom0459ToReadyAtItsLastTick) {
    OpenMenu();
    StampFortune(TimeSpan::FromSeconds(1));
    UIFortune* wheel = OpenWheel();
    ASSERT_TRUE(wheel);
    const std::string suffix = Text("UI_UIFortuneText_GETAWARD");
    EXPECT_EQ(wheel->txtTime->GetText(), "04:59" + suffix);
    EXPECT_FALSE(wheel->btnADVideo->IsInteractable());
    StepSeconds(297.5);
    EXPECT_EQ(wheel->txtTime->GetText(), "00:02" + suffix);
    EXPECT_FALSE(wheel->btnADVideo->IsInteractable()) << "one tick before the last";
    StepSeconds(1.0);
    EXPECT_EQ(wheel->txtTime->GetText(), Text("UI_UIFortuneText_ADREADY"));
    EXPECT_TRUE(wheel->btnADVideo->IsInteractable()) << "at the tick of its last second";
}

// A video closed early grants and stamps nothing, counts no spin, and still tells the menu it is over;
// one watched to the end spins, stamps and counts.
TEST_F(FortuneWheelTest, AVideoClosedEarlyGrantsAndStampsNothingButIsStillReported) {
    struct Case {
        const char* what;
        bool watched;
        int spins;
        bool stamped;
    } cases[] = {{"closed early", false, 0, false}, {"watched", true, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Past the cool-down, not yet at the self-opening.
        StampFortune(TimeSpan::FromMinutes(6));
        const DateTime before = SaveData::GetFortuneADTime();
        SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, 0);
        OpenMenu();
        VideoReady();
        VideoAnswers(c.watched);
        auto* ear = GameObject::CreateWith<RectTransform>("ear")->AddComponent<FortuneEar>();
        ear->Listen();
        UIFortune* wheel = OpenWheel();
        ASSERT_TRUE(wheel);
        ASSERT_TRUE(wheel->btnADVideo->IsInteractable());
        const int gold = SaveData::GetResourceCount(ResourceType::Gold);
        const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
        const int props = SaveData::GetPropCount(PropType::PropThree);
        Tap(wheel->btnADVideo.Get());
        Step();
        EXPECT_EQ(side->CountOf("ShowVideoAd"), 1);
        EXPECT_EQ(ear->heard, 0) << "not before the video ends";
        StepSeconds(2.0);
        EXPECT_EQ(ear->heard, 1);
        EXPECT_EQ(Spins(), c.spins);
        EXPECT_EQ(SaveData::GetFortuneADTime() != before, c.stamped);
        const bool granted = SaveData::GetResourceCount(ResourceType::Gold) != gold ||
                             SaveData::GetResourceCount(ResourceType::Diamond) != diamonds ||
                             SaveData::GetPropCount(PropType::PropThree) != props;
        EXPECT_EQ(granted, c.watched);
        side->ClearCalls();
    }
}

// A free spin is one of the day's five: it grants and counts while one is left, without stamping the
// video's cool-down, and with none left it grants nothing.
TEST_F(FortuneWheelTest, AFreeSpinNeedsASpinLeftAndDoesNotStampTheCoolDown) {
    struct Case {
        const char* what;
        int used;
        int after;
        bool grants;
    } cases[] = {{"one left", 4, 5, true}, {"none left", 5, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StampFortune(TimeSpan::FromMinutes(6));
        const DateTime before = SaveData::GetFortuneADTime();
        SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, c.used);
        OpenMenu();
        UIFortune* wheel = OpenWheel();
        ASSERT_TRUE(wheel);
        Random::InitState(3);
        const int gold = SaveData::GetResourceCount(ResourceType::Gold);
        const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
        const int props = SaveData::GetPropCount(PropType::PropThree);
        wheel->FreeFortune();
        EXPECT_EQ(Spins(), c.after);
        const bool granted = SaveData::GetResourceCount(ResourceType::Gold) != gold ||
                             SaveData::GetResourceCount(ResourceType::Diamond) != diamonds ||
                             SaveData::GetPropCount(PropType::PropThree) != props;
        EXPECT_EQ(granted, c.grants);
        EXPECT_EQ(SaveData::GetFortuneADTime(), before) << "a free spin stamps nothing";
        if (!c.grants) {
            EXPECT_EQ(Toasts().back(), Text("UI_UIFortuneText_ADFULL"));
        }
    }
}

// The wheel opens itself at the menu's start when the wait since the last video spin has passed and a
// spin is left, and again a minute after it was closed; with no spin left it stays shut.
TEST_F(FortuneWheelTest, TheWheelOpensItselfOnlyWhileASpinIsLeft) {
    struct Case {
        const char* what;
        double minutesAgo;
        int used;
        bool opens;
    } cases[] = {{"12 minutes ago, a spin left", 12, 4, true},
                 {"12 minutes ago, none left", 12, 5, false},
                 {"9 minutes ago", 9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StampFortune(TimeSpan::FromMinutes(c.minutesAgo));
        SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, c.used);
        // The menu's start, noting when the wheel opened.
        SceneManager::LoadSceneImmediate("UIScene");
        double opened = -1;
        for (int i = 0; i < 100; ++i) {
            Step();
            if (opened < 0 && TopWindow() == static_cast<int>(CommonUI::FortuneAD))
                opened = Time::UnscaledTimeAsDouble();
        }
        EXPECT_EQ(opened >= 0, c.opens);
        if (!c.opens) continue;
        // A menu guide holds the opening back.
        UIMgr::Instance()->haveGuide = true;
        EXPECT_FALSE(UIFortuneControl::ShouldOpen());
        UIMgr::Instance()->haveGuide = false;
        EXPECT_FALSE(UIFortuneControl::ShouldOpen()) << "not over the wheel itself, open";
        UIMgr::Instance()->inUseUI.back()->uiScript->OnClose();
        StepSeconds(0.5);
        EXPECT_TRUE(UIFortuneControl::ShouldOpen());
        // Nor during a video, nor over another window the player has open.
        Global::inAD = true;
        EXPECT_FALSE(UIFortuneControl::ShouldOpen());
        Global::inAD = false;
        UIMgr::Instance()->OpenUI(CommonUI::SignIn, false)->Init(nullptr, {});
        StepSeconds(0.5);
        EXPECT_FALSE(UIFortuneControl::ShouldOpen()) << "the sign-in is open";
        UIMgr::Instance()->inUseUI.back()->uiScript->OnClose();
        StepSeconds(opened + 59.8 - Time::UnscaledTimeAsDouble());
        EXPECT_NE(TopWindow(), static_cast<int>(CommonUI::FortuneAD)) << "not before the minute";
        StepSeconds(0.4);
        EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::FortuneAD)) << "again a minute later";
    }
}

}  // namespace
}  // namespace lf::test
