#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "foundation/events/GameHooks.h"
#include "foundation/events/Hook.h"
#include "tests/support/EngineTest.h"

namespace {

using GameHooksTest = lf::test::EngineTest;

TEST_F(GameHooksTest, AnUnregisteredHookLogsItsNameAndAnswersNothing) {
    Hook<std::optional<std::string>(std::string_view)> icon{"Test.Icon"};
    Hook<std::vector<std::string>(int)> list{"Test.List"};
    Hook<void()> plain{"Test.Plain"};
    EXPECT_FALSE(icon("TW1011"));
    EXPECT_TRUE(list(3).empty());
    plain();
    EXPECT_EQ(log.Count("Test.Icon: nothing is registered", lf::LogType::Warning), 1);
    EXPECT_EQ(log.Count("Test.List: nothing is registered", lf::LogType::Warning), 1);
    EXPECT_EQ(log.Count("Test.Plain: nothing is registered", lf::LogType::Warning), 1);
}

TEST_F(GameHooksTest, ARegisteredHookPassesItsArgumentsAndAnswerAndALaterRegistrationReplacesIt) {
    Hook<std::string(std::string_view, int)> hook{"Test.Join"};
    hook.Register([](std::string_view text, int n) { return std::string(text) + std::to_string(n); });
    EXPECT_TRUE(hook.IsRegistered());
    EXPECT_EQ(hook("T", 201), "T201");
    hook.Register([](std::string_view, int n) { return std::to_string(-n); });
    EXPECT_EQ(hook("T", 201), "-201");
    hook.Clear();
    EXPECT_EQ(hook("T", 201), "");
    EXPECT_EQ(log.Count("Test.Join: nothing is registered"), 1);
}

// Registrations are the program's wiring: an engine reset (a second battle, a restart in a test) keeps
// them, as it keeps the asset store's loaders.
TEST_F(GameHooksTest, RegistrationsOutliveAnEngineReset) {
    GameHooks::ClearAll();
    int calls = 0;
    GameHooks::Get().DailyStartUp.Register([&calls] { ++calls; });
    lf::Engine::Reset();
    GameHooks::Get().DailyStartUp();
    EXPECT_EQ(calls, 1);
    GameHooks::ClearAll();
    EXPECT_FALSE(GameHooks::Get().DailyStartUp.IsRegistered());
}

// The program's registration functions (the fixtures call the same ones) answer every hook but the
// purchase grant, which comes with the grant table.
TEST_F(GameHooksTest, TheLayersRegisterTheirHooks) {
    const GameHooks& hooks = GameHooks::Get();
    EXPECT_TRUE(hooks.ShowMainPanel.IsRegistered());
    EXPECT_TRUE(hooks.ShowShopDiamonds.IsRegistered());
    EXPECT_TRUE(hooks.SetShopComeFrom.IsRegistered());
    EXPECT_TRUE(hooks.DailyStartUp.IsRegistered());
    EXPECT_TRUE(hooks.TalentIconName.IsRegistered());
    EXPECT_TRUE(hooks.UnlockTowersOfClass.IsRegistered());
    EXPECT_TRUE(hooks.GrantProduct.IsRegistered());
    EXPECT_TRUE(hooks.LoginAndStageCheck.IsRegistered());
    EXPECT_TRUE(hooks.PropCheck.IsRegistered());
    EXPECT_TRUE(hooks.WatchTimesInDay1.IsRegistered());
}

}  // namespace
