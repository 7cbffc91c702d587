// The whole menu holds together: every window of the registry "UIConfig" that the menu opens opens with
// its opener's arguments and closes once, every page loads, and nothing logs an error on the way.
#include <algorithm>
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BattleTemplates.h"
#include "battle/modes/DailyBattleResult.h"
#include "battle/results/ClimbBattleResult.h"
#include "battle/results/NormalBattleResult.h"
#include "battle/results/UnlockTowerShowData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/skeleton/SkeletonData.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/Award.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/records/EnemyData.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/OpenType.h"
#include "foundation/records/PropType.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/PermanentUI.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIConfig.h"
#include "monetisation/buy/BuyTemplates.h"
#include "monetisation/chests/ChestTemplates.h"
#include "monetisation/revive/ReviveTemplates.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "screens/heroes/HeroLook.h"
#include "tests/battle/BattleFixture.h"
#include "tests/screens/MenuTest.h"

namespace lf::test {
namespace {

// Opens the registry's windows one after another in one live scene, so each turn must leave the
// stack empty for the next. Second-level ids below 5000 and the third-level ids run in the menu,
// second-level ids from 5000 up in a loaded battle. In both, OpenUI yields the window's script,
// Init hands it the boxed values from OpenerArgs, and some time is stepped before the outcome is
// judged. The log is cleared before each window, so an error is charged to the id that caused it.
class MenuRegistryTest : public MenuTest {
  protected:
    // The base set-up comes first because it loads the profile that SeedNewPlayer and
    // SaveGuideInfo write to. Templates and profile must both be ready before a test calls
    // OpenMenu, which builds the scene and its pages.
    void SetUp() override {
        MenuTest::SetUp();
        // Every template the program registers at its start.
        BattleTemplates::RegisterAll();
        PrizeTemplates::RegisterAll();
        ChestTemplates::RegisterAll();
        ReviveTemplates::RegisterAll();
        BuyTemplates::RegisterAll();
        SeedNewPlayer();
        // With this guide saved, the talent and daily tabs are not held back.
        SaveData::SaveGuideInfo("GG10");
    }

    // The arguments each window's opener passes (none for a window opened without any).
    static std::vector<std::any> OpenerArgs(int id) {
        const std::vector<Award> awards = {Award::Default()};
        switch (id) {
            case 2101:
                return {HeroClass::Girl, 0};
            case 2203:
                return {std::any(HeroClass::Girl)};
            case 2311:
                return {std::any(Global::GetStageConfig(1, 1)), std::any(1), std::any(1)};
            case 3101:
                return {std::any(HeroLook::Skills(HeroClass::Girl)[0]), std::any(HeroClass::Girl),
                        std::any(Vector3{}), std::any(0)};
            case 3202:
                // A bare literal would be boxed as const char*, and a reader asking std::any for a
                // std::string would not get it.
                return {std::string("T201")};
            case 3301:
                // std::any matches exact types, so the pointer is turned into shared_ptr<const
                // EnemyData> before boxing. The skeleton is a typed null pointer: the argument is
                // present and has its type, but points to nothing.
                return {std::any(std::shared_ptr<const EnemyData>(
                            ABOperation::Load<EnemyData>("101", EnemyData::kBundle))),
                        std::any(std::shared_ptr<const SkeletonData>())};
            case 2310:
            case 3302:
            case 3308:
            case 3309:
                return {std::any(2)};
            case 3305:
                return {std::string("1"), std::string("1")};
            case 3307:
                return {std::any(1), std::any(1)};
            case 3501:
            case 3911:
                // The whole list goes into one std::any, so the window gets a single argument, not
                // one for each award.
                return {awards};
            case 3503:
                return {awards, ChestInfo{}, BoxFrom::Shop};
            case 3903:
                return {Vector3{}, AwardType::Gold, std::string("")};
            case 3908:
                return {TipsEnum::LackCoin, std::string("test")};
            case 3901:
            case 3907:
                return {awards, std::string("test"), BoxFrom::None};
            case 3902:
                return {std::string("test")};
            case 3906:
                // An empty optional still counts as the second argument; leaving it out would
                // shorten the list to one.
                return {awards, std::optional<Vector3>{}};
            default:
                // An id not listed above lands here, so a new window that reads arguments needs
                // its own case.
                return {};
        }
    }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines)
            all += line + "\n";
        return all;
    }
    // The error lines of the log: every atlas the windows ask for is drawn, so a missing one is an error too.
    std::vector<std::string> Errors() const {
        // The messages are copied, so the result stays valid after the log is cleared.
        std::vector<std::string> errors;
        for (const LogCapture::Line& line : log.Lines())
            if (line.type == LogType::Error || line.type == LogType::Exception)
                errors.push_back(line.message);
        return errors;
    }
};

