/*
 * Checks the start menu's labels, title image and changing tips, first with small texts written
 * for the test and then with the real start scene. A text is one line split at "|": two labels,
 * then the tips. The fixture writes such texts to a temporary content folder and builds a menu by
 * hand. Init() then applies the language, fills `result` and shows a first tip, and stepping
 * frames moves on to later ones. Content, interval and random seed therefore have to be set before
 * Init().
 */
#include <optional>
#include <string>
#include <vector>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/startup/GameScenes.h"
#include "foundation/text/RVLMenu.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::SystemLanguage;

class RVLMenuTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        content.emplace();
        // Entries 0 and 1 are the labels and 2 to 4 the tips, which is why the tests expect five
        // results and a tip index from 2 to 4.
        content->Write("Resources/EN.txt", "Loading|Start|tip A|tip B|tip C");
        content->Write("Resources/CNS.txt", "加载|开始|提示甲|提示乙|提示丙");
        content->Write("Resources/CommicAtlas/ResourceAtlas.atlas.json",
                       R"({"sprites": [{"name": "Title_EN", "size": [300, 120]}]})");
    }
    void TearDown() override {
        // The temporary folder goes before the base class takes the engine down, the reverse of
        // SetUp.
        content.reset();
        EngineTest::TearDown();
    }
    lf::Text* Label(const char* name, const char* text) {
        lf::GameObject* go = lf::GameObject::CreateWith<lf::RectTransform>(name);
        lf::Text* label = go->AddComponent<lf::Text>();
        label->SetText(text);
        return label;
    }
    // The labels start with the Chinese texts, so a test can tell whether Init() replaced them or
    // left them alone. Init() is left to the caller, which may want to set the interval first.
    RVLMenu* Menu() {
        RVLMenu* menu = lf::GameObject::Create("Menu")->AddComponent<RVLMenu>();
        menu->txtLoading = Label("Loading", "加载中");
        menu->txtStart = Label("Start", "开始");
        menu->txtTarget = Label("Tip", "");
        menu->imaTitle = lf::GameObject::CreateWith<lf::RectTransform>("Title")->AddComponent<lf::Image>();
        return menu;
    }
    // Optional so that a test can drop it, or call emplace() to swap it for a new folder without
    // the fixture's files.
    std::optional<lf::test::ContentFolder> content;
};

// Traditional Chinese gets the English labels and title. Only the two other Chinese settings keep
// what the scene holds, and then no title sprite is set.
TEST_F(RVLMenuTest, EnglishReplacesTheLabelsAndTitleChineseKeepsTheScenes) {
    struct Case {
        SystemLanguage language;
        const char *loading, *start;
        bool title;
    } cases[] = {
        {SystemLanguage::English, "Loading", "Start", true},
        {SystemLanguage::ChineseTraditional, "Loading", "Start", true},
        {SystemLanguage::ChineseSimplified, "加载中", "开始", false},
        {SystemLanguage::Chinese, "加载中", "开始", false},
    };
    for (const Case& c : cases) {
        RVLMenu* menu = Menu();
        menu->Init(c.language);
        EXPECT_EQ(menu->txtLoading->GetText(), c.loading);
        EXPECT_EQ(menu->txtStart->GetText(), c.start);
        EXPECT_EQ(menu->imaTitle->GetSprite() != nullptr, c.title);
        // Without this condition the Chinese cases would read the name of a null sprite.
        if (c.title) {
            EXPECT_EQ(menu->imaTitle->GetSprite()->name, "Title_EN");
        }
        ASSERT_EQ(menu->result.size(), 5u);
        // A tip is shown at once.
        EXPECT_EQ(menu->lastIndex >= 2 && menu->lastIndex < 5, true);
        EXPECT_EQ(menu->txtTarget->GetText(), menu->result[menu->lastIndex]);
    }
}

// Runs 60 tip changes and returns the 61 indices shown, the first one included, so that whole
// sequences can be compared between seeds.
TEST_F(RVLMenuTest, TipsChangeEveryIntervalOfGameTimeNeverRepeatingAndFollowTheSeed) {
    auto run = [this](uint64_t seed) {
        lf::Engine::Reset();
        content.emplace();
        content->Write("Resources/EN.txt", "Loading|Start|tip A|tip B|tip C");
        // Must come before Init(), which already picks the first tip.
        lf::Random::InitState(seed);
        RVLMenu* menu = Menu();
        menu->interval = 0.1f;
        menu->Init(SystemLanguage::English);
        std::vector<int> shown{menu->lastIndex};
        for (int i = 0; i < 60; ++i) {
            // 0.1 s of game time is 5 frames of 0.02 s: not before the fifth, and on it.
            Step(4);
            EXPECT_EQ(menu->lastIndex, shown.back()) << "early change at tip " << i;
            Step(1);
            EXPECT_NE(menu->lastIndex, shown.back()) << "the same tip twice at " << i;
            EXPECT_EQ(menu->txtTarget->GetText(), menu->result[menu->lastIndex]);
            shown.push_back(menu->lastIndex);
        }
        return shown;
    };
    const std::vector<int> first = run(7);
    // The same seed has to give the same sequence again, so the choice of tips depends on nothing
    // left over from the first run.
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    // Every tip comes up.
    for (int index : {2, 3, 4})
        EXPECT_NE(std::find(first.begin(), first.end(), index), first.end()) << index;
}

