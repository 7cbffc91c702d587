// The battle victory window's get-all-cards video button, as the monetisation layer answers the window's
// hook: shown with the placement of a first clear or a replay, the video watched while the battle is
// paused, the cards not yet the player's granted once and written, and what a tap does without a video,
// without the server time or with a video closed early.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/results/NormalBattleResult.h"
#include "battle/results/UIBattleCardVictory.h"
#include "battle/results/UICardControl.h"
#include "battle/results/UICardProp.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "monetisation/ads/ADButtonGetAllCard.h"
#include "profile/SaveData.h"
#include "tests/battle/ResultWindowTest.h"
#include "tests/support/LayerHooks.h"

namespace lf::test {
namespace {

using Callbacks = std::vector<std::pair<std::string, std::string>>;

class GetAllCardButtonTest : public ResultWindowTest {
  protected:
    void SetUp() override {
        ResultWindowTest::SetUp();
        SaveData::Load();
        Global::LoginTimeIsReady = true;
        Global::currChapter = 2;
        Global::currStage = 7;
        SaveData::SaveResourceCount(ResourceType::Gold, 0, 0, false);
    }

    // Awards of 1, 2, 4 and 8 gold: the sum tells which were granted.
    static NormalBattleResult Result(bool firstPass, int stars) {
        NormalBattleResult r;
        r.FirstPass = firstPass;
        r.GetStar = stars;
        r.SettlementReward = {Award(AwardType::Gold, 1, ""), Award(AwardType::Gold, 2, ""),
                              Award(AwardType::Gold, 4, ""), Award(AwardType::Gold, 8, "")};
        r.ChooseAction = [](int) {};
        return r;
    }
    UIBattleCardVictory* OpenVictory(bool firstPass, int stars) {
        return Open<UIBattleCardVictory>(CommonUI::FUIVictory_Normal, {Result(firstPass, stars)});
    }
    static ADButtonGetAllCard* AdButton(UIBattleCardVictory* window) {
        GameObject* button = window->cardControl->adButton.Get();
        return button ? button->GetComponent<ADButtonGetAllCard>() : nullptr;
    }
    // The turns the draw allows, then the reveal of the other cards.
    void PlayTheDraw(UICardControl* draw) {
        StepSeconds(3.6);
        for (int turn = 0; turn < draw->maxPrizeNum; ++turn)
            Tap(draw->cardPropList[static_cast<std::size_t>(turn)]->btnSelf);
        StepSeconds(1.8);
    }

    void VideoReady(bool ready) {
        side->Respond("HasVideo", "OnHasVideoResult", ready ? "True" : "False");
        side->Send("OnHasVideoResult", ready ? "True" : "False");
        Step();
    }
    void VideoAnswers(bool watched) {
        const Callbacks answer = watched ? Callbacks{{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}}
                                         : Callbacks{{"OnVideoCompleted", ""}};
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1.5);
    }

    int Attributions(const std::string& token) const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == "AdjustEvent" && r.argument == token;
        return n;
    }
    static int Gold() { return SaveData::GetResourceCount(ResourceType::Gold); }
};