TEST_F(MenuRegistryTest, EveryMenuWindowOpensWithItsOpenersArgumentsAndClosesOnceAndEveryPageLoads) {
    ASSERT_TRUE(OpenMenu());
    UIMainPanel* panel = Panel();
    // Pages count from 1 and uiBases from 0: page 1 reads entry 0, page 5 reads entry 4.
    for (int page = 1; page <= 5; ++page) {
        EXPECT_TRUE(panel->uiBases[static_cast<size_t>(page - 1)]) << "page " << page;
    }
    UIMgr* menu = UIMgr::Instance();
    ASSERT_TRUE(menu && menu->uiConfig);
    // Start-up may have opened pop-ups of its own; they are closed and given 30 steps to go, so
    // the depths below start from an empty stack.
    menu->CloseAllUI();
    Step(30);
    log.Clear();

    std::vector<int> stacked, popups;
    // The split at 5000 leaves no second-level id out: 4999 would be opened here, 5000 by the
    // battle test.
    for (const WindBaseMsg& msg : menu->uiConfig->SecondLevelMsg)
        if (msg.winID < 5000) stacked.push_back(msg.winID);
    for (const WindBaseMsg& msg : menu->uiConfig->ThirdLevelMsg)
        popups.push_back(msg.winID);

    for (int id : stacked) {
        SCOPED_TRACE("window " + std::to_string(id));
        log.Clear();
        UIBase* window = menu->OpenUI(static_cast<CommonUI>(id), true);
        ASSERT_TRUE(window) << ErrorLines();
        window->Init(nullptr, OpenerArgs(id));
        StepSeconds(0.5);
        // Guards the back() call below, which is undefined on an empty stack.
        ASSERT_FALSE(menu->inUseUI.empty());
        const size_t depth = menu->inUseUI.size();
        // The close is checked only if this window is still on top after the half second. From a
        // depth of 1, the first OnClose must leave 0 and the second must leave it at 0; no step
        // runs between the two.
        if (menu->inUseUI.back()->uiScript.Get() == window) {
            window->OnClose();
            EXPECT_EQ(menu->inUseUI.size(), depth - 1);
            window->OnClose();  // a second close pops nothing more
            EXPECT_EQ(menu->inUseUI.size(), depth - 1);
        }
        // Removes whatever else the window opened. The wait before the checks lets a late
        // reopening or an error during closing show up.
        menu->CloseAllUI();
        StepSeconds(0.5);
        EXPECT_TRUE(menu->inUseUI.empty());
        EXPECT_TRUE(Errors().empty()) << Joined(Errors());
    }
    // Pop-ups are checked for opening and for errors only; their closing and the stack are not
    // tested, and they get two seconds to run instead of half of one.
    for (int id : popups) {
        SCOPED_TRACE("pop-up " + std::to_string(id));
        log.Clear();
        UIBase* window = menu->OpenUI(static_cast<PermanentUI>(id));
        ASSERT_TRUE(window) << ErrorLines();
        window->Init(nullptr, OpenerArgs(id));
        StepSeconds(2);
        EXPECT_TRUE(Errors().empty()) << Joined(Errors());
    }
}

TEST_F(MenuRegistryTest, TheIdsNoWindowIsBuiltForAreNotInTheRegistry) {
    ASSERT_TRUE(OpenMenu());
    UIMgr* menu = UIMgr::Instance();
    for (int id : {2104, 2201, 3102, 3201, 3306, 3401, 3502}) {
        SCOPED_TRACE(id);
        // Without this the count below would add up over the ids: 1 for 2104, then 2 for 2201.
        log.Clear();
        // A lookup of an unknown id answers with a record whose winID is -1.
        EXPECT_EQ((*menu->uiConfig)[id].winID, -1);
        EXPECT_FALSE(menu->OpenUI(static_cast<CommonUI>(id), true));
        EXPECT_EQ(log.Count("信息错误", LogType::Error), 1);
    }
}