// At 0.02 s a frame, 100 frames would be 2 s, or 20 intervals, if the menu did not follow scaled
// time. After the pause, five frames make up one full interval and the tip changes.
TEST_F(RVLMenuTest, TipsStandStillWhileThePauseHoldsGameTime) {
    RVLMenu* menu = Menu();
    menu->interval = 0.1f;
    menu->Init(SystemLanguage::English);
    const int first = menu->lastIndex;
    SetTimeScale(0);
    Step(100);
    EXPECT_EQ(menu->lastIndex, first);
    SetTimeScale(1);
    Step(5);
    EXPECT_NE(menu->lastIndex, first);
}

// A tip may not follow itself, so with fewer than two there is nothing to change to. The texts
// shrink from one tip to none, then to a missing label and an empty file.
TEST_F(RVLMenuTest, FewerThanTwoTipsShowWhatThereIsAndStop) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Loading|Start|only tip", "only tip"},
        {"Loading|Start", ""},
        {"Loading", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        lf::Engine::Reset();
        content.emplace();
        content->Write("Resources/EN.txt", c.text);
        RVLMenu* menu = Menu();
        menu->interval = 0.1f;
        menu->Init(SystemLanguage::English);
        // 20 frames are 0.4 s, four intervals, enough for a wrong change to show.
        Step(20);
        EXPECT_EQ(menu->txtTarget->GetText(), c.shown) << c.text;
        EXPECT_LE(menu->TipCount(), 1);
    }
}

TEST_F(RVLMenuTest, AMissingTipsTextIsLoggedAndShowsNothing) {
    // The new folder has no texts at all, so loading "CNS" fails. Init() has to log that once and
    // leave the menu running with an empty tip.
    content.emplace();
    RVLMenu* menu = Menu();
    menu->Init(SystemLanguage::ChineseSimplified);
    Step(3);
    EXPECT_EQ(log.Count("no built-in tips text \"CNS\"", lf::LogType::Error), 1);
    EXPECT_EQ(menu->txtTarget->GetText(), "");
}

// The start scene of the real content shows a Chinese tip and selects the Chinese table.
TEST_F(RVLMenuTest, TheStartSceneShowsATipOfItsLanguage) {
    // Drops the made-up content, as this test reads the real assets folder.
    content.reset();
    lf::AssetStore::SetAssetsDir(std::filesystem::path(std::getenv("LANTERNFIELD_SOURCE_DIR")
                                                           ? std::getenv("LANTERNFIELD_SOURCE_DIR")
                                                           : ".") /
                                 "assets");
    lf::test::TempDir data;
    // Points the save data at a temporary folder, so the scene does not touch a real one.
    lf::Application::SetPersistentDataPath(data.Str());
    // With no language chosen yet, the scene has to take the system's. The check on useLanguage
    // below shows that it stored it.
    SaveData::useLanguage = SystemLanguage::Unknown;
    lf::Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    lanternfield::RegisterGameScenes();
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate(lanternfield::kStartScene));
    Step(2);
    lf::GameObject* tip = lf::GameObject::Find("Canvas/txtTarget");
    ASSERT_TRUE(tip);
    const std::string shown = tip->GetComponent<lf::Text>()->GetText();
    EXPECT_FALSE(shown.empty());
    // Utf8::Length counts characters and size() counts bytes. They are equal for plain ASCII,
    // while "水果" has 2 characters in 6 bytes, so a smaller length means the tip is not plain
    // English.
    EXPECT_EQ(lf::Utf8::Length(shown) < static_cast<int>(shown.size()), true) << shown;  // CJK characters
    EXPECT_EQ(SaveData::useLanguage, SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RVLocalization::GetCurrentLangauage(), "CNS");
    EXPECT_EQ(RVLocalization::GetText("UI_CommonText_TOWERFRUIT"), "水果");
    // The system language is a static setting, so it is changed back from Chinese here.
    lf::Application::SetSystemLanguage(SystemLanguage::English);
}

}  // namespace
