// The sign-in calendar on the menu: a new player's first claim, a gap of days, a second claim the same
// day and one before the server time, each kind of day's award, and the calendar's end at five days.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/SignInConfig.h"
#include "features/UISingIn.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/HeroClass.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/PermanentUI.h"
#include "monetisation/chests/ChestTemplates.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "monetisation/rewards/UICommonPrize.h"
#include "monetisation/rewards/UICommonPrizeNormal.h"
#include "tests/screens/MenuTest.h"
#include "units/hero/Hero.h"

namespace lf::test {
namespace {

class SignInTest : public MenuTest {
  protected:
    static constexpr HeroClass kHeroes[] = {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3,
                                            HeroClass::Hero4, HeroClass::Hero5};

    void SetUp() override {
        MenuTest::SetUp();
        // The prize and chest windows, as the program registers them.
        PrizeTemplates::RegisterAll();
        ChestTemplates::RegisterAll();
        SaveData::SeedNewPlayer();
        // Monday.
        Global::LoginTime = DateTime::FromParts(2027, 3, 1, 10, 0, 0);
        SaveData::SaveShopADTime(Global::DateTimeNow());
        SaveData::SaveFortuneADTime();
        SaveData::signInIndex = 0;
        Unstamp("SignIn");
    }
    static UISingIn* Window() {
        UIMgr* menu = UIMgr::Instance();
        if (!menu || menu->inUseUI.empty()) return nullptr;
        return dynamic_cast<UISingIn*>(menu->inUseUI.back()->uiScript.Get());
    }
    static UISingIn* OpenSignIn() {
        UIBase* window = UIMgr::Instance()->OpenUI(CommonUI::SignIn, true);
        if (window) window->Init(nullptr, {});
        return dynamic_cast<UISingIn*>(window);
    }
    static void SignedYesterday() {
        SaveData::SaveTime(SaveTimeEnum::SignIn, Global::DateTimeNow() - TimeSpan::FromHours(24));
    }
    static bool Claimed(UISingIn& window, int day) {
        return window.scriptItemList[static_cast<std::size_t>(day)]->objAlreadyGet->ActiveSelf();
    }
    static int HeroPieces() {
        int sum = 0;
        for (HeroClass hero : kHeroes)
            sum += SaveData::GetHeroPiece(hero);
        return sum;
    }
    // The award the prize list shows first; none while it is not showing.
    static std::optional<Award> Shown() {
        auto& dict = UIMgr::Instance()->PermanentWinDict;
        auto found = dict.find(PermanentUI::CommonPrizeNormal);
        if (found == dict.end()) return std::nullopt;
        auto* list = dynamic_cast<UICommonPrizeNormal*>(found->second->uiScript.Get());
        if (!list || !list->GetGameObject().ActiveSelf() || list->boxRewardList.empty()) return std::nullopt;
        return list->boxRewardList[0]->currAward;
    }
    static std::string Text(const char* key) { return RVLocalization::GetText(key); }
    std::string LastToast() const {
        const std::vector<std::string> toasts = Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
};

// A new player sees day 1 to claim and the rest locked; the claim marks it and greys the button. Three
// days later the next claim gives day 2: a gap does not reset the calendar.
TEST_F(SignInTest, AClaimOnMondayThenOneOnThursdayGivesDayTwo) {
    // A tuning asset asking for more days than the calendar has lays out its five all the same.
    Tune([](GlobalConfig& g) { g.SignInTotalDay = 7; });
    OpenMenu();
    UISingIn* window = Window();
    ASSERT_TRUE(window) << "the calendar opens itself on a new day";
    ASSERT_EQ(window->scriptItemList.size(), 5u) << "five days laid out, the last the large cell";
    EXPECT_TRUE(window->btnSignIn->IsInteractable());
    EXPECT_EQ(window->txtSignIn->GetText(), Text("UI_UISignInText_GET_PRIZE"));
    for (int day = 0; day < 5; ++day)
        EXPECT_FALSE(Claimed(*window, day)) << day;
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    Tap(window->btnSignIn.Get());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold) - gold, 1000) << "day 1";
    EXPECT_EQ(SaveData::signInIndex, 1);
    EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::SignIn).Day(), 1);
    EXPECT_TRUE(Claimed(*window, 0));
    EXPECT_FALSE(window->btnSignIn->IsInteractable());
    EXPECT_EQ(window->txtSignIn->GetText(), Text("UI_UISignInText_GET_ALREADY"));

    // Thursday.
    Global::LoginTime = DateTime::FromParts(2027, 3, 4, 10, 0, 0);
    OpenMenu();
    window = Window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Claimed(*window, 0));
    const int props = SaveData::GetPropCount(PropType::PropThree);
    Tap(window->btnSignIn.Get());
    EXPECT_EQ(SaveData::GetPropCount(PropType::PropThree) - props, 2) << "day 2";
    EXPECT_EQ(SaveData::signInIndex, 2);
    EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::SignIn).Day(), 4);
}