// A first clear with three stars (two cards the player's) and a replay (one): the button shown with its
// placement, a watched video while the battle is paused grants the other cards once, greys the button
// and is written; the profile read back holds all four.
TEST_F(GetAllCardButtonTest, AWatchedVideoGrantsEveryOtherCardOnce) {
    const struct {
        const char* what;
        bool firstPass;
        int stars;
        int granted;  // before the video
        const char* position;
    } cases[] = {
        {"first clear", true, 3, 1 + 2, ADButtonGetAllCard::kFirstPassPosition},
        {"replay", false, 3, 1, ADButtonGetAllCard::kReplayPosition},
    };
    const std::string shown = SDKInterface::AdjustADShow().at(AdjustPoint::GameEndGetAllCard);
    const std::string clicked = SDKInterface::AdjustADClick().at(AdjustPoint::GameEndGetAllCard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        side->ClearCalls();
        SaveData::SaveResourceCount(ResourceType::Gold, 0, 0, false);
        VideoReady(true);
        VideoAnswers(true);
        UIBattleCardVictory* window = OpenVictory(c.firstPass, c.stars);
        ADButtonGetAllCard* ad = AdButton(window);
        ASSERT_NE(ad, nullptr);
        EXPECT_TRUE(ad->GetGameObject().ActiveSelf());
        EXPECT_EQ(ad->isFirstPass, c.firstPass);
        EXPECT_EQ(EventsWith("Kx_ad_button_show"), 1);
        EXPECT_EQ(EventsWith(std::string("\"") + c.position + "\""), 1);
        EXPECT_EQ(Attributions(shown), 1);
        Step();
        EXPECT_EQ(dynamic_cast<RectTransform&>(ad->GetTransform()).SizeDelta(), (Vector2{400, 100}));

        UICardControl* draw = window->cardControl.Get();
        PlayTheDraw(draw);
        EXPECT_EQ(Gold(), c.granted);
        SetTimeScale(0);  // the video pauses nothing it needs
        Tap(ad->btnAD);
        EXPECT_EQ(side->CountOf("ShowVideoAd"), 1);
        EXPECT_EQ(EventsWith("Kx_ad_button_click"), 1);
        EXPECT_EQ(Attributions(clicked), 1);
        EXPECT_FALSE(ad->Interactable());
        const int writes = SaveData::WriteCount();
        StepSeconds(1.48);
        EXPECT_EQ(Gold(), c.granted);
        StepSeconds(0.06);
        EXPECT_EQ(Gold(), 15);
        EXPECT_GT(SaveData::WriteCount(), writes);
        for (const Ref<UICardProp>& card : draw->cardPropList)
            EXPECT_TRUE(card->HaveGet);
        EXPECT_FALSE(ad->Interactable());
        EXPECT_TRUE(ad->GetGameObject().GetComponent<Image>()->Grey());
        Tap(ad->btnAD);
        StepSeconds(2);
        EXPECT_EQ(side->CountOf("ShowVideoAd"), 1);
        EXPECT_EQ(Gold(), 15);
        SetTimeScale(1);
        window->OnClose();
        StepSeconds(0.5);
    }

    // What was written holds the four cards.
    const std::string folder = Application::PersistentDataPath();
    Engine::Reset();
    RegisterLayerHooks();
    Application::SetPersistentDataPath(folder);
    SaveData::Load();
    EXPECT_EQ(Gold(), 15);
}

// A tap that grants nothing: no video ready (the battle's toast, and the native side asked again), the
// server time unknown (its toast), or a video closed early (the button stays unusable). The next draw
// offers the video again.
TEST_F(GetAllCardButtonTest, ATapWithoutAWatchedVideoGrantsNothing) {
    const struct {
        const char* what;
        bool timeReady, videoReady;
        std::string toast;
        bool played;
    } cases[] = {
        {"no video", true, false, RVLocalization::GetText("UI_ConstText_NETERROR"), false},
        {"server time unknown", false, true, RVLocalization::GetText("UI_HelperText_TIME_UNREADY"), false},
        {"closed early", true, true, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        side->ClearCalls();
        battle->calls.clear();
        SaveData::SaveResourceCount(ResourceType::Gold, 0, 0, false);
        VideoReady(c.videoReady);
        VideoAnswers(false);
        Global::LoginTimeIsReady = c.timeReady;
        UIBattleCardVictory* window = OpenVictory(false, 3);
        ADButtonGetAllCard* ad = AdButton(window);
        ASSERT_NE(ad, nullptr);
        PlayTheDraw(window->cardControl.Get());
        const int asked = side->CountOf("HasVideo");
        Tap(ad->btnAD);
        EXPECT_EQ(side->CountOf("ShowVideoAd"), c.played ? 1 : 0);
        EXPECT_EQ(side->CountOf("HasVideo"), asked + (c.videoReady ? 0 : 1));
        StepSeconds(2);
        EXPECT_EQ(battle->calls,
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Msg:" + c.toast});
        EXPECT_EQ(Gold(), 1);
        EXPECT_EQ(ad->Interactable(), !c.played);
        window->OnClose();
        StepSeconds(0.5);

        Global::LoginTimeIsReady = true;
        window = OpenVictory(false, 3);
        EXPECT_EQ(AdButton(window), ad);
        EXPECT_TRUE(ad->Interactable());
        EXPECT_FALSE(ad->GetGameObject().GetComponent<Image>()->Grey());
        window->OnClose();
        StepSeconds(0.5);
    }
}

}  // namespace
}  // namespace lf::test
