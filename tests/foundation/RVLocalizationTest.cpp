/*
 * Writes small key and language tables into a content folder, has RVLocalization build its table
 * from them, and checks the lookups, element texts, shortened texts and fonts that come back. Most
 * tests keep one order: tables first, then ManualSetLanguage, then the lookups, because the built
 * table is static state that a later change of folder or language code does not refresh. The
 * fixture owns the folder, and a test that needs other tables replaces it before building again.
 * Problems during a build are read from the fixture's log.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/text/RVLocalizationData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::SystemLanguage;

// Keys and texts are paired by position. In the default tables UI_A has a real text in both
// languages, UI_Marked has the bare marker [N] as its text, and UI_Empty has an empty one.
class RVLocalizationTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // emplace destroys a folder already held before it makes the new one, so the same call
        // serves here and in the middle of a test.
        content.emplace();
        content->Table("ABLanguage/Common/KEY", "KEY", {"UI_A", "UI_Marked", "UI_Empty"});
        content->Table("ABLanguage/Common/CNS", "CNS", {"甲", "[N]", ""});
        content->Table("ABLanguage/Common/EN", "EN", {"Alpha", "[N]", ""});
    }
    void TearDown() override {
        // Reverse order of SetUp: the folder goes while the engine of the base fixture is still
        // there.
        content.reset();
        EngineTest::TearDown();
    }
    // A text element of this width under a canvas.
    lf::Text* Element(float width, int fontSize = 20) {
        // Each call makes a canvas of its own, so the elements of several cases never share a
        // parent.
        lf::GameObject* canvas = lf::GameObject::CreateWith<lf::RectTransform>("Canvas");
        canvas->AddComponent<lf::Canvas>();
        lf::GameObject* go = lf::GameObject::CreateWith<lf::RectTransform>("Label", &canvas->GetTransform());
        static_cast<lf::RectTransform&>(go->GetTransform()).SetSizeDelta({width, 40});
        lf::Text* text = go->AddComponent<lf::Text>();
        text->SetFontSize(fontSize);
        return text;
    }
    // Optional so that it can be created after the base SetUp, removed before the base TearDown
    // and replaced by a folder without any tables.
    std::optional<lf::test::ContentFolder> content;
};

// The two forms differ only for a stored text of [N] with safe false: the text form then adds the
// key, giving [N]UI_Marked, while the element form shows [N] as stored. A missing key gives the
// marker plus the key whatever safe is, and so the empty key gives just [N]. A stored empty text
// is a valid result and stays empty.
TEST_F(RVLocalizationTest, MarkerRulesOfTheTextAndElementForms) {
    RVLocalization::ManualSetLanguage(SystemLanguage::ChineseSimplified);
    struct Case {
        const char* key;
        bool safe;
        const char* text;     // GetText(key, safe)
        const char* element;  // GetText(element, key, safe, false)
    } cases[] = {
        {"UI_A", false, "甲", "甲"},
        {"UI_A", true, "甲", "甲"},
        {"UI_Marked", false, "[N]UI_Marked", "[N]"},
        {"UI_Marked", true, "[N]", "[N]"},
        {"UI_Missing", false, "[N]UI_Missing", "[N]UI_Missing"},
        {"UI_Missing", true, "[N]UI_Missing", "[N]UI_Missing"},
        {"", false, "[N]", "[N]"},
        {"UI_Empty", false, "", ""},
    };
    lf::Text* element = Element(400);
    for (const Case& c : cases) {
        EXPECT_EQ(RVLocalization::GetText(c.key, c.safe), c.text) << c.key << " safe " << c.safe;
        // An old text that no case expects proves that the call wrote to the element. For UI_Empty
        // the expected text is empty, which an element that was never written could show as well.
        element->SetText("before");
        RVLocalization::GetText(element, c.key, c.safe, false);
        EXPECT_EQ(element->GetText(), c.element) << c.key << " safe " << c.safe;
    }
    // HaveText asks whether the key is in the table, not whether its text is usable, so a text of
    // only the marker counts.
    EXPECT_TRUE(RVLocalization::HaveText("UI_Marked"));
    EXPECT_FALSE(RVLocalization::HaveText("UI_Missing"));
    // No element: nothing happens.
    RVLocalization::GetText(nullptr, "UI_A", false, true);
    RVLocalization::SetText(nullptr, "x", true);
}

// The language is kept exactly as it was set, while the code is reduced to CNS or EN.
// ChineseTraditional therefore reads back as itself although its code is EN and its text is Alpha.
TEST_F(RVLocalizationTest, LanguageSelectsTheTableAndTraditionalChineseFallsBackToEnglish) {
    struct Case {
        SystemLanguage language;
        const char* code;
        const char* text;
    } cases[] = {
        {SystemLanguage::ChineseSimplified, "CNS", "甲"},    {SystemLanguage::Chinese, "CNS", "甲"},
        {SystemLanguage::ChineseTraditional, "EN", "Alpha"}, {SystemLanguage::English, "EN", "Alpha"},
        {SystemLanguage::Japanese, "EN", "Alpha"},           {SystemLanguage::Unknown, "EN", "Alpha"},
    };
    for (const Case& c : cases) {
        // Rebuilds the table on each pass, so no case depends on the one before it.
        RVLocalization::ManualSetLanguage(c.language);
        EXPECT_EQ(RVLocalization::GetCurrentLangauage(), c.code);
        EXPECT_EQ(RVLocalization::GetCurrentLangauageEnum(), c.language);
        EXPECT_EQ(RVLocalization::GetText("UI_A"), c.text) << static_cast<int>(c.language);
    }
    // The first lookup makes the table in the device's language.
    lf::Engine::Reset();
    // Replaces the tables from SetUp. There is no CNS table now, and Alpha can only come from the
    // EN one.
    content.emplace();
    content->Table("ABLanguage/Common/KEY", "KEY", {"UI_A"});
    content->Table("ABLanguage/Common/EN", "EN", {"Alpha"});
    // Has to come before GetText: no ManualSetLanguage follows, so the lookup itself builds the
    // table and reads the device's language at that moment.
    lf::Application::SetSystemLanguage(SystemLanguage::ChineseTraditional);
    EXPECT_EQ(RVLocalization::GetText("UI_A"), "Alpha");
    // Keeps the Traditional Chinese setting from outlasting this test.
    lf::Application::SetSystemLanguage(SystemLanguage::English);
}

// SetLanguage changes the reported code but not the loaded pairs, so for a while the code says EN
// and UI_A still gives 甲. Only ManualSetLanguage loads the texts that match.
TEST_F(RVLocalizationTest, SetLanguageKeepsTheTableUntilItIsRebuilt) {
    RVLocalization::ManualSetLanguage(SystemLanguage::ChineseSimplified);
    RVLocalization::SetLanguage(SystemLanguage::English);
    EXPECT_EQ(RVLocalization::GetCurrentLangauage(), "EN");
    EXPECT_EQ(RVLocalization::GetText("UI_A"), "甲");
    RVLocalization::ManualSetLanguage(SystemLanguage::English);
    EXPECT_EQ(RVLocalization::GetText("UI_A"), "Alpha");
}

TEST_F(RVLocalizationTest, MissingTablesFallBackToEnglishThenToAnEmptyTable) {
    // No table of its own: the asset "EN" of the folder itself.
    content.emplace();
    content->Table("ABLanguage/Common/KEY", "KEY", {"UI_A"});
    // The folder here is ABLanguage/Common, one level above the ABLanguage/Common/EN that SetUp
    // fills. CNS has no table of its own, so this asset is taken instead.
    content->Table("ABLanguage/Common", "EN", {"Fallback"});
    RVLocalization::ManualSetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RVLocalization::GetText("UI_A"), "Fallback");
    // Finding the fallback is a normal outcome and logs no error.
    EXPECT_EQ(log.Count("未检测到语言配置文件"), 0);

    // Only the keys are left, with neither a language table nor the fallback. The build logs one
    // error and ends with an empty table, and lookups then answer as for a missing key.
    content.emplace();
    content->Table("ABLanguage/Common/KEY", "KEY", {"UI_A"});
    RVLocalization::ManualSetLanguage(SystemLanguage::English);
    EXPECT_EQ(log.Count("未检测到语言配置文件", lf::LogType::Error), 1);
    EXPECT_EQ(RVLocalization::GetText("UI_A"), "[N]UI_A");
    EXPECT_TRUE(RVLocalization::TextData().empty());
}

// Row i of the keys goes with row i of the texts until the shorter list ends, and unequal lengths
// log one error. With three keys and two texts, UI_C gets no pair; with one key and three texts, b
// and c are dropped.
TEST_F(RVLocalizationTest, TablesOfUnequalLengthArePairedUpToTheShorter) {
    struct Case {
        std::vector<std::string> keys, texts;
        size_t pairs;
    } cases[] = {
        {{"UI_A", "UI_B", "UI_C"}, {"a", "b"}, 2},
        {{"UI_A"}, {"a", "b", "c"}, 1},
        {{"UI_A", "UI_B"}, {"a", "b"}, 2},
    };
    for (const Case& c : cases) {
        content.emplace();
        content->Table("ABLanguage/Common/KEY", "KEY", c.keys);
        content->Table("ABLanguage/Common/EN", "EN", c.texts);
        // Without this the errors of earlier cases would be counted too: the second case would see
        // 2 instead of 1.
        log.Clear();
        RVLocalization::ManualSetLanguage(SystemLanguage::English);
        EXPECT_EQ(RVLocalization::TextData().size(), c.pairs);
        EXPECT_EQ(log.Errors(), c.keys.size() == c.texts.size() ? 0 : 1);
        EXPECT_EQ(RVLocalization::GetText("UI_A"), "a");
        // UI_C is a third key and needs three pairs. No case has more than two, so it is expected
        // to be absent in each of them.
        EXPECT_EQ(RVLocalization::HaveText("UI_C"), c.pairs >= 3);
    }
}

TEST_F(RVLocalizationTest, TheBuildIsLoggedWhileLoggingIsOn) {
    // The switch has to be on before the build, because the lines looked for are logged while the
    // table is made.
    LogHelper::enableLog = true;
    RVLocalization::ManualSetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_TRUE(log.Contains("RVLocalization/CNS"));
    EXPECT_TRUE(log.Contains("textData == null  False"));
    // The switch is static and not held by the fixture, so the test turns it off itself.
    LogHelper::enableLog = false;
}

// A text wider than its element keeps the whole number of characters that go into the width, less
// one, and then gets two dots. The count never drops below zero: at width 1 the division gives 0,
// one less would be -1, and only the dots remain. A text exactly as wide as the element is left
// alone.
TEST_F(RVLocalizationTest, CutOutKeepsWhatFitsFollowedByTwoDots) {
    RVLocalization::ManualSetLanguage(SystemLanguage::English);
    // ASCII measures half the font size a character; a CJK character the full size.
    struct Case {
        // The text to show, not the fixture's folder of the same name.
        std::string content;
        float width;
        int fontSize;
        std::string shown;
    } cases[] = {
        {"abcdefghijklmnopqrst", 100, 20, "abcdefghi.."},  // 20 characters, 200 wide: 100 / 10 - 1 = 9
        {"abcdefghij", 100, 20, "abcdefghij"},             // exactly fits: unchanged
        {"abcdefghijk", 100, 20, "abcdefghi.."},           // 110 wide: 100 / 10 - 1 = 9
        {"一二三四五", 60, 20, "一二.."},                  // 100 wide, 20 a character: 3 - 1 = 2
        {"abcd", 1, 20, ".."},                             // nothing fits: 0 characters
    };
    for (const Case& c : cases) {
        lf::Text* element = Element(c.width, c.fontSize);
        // Brings the layout of the new element up to date before SetText compares the text with
        // its width.
        lf::Canvas::ForceUpdateCanvases();
        RVLocalization::SetText(element, c.content, true);
        EXPECT_EQ(element->GetText(), c.shown) << c.content;
        // The same element gets the whole text back, so the earlier shortening leaves no trace.
        RVLocalization::SetText(element, c.content, false);
        EXPECT_EQ(element->GetText(), c.content);
    }
}

// Codes are matched with their case, so cns is unknown. An unknown or empty code gives English.
TEST_F(RVLocalizationTest, LanguageCodesAndFonts) {
    struct Case {
        const char* code;
        SystemLanguage language;
    } cases[] = {
        {"EN", SystemLanguage::English},
        {"KR", SystemLanguage::Korean},
        {"JP", SystemLanguage::Japanese},
        {"PT", SystemLanguage::Portuguese},
        {"GE", SystemLanguage::German},
        {"SP", SystemLanguage::Spanish},
        {"RU", SystemLanguage::Russian},
        {"FR", SystemLanguage::French},
        {"CNT", SystemLanguage::ChineseTraditional},
        {"CNS", SystemLanguage::ChineseSimplified},
        {"cns", SystemLanguage::English},
        {"", SystemLanguage::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RVLocalization::GetLanguageEnum(c.code), c.language) << c.code;

    // The font switch is off: texts keep their template's font.
    lf::Text* element = Element(200);
    element->SetFont("TemplateFont");
    RVLocalization::SetText(element, "x");
    EXPECT_EQ(element->Font(), "TemplateFont");
    // Switched on, a missing built-in font falls back to CJK.
    RVLocalization::changeFont = true;
    RVLocalization::SetFont(element, SystemLanguage::English);
    EXPECT_EQ(element->Font(), "CJK");
    // The file appears only after the first look-up, so the CJK answer found then is given again,
    // even though another language asks this time.
    content->Write("Resources/Font/Quillmark.ttf", "not really a font");
    EXPECT_EQ(RVLocalization::GetPrecedenceFont(SystemLanguage::French),
              "CJK");  // kept from the first look-up
}

// Pairs are listed in the order they were added, not sorted: UI_B stays before UI_A. Line breaks
// stand between the entries, with none after the last.
TEST(RVLocalizationDataTest, TextFormListsThePairsInOrder) {
    RVLocalizationData data;
    data.LanguageType = "EN";
    data.LanguageData.Add("UI_B", "b");
    data.LanguageData.Add("UI_A", "a");
    EXPECT_EQ(data.ToString(), "LanguageType:EN\nKey:[UI_B]|Value:[b]\nKey:[UI_A]|Value:[a]");
}

}  // namespace