// A claim is refused, granting and stamping nothing, when today's is taken and before the server time
// has arrived.
TEST_F(SignInTest, ASecondClaimTheSameDayAndOneBeforeTheServerTimeClaimNothing) {
    struct Case {
        const char* what;
        std::function<void()> state;
        const char* toast;
    } cases[] = {
        {"claimed today", [] { SaveData::SaveTime(SaveTimeEnum::SignIn, Global::DateTimeNow()); },
         "UI_UISignInText_GET_ALREADY"},
        {"before the server time",
         [] {
             SignedYesterday();
             Global::LoginTimeIsReady = false;
         },
         "UI_HelperText_TIME_UNREADY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveData::SaveTime(SaveTimeEnum::SignIn, Global::DateTimeNow());
        Global::LoginTimeIsReady = true;
        SaveData::signInIndex = 1;
        OpenMenu();
        c.state();
        const DateTime stamp = SaveData::GetSaveTime(SaveTimeEnum::SignIn);
        UISingIn* window = OpenSignIn();
        ASSERT_TRUE(window);
        const int gold = SaveData::GetResourceCount(ResourceType::Gold);
        const int props = SaveData::GetPropCount(PropType::PropThree);
        window->OnGetClick();
        EXPECT_EQ(SaveData::signInIndex, 1);
        EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::SignIn), stamp);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold);
        EXPECT_EQ(SaveData::GetPropCount(PropType::PropThree), props);
        EXPECT_EQ(LastToast(), Text(c.toast));
    }
}