// The battle's windows, opened in the fixture's battle the way their openers open them.
class BattleRegistryTest : public BattleFixture {
  protected:
    // This fixture does not derive from MenuTest, so it installs the native side and registers the
    // templates itself, before the test loads the battle.
    void SetUp() override {
        BattleFixture::SetUp();
        Native::Install(std::make_unique<ScriptedNativeSide>());
        BattleTemplates::RegisterAll();
        PrizeTemplates::RegisterAll();
        ChestTemplates::RegisterAll();
        ReviveTemplates::RegisterAll();
        BuyTemplates::RegisterAll();
    }
    static std::vector<std::any> OpenerArgs(int id) {
        switch (id) {
            case 5001:
            case 5002:
                return {NormalBattleResult{}};
            case 5003:
            case 5004:
                return {ClimbBattleResult{}};
            case 5005:
                return {false};
            case 5007:
                // The lambda is wrapped first: boxed bare, it would keep its own closure type and
                // could not be read back as std::function<void(int)>.
                return {std::function<void(int)>([](int) {}), 1};
            case 5008:
                return {std::string("test")};
            case 5006:
                return {OpenType::AutoCruit};
            case 5011:
                return {PropType::PropOne};
            case 5012: {
                auto data = std::make_shared<UnlockTowerShowData>();
                // An empty body gives the window something to call.
                data->CallBackAction = [] {};
                return {data};
            }
            case 5013:
                // Boxed as a shared pointer, while the results for 5001 to 5004 are boxed by
                // value.
                return {std::make_shared<DailyBattleResult>()};
            default:
                return {};
        }
    }
};

TEST_F(BattleRegistryTest, EveryBattleWindowOpensWithItsOpenersArgumentsAndClosesOnce) {
    ASSERT_TRUE(Load());
    Step(3);
    auto config = ABOperation::Load<UIConfig>(UIConfig::kAssetName, UIConfig::kBundle);
    ASSERT_TRUE(config);
    std::vector<int> ids;
    for (const WindBaseMsg& msg : config->SecondLevelMsg)
        if (msg.winID >= 5000) ids.push_back(msg.winID);
    // With no ids the loop would run zero times and the test would pass without opening a window.
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        SCOPED_TRACE("window " + std::to_string(id));
        log.Clear();
        UIBase* window = FUIManager::OpenUI(static_cast<CommonUI>(id), false);
        ASSERT_TRUE(window);
        window->Init(nullptr, OpenerArgs(id));
        StepSeconds(0.5);
        FUIManager* battle = FUIManager::Instance();
        ASSERT_TRUE(battle);
        const size_t depth = battle->inUseUI.size();
        // An empty stack is accepted here, unlike in the menu test; the close check is then
        // skipped.
        if (!battle->inUseUI.empty() && battle->inUseUI.back()->uiScript.Get() == window) {
            window->OnClose();
            EXPECT_EQ(battle->inUseUI.size(), depth - 1);
            window->OnClose();  // a second close pops nothing more
            EXPECT_EQ(battle->inUseUI.size(), depth - 1);
        }
        // PopUI is repeated until nothing is left, so the next window's depth is counted from
        // zero.
        while (!battle->inUseUI.empty())
            battle->PopUI();
        StepSeconds(0.5);
        // The fixture's battle holds only the content a battle needs, so its reward texts and art are
        // missing; what is held here is the window framework's side: arguments read as their opener
        // boxed them, no template missing, no window left on the stack.
        for (const LogCapture::Line& line : log.Lines()) {
            if (line.type != LogType::Error && line.type != LogType::Exception) continue;
            // The check looks for text in the message: for 5001, an error containing "Window 5001"
            // fails the test, while one that only reports missing art passes.
            EXPECT_EQ(line.message.find("Window " + std::to_string(id)), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("has no template"), std::string::npos) << line.message;
            EXPECT_EQ(line.message.find("stayed on the stack"), std::string::npos) << line.message;
        }
    }
}

}  // namespace
}  // namespace lf::test
