// Checks the shipped text tables and start-screen texts against the code that uses them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/text/Utf8.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/text/RVLocalizationAsset.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset. The tests then have to be started from the source folder, as
// the current directory is used.
fs::path SourceRoot() {
    const char* root = std::getenv("LANTERNFIELD_SOURCE_DIR");
    return root && *root ? fs::path(root) : fs::current_path();
}

// Every text-key literal in the game's code: a string literal "UI_..." of letters, digits and "_".
std::set<std::string> KeysInCode(std::vector<std::string>& where) {
    // Group 1 leaves out the quotes. At least one character must follow "UI_", and a literal that
    // code extends at run time is collected as it stands, as if it were a whole key.
    static const std::regex kKey("\"(UI_[A-Za-z0-9_]+)\"");
    std::set<std::string> keys;
    for (const char* folder : {"foundation", "profile", "battle", "towers", "units", "monetisation",
                               "screens", "features", "app"}) {
        const fs::path dir = SourceRoot() / folder;
        // A listed folder that does not exist is skipped, because iterating over it would throw.
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The match iterators point into this string, so it needs a name and must outlive the
            // loop; a temporary from str() would be gone.
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), kKey), end; it != end; ++it) {
                // True only for a key's first sighting, so `where` gets one line per key, naming
                // the first file it was found in.
                if (keys.insert((*it)[1]).second)
                    where.push_back((*it)[1].str() + " (" +
                                    fs::relative(entry.path(), SourceRoot()).string() + ")");
            }
        }
    }
    return keys;
}

// Loads the shipped assets instead of test content, so a failure here means that the tables and
// the code disagree.
class RVLocalizationTableTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        lf::AssetStore::SetAssetsDir(SourceRoot() / "assets");
    }
    // Gives null if the table cannot be loaded; callers assert on it before use.
    std::shared_ptr<RVLocalizationAsset> Table(const std::string& code) {
        return lf::AssetStore::Load<RVLocalizationAsset>("ABLanguage/Common/" + code, code);
    }
};

// KEY lists the keys, CNS and EN the texts. A set drops repeats, so a smaller set than list means
// a key occurs twice; a text table of another length has a text too many or too few.
TEST_F(RVLocalizationTableTest, TheTablesHaveOneTextPerUniqueKey) {
    auto keys = Table("KEY");
    ASSERT_TRUE(keys);
    std::set<std::string> unique(keys->contentArray.begin(), keys->contentArray.end());
    EXPECT_EQ(unique.size(), keys->contentArray.size()) << "a key is listed twice";
    for (const char* code : {"CNS", "EN"}) {
        auto texts = Table(code);
        ASSERT_TRUE(texts) << code;
        EXPECT_EQ(texts->contentArray.size(), keys->contentArray.size()) << code;
        for (const std::string& text : texts->contentArray)
            EXPECT_TRUE(lf::Utf8::IsValid(text)) << code;
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(RVLocalizationTableTest, EveryKeyTheCodeUsesHasATextInBothTables) {
    std::vector<std::string> where;
    const std::set<std::string> used = KeysInCode(where);
    // With a wrong source folder no keys would be found, and the loops below would pass without
    // checking anything.
    ASSERT_FALSE(used.empty()) << "no key literals found under " << SourceRoot();
    for (auto language : {lf::SystemLanguage::ChineseSimplified, lf::SystemLanguage::English}) {
        RVLocalization::ManualSetLanguage(language);
        for (const std::string& line : where) {
            // Cuts "UI_Key (folder/file.cpp)" at the first space. Keys contain no spaces, so this
            // gives the key back whole, and the full line stays for the failure message.
            const std::string key = line.substr(0, line.find(' '));
            const std::string text = RVLocalization::GetText(key, false);
            // The key must be present and its text usable: neither empty nor starting with the
            // "[N]" mark.
            EXPECT_TRUE(RVLocalization::HaveText(key) && !text.starts_with("[N]") && !text.empty())
                << "missing in " << RVLocalization::GetCurrentLangauage() << ": " << line;
        }
    }
}

// Reads one key in both languages, so swapped or identical tables would fail even though their
// sizes and keys match.
TEST_F(RVLocalizationTableTest, TheChineseTableIsChinese) {
    RVLocalization::ManualSetLanguage(lf::SystemLanguage::ChineseSimplified);
    EXPECT_EQ(RVLocalization::GetText("UI_CommonText_TOWERFLOWER"), "花卉");
    RVLocalization::ManualSetLanguage(lf::SystemLanguage::English);
    EXPECT_EQ(RVLocalization::GetText("UI_CommonText_TOWERFLOWER"), "Flower");
}

TEST_F(RVLocalizationTableTest, TheStartScreenTextsHoldTwoLabelsAndAtLeastTwoTips) {
    for (const char* code : {"CNS", "EN"}) {
        auto text = lf::AssetStore::LoadResource<lf::TextAsset>(code);
        ASSERT_TRUE(text) << code;
        std::vector<std::string> parts;
        std::stringstream in(text->text);
        // getline yields an empty part for "a||b" but none after a final "|", so a doubled
        // separator is caught below and a trailing one is not counted.
        for (std::string part; std::getline(in, part, '|');)
            parts.push_back(part);
        // Two labels and two tips. With a single tip the start menu would have nothing to change
        // to.
        EXPECT_GE(parts.size(), 4u) << code;
        for (const std::string& part : parts)
            EXPECT_FALSE(part.empty()) << code;
        EXPECT_EQ(text->text.find('\n'), std::string::npos) << code << ": a tip would end in a line break";
    }
}

}  // namespace