// Each kind of day's award is granted its own way: hero pieces to a drawn hero, a hero joining (or the
// gold replacement for one owned, read by the hero's name), one talent of a talent pool, and the chest
// through the prize window with its source Sign.
TEST_F(SignInTest, EachKindOfDaysAwardIsGrantedItsOwnWay) {
    OpenMenu();
    struct Case {
        const char* what;
        const char* code;
        int amount;
        std::function<void()> state;
        std::function<void(UISingIn&, int gold, int pieces, int talents)> check;
    } cases[] = {
        {"hero pieces", "HeroPiece00", 3, [] {},
         [](UISingIn&, int, int pieces, int) {
             EXPECT_EQ(HeroPieces() - pieces, 3);
             std::optional<Award> shown = Shown();
             ASSERT_TRUE(shown);
             EXPECT_EQ(shown->awardType, AwardType::HeroPiece);
             EXPECT_EQ(shown->Amount(), 3);
         }},
        {"a hero not owned", "Hero3", 1, [] {},
         [](UISingIn&, int, int, int) {
             EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Hero3));
             EXPECT_EQ(TopWindow(), static_cast<int>(CommonUI::UIHeroUnlock));
         }},
        {"a hero owned", "Hero2", 1, [] { Hero::UnlockNewHero(HeroClass::Hero2, false); },
         [this](UISingIn&, int gold, int, int) {
             EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold) - gold, 500);
             const std::vector<std::string> toasts = Toasts();
             EXPECT_NE(std::find(toasts.begin(), toasts.end(), Text("UI_UISignInText_PRIZE_CHANGE")),
                       toasts.end());
         }},
        {"the Girl, owned", "Girl", 1, [] { Hero::UnlockNewHero(HeroClass::Girl, false); },
         [this](UISingIn&, int gold, int, int) {
             EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold) - gold, 500);
             const std::vector<std::string> toasts = Toasts();
             EXPECT_NE(std::find(toasts.begin(), toasts.end(), Text("UI_UISignInText_PRIZE_CHANGE")),
                       toasts.end())
                 << "the hero is read by its name";
         }},
        {"a talent pool", "TTW2", 1, [] {},
         [](UISingIn&, int, int, int talents) {
             std::optional<Award> shown = Shown();
             ASSERT_TRUE(shown);
             ASSERT_EQ(shown->awardType, AwardType::NewTalent);
             EXPECT_NE(shown->rewardThingType, "TTW2") << "one talent of the pool";
             EXPECT_EQ(SaveData::GetTowerTalentPieceCount(shown->rewardThingType), talents + 1);
         }},
        {"the diamond chest", "C03", 1, [] {},
         [](UISingIn&, int, int, int) {
             auto& dict = UIMgr::Instance()->PermanentWinDict;
             auto found = dict.find(PermanentUI::CommonPrize);
             ASSERT_NE(found, dict.end());
             auto* prize = dynamic_cast<UICommonPrize*>(found->second->uiScript.Get());
             ASSERT_TRUE(prize);
             EXPECT_TRUE(prize->GetGameObject().ActiveSelf());
             EXPECT_TRUE(prize->isBox);
             EXPECT_EQ(prize->boxFrom, BoxFrom::Sign);
             EXPECT_EQ(prize->boxAward.rewardThingType, "3");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StepSeconds(2.0);  // the last case's prize list has closed
        SaveData::signInIndex = 0;
        SignedYesterday();
        SaveData::SaveHeroShow(-1);
        c.state();
        UISingIn* window = OpenSignIn();
        ASSERT_TRUE(window);
        auto config = std::make_shared<SignInConfig>();
        config->awardKeyList = {c.code};
        config->awardValueList = {c.amount};
        window->signInConfig = config;
        const int gold = SaveData::GetResourceCount(ResourceType::Gold);
        const int pieces = HeroPieces();
        // The pool's talents hold no pieces yet, so the drawn one counts from 0.
        window->OnGetClick();
        EXPECT_EQ(SaveData::signInIndex, 1);
        c.check(*window, gold, pieces, 0);
        if (UIBase* top = UIMgr::Instance()->inUseUI.back()->uiScript.Get()) top->OnClose();
        Step();
    }
}

// Once the five days are claimed nothing more is: the button the game page keeps greys, and a claim,
// even one let through, grants, counts and stamps nothing.
TEST_F(SignInTest, AfterTheFifthDayAClaimClaimsNothing) {
    OpenMenu();
    SaveData::signInIndex = 5;
    SignedYesterday();
    const DateTime stamp = SaveData::GetSaveTime(SaveTimeEnum::SignIn);
    UISingIn* window = OpenSignIn();
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->canSignIn);
    EXPECT_FALSE(window->btnSignIn->IsInteractable());
    for (int day = 0; day < 5; ++day)
        EXPECT_TRUE(Claimed(*window, day)) << day;
    const int gold = SaveData::GetResourceCount(ResourceType::Gold);
    const int diamonds = SaveData::GetResourceCount(ResourceType::Diamond);
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "let through" : "as shown");
        window->canSignIn = forced;
        window->OnGetClick();
        EXPECT_EQ(SaveData::signInIndex, 5);
        EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::SignIn), stamp);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), gold);
        EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), diamonds);
        EXPECT_FALSE(window->btnSignIn->IsInteractable());
    }
}

}  // namespace
}  // namespace lf::test
