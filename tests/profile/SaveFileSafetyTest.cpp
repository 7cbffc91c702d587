// What keeps a player's file safe: texts holding "|", the file's frame, a failing MD5, failed writes,
// the salt setting, and a save file written by the game and committed with the tests.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/crypto/Md5.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using SaveFileSafetyTest = lf::test::ProfileTest;
using DiskStep = ProfileDisk::Step;

// Sets LANTERNFIELD_SAVE_SALT (or unsets it for none) for one scope.
class SaltSetting {
  public:
    explicit SaltSetting(const char* value) {
        if (value)
            ::setenv("LANTERNFIELD_SAVE_SALT", value, 1);
        else
            ::unsetenv("LANTERNFIELD_SAVE_SALT");
    }
    ~SaltSetting() { ::unsetenv("LANTERNFIELD_SAVE_SALT"); }
    SaltSetting(const SaltSetting&) = delete;
    SaltSetting& operator=(const SaltSetting&) = delete;
};

TEST_F(SaveFileSafetyTest, APipeInAKeyOrAValueRoundTrips) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    SaveData::SaveGuideInfo("GG|04}");         // a key
    SaveData::SaveBattlePassVersion("7|8");    // a value
    SaveData::SaveAchievement("A|007", 2, 9);  // an entry key
    SaveData::SaveSpRandom({OutletIfo{}});
    (*SaveData::SpSellDict)["SpSell_0"].cellId = "I|01}|";  // an item id ending in what frames the file
    SaveData::Write();

    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::GetGuideInfo("GG|04}"));
    EXPECT_EQ(SaveData::GetBattlePassVersion(), "7|8");
    int index = 0;
    int value = 0;
    SaveData::GetAchievementData("A|007", index, value);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(SaveData::GetAllSpSell()->Find(0)->cellId, "I|01}|");
    // Written again and read again, the file stays the same.
    SaveData::Write();
    const std::string settled = Read();
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    SaveData::Write();
    EXPECT_EQ(Read(), settled);
}

// The frame: the JSON up to its last closing brace, then the digest and, when present, the version.
TEST_F(SaveFileSafetyTest, TheFileFrameTable) {
    const std::string json = R"({"Hero":{"Level":{"Value":"3"}},"Process":{"Guide":{"GG|1":"0"}}})";
    const std::string digest = SaveData::Digest(json);
    struct Case {
        std::string text;
        int result;
    };
    const Case cases[] = {
        {json + "|" + digest + "|2.8", 1},
        {json + "|" + digest, 1},  // the older two-part form
        {json + "|" + digest + "|2.8|", -1},
        {json + "|" + digest + "|2.8|9", -1},
        {json + digest + "|2.8", -1},
        {json + "|" + digest + "}", -1},
        {json, -1},
        {"|" + digest + "|2.8", -1},
        // Signed, but not JSON.
        {R"({"Hero":})" + std::string("|") + SaveData::Digest(R"({"Hero":})") + "|2.5", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Restart();
        Put(c.text);
        EXPECT_EQ(SaveData::Load(), c.result);
        EXPECT_EQ(SaveData::HeroLevel, c.result == 1 ? 3 : 0);
        // A rejected file stamps nothing and asks for no migration.
        EXPECT_FLOAT_EQ(SaveData::appVersion, c.result == 1 ? 2.8f : -1);
        EXPECT_EQ(SaveData::isNewAppVersion, c.result == 1 && c.text.find("|2.8") == std::string::npos);
    }
}

TEST_F(SaveFileSafetyTest, AFailingMd5RefusesTheWriteAndLeavesTheOldFile) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    const std::string good = Read();
    for (int failingPass : {1, 2}) {
        SCOPED_TRACE(failingPass);
        int pass = 0;
        SaveData::SetMd5([&](std::string_view bytes) -> std::optional<std::string> {
            if (++pass == failingPass) return std::nullopt;
            return lf::Md5::ShortHex(bytes);
        });
        SaveData::SaveResourceCount(ResourceType::Gold, 900, 900, false);
        log.Clear();
        SaveData::Write();
        EXPECT_EQ(Read(), good);
        EXPECT_FALSE(Exists("Data.tmp"));
        EXPECT_EQ(log.Count("MD5计算失败，不写入存档", lf::LogType::Error), 1);
    }

    // Nor is a file rejected because our own MD5 failed: it is left alone and the run stays in memory.
    Restart();
    SaveData::SetMd5([](std::string_view) { return std::optional<std::string>(); });
    EXPECT_EQ(SaveData::Load(), -1);
    EXPECT_TRUE(SaveData::InMemoryOnly());
    EXPECT_FALSE(SaveData::NeedsNewPlayerSeed());
    EXPECT_FALSE(Exists("Data.rejected"));
    EXPECT_EQ(Read(), good);
}

// A write that fails at any step leaves the last good file and no temporary file behind.
TEST_F(SaveFileSafetyTest, AFailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    const std::string good = Read();
    struct Case {
        const char* name;
        DiskStep step;
        std::errc error;
    };
    const Case cases[] = {
        {"create", DiskStep::Create, std::errc::permission_denied},
        {"write", DiskStep::Write, std::errc::no_space_on_device},
        {"sync", DiskStep::Sync, std::errc::io_error},
        {"rename", DiskStep::Rename, std::errc::read_only_file_system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveData::SetFileFault([&](DiskStep step, const std::filesystem::path&) {
            return step == c.step ? std::make_error_code(c.error) : std::error_code();
        });
        SaveData::SaveResourceCount(ResourceType::Gold, 500, 500, false);
        log.Clear();
        SaveData::Write();
        EXPECT_EQ(Read(), good);
        EXPECT_FALSE(Exists("Data.tmp"));
        EXPECT_EQ(log.Count("存档写入失败，保留原有文件", lf::LogType::Error), 1);
    }
    SaveData::SetFileFault(nullptr);
    SaveData::Write();
    EXPECT_NE(Read(), good);
    EXPECT_FALSE(Exists("Data.tmp"));
}

// A save file written by the game with every section filled, committed with the tests: it loads as a
// profile and writes back byte for byte, which holds the salt, both hashing passes and the short hex
// form to what every earlier file was written with.
TEST_F(SaveFileSafetyTest, TheCommittedSaveFileLoadsAndWritesBackByteForByte) {
    const char* source = std::getenv("LANTERNFIELD_SOURCE_DIR");
    const std::filesystem::path fixture =
        std::filesystem::path(source ? source : ".") / "tests/profile/data/EverySection.Data";
    std::ifstream in(fixture, std::ios::binary);
    ASSERT_TRUE(in) << fixture;
    const std::string committed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Put(committed);
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_FALSE(SaveData::isNewAppVersion);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 1200);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero3), 12);
    EXPECT_EQ(SaveData::GetFarmAdCount(), 2);
    SaveData::Write();
    EXPECT_EQ(Read(), committed);
}

TEST_F(SaveFileSafetyTest, TheSaltSettingTable) {
    struct Case {
        const char* value;    // nullptr: unset
        const char* problem;  // nullptr: accepted
    };
    const Case cases[] = {
        {nullptr, nullptr},
        {"", "is set but empty"},
        {"abcd", "has 4 characters; the salt must have 5"},
        {"abcdef", "has 6 characters; the salt must have 5"},
        {"Lf7#q", nullptr},                              // the built-in value, given explicitly
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F!", nullptr},  // five characters, nine bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "unset");
        SaltSetting salt(c.value);
        std::optional<std::string> problem = SaveData::SaltProblem();
        ASSERT_EQ(problem.has_value(), c.problem != nullptr);
        if (!problem) continue;
        EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        EXPECT_NE(problem->find("LANTERNFIELD_SAVE_SALT"), std::string::npos);
        if (*c.value) {
            EXPECT_EQ(problem->find(c.value), std::string::npos) << "the salt is never shown";
        }
    }
    // The built-in value given explicitly signs exactly as the unset setting does.
    const std::string unset = SaveData::Digest("{}");
    SaltSetting builtIn("Lf7#q");
    EXPECT_EQ(SaveData::Digest("{}"), unset);
}

// Under a refused setting nothing is read or written; under a usable one that differs from the file's,
// the file is kept aside and the notice names the setting as a likely cause.
TEST_F(SaveFileSafetyTest, ASaltSettingIsRefusedOrNamedAsTheLikelyCause) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    const std::string good = Read();
    {
        SaltSetting salt("abc");
        Restart();
        EXPECT_EQ(SaveData::Load(), -1);
        EXPECT_TRUE(SaveData::InMemoryOnly());
        EXPECT_FALSE(SaveData::NeedsNewPlayerSeed());
        SaveData::SeedNewPlayer();  // even when asked, nothing reaches the disk
        EXPECT_EQ(Read(), good);
        EXPECT_FALSE(Exists("Data.rejected"));
    }
    {
        SaltSetting salt("zZ9!x");
        Restart();
        log.Clear();
        EXPECT_EQ(SaveData::Load(), -1);
        EXPECT_TRUE(SaveData::NeedsNewPlayerSeed());
        EXPECT_EQ(Read("Data.rejected"), good);
        ASSERT_EQ(SaveData::Notices().size(), 1u);
        EXPECT_NE(SaveData::Notices()[0].find("a different salt"), std::string::npos);
        EXPECT_NE(SaveData::Notices()[0].find("Data.rejected"), std::string::npos);
        EXPECT_TRUE(log.Contains("盐值不同可能是原因"));
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.message.find("zZ9!x"), std::string::npos) << "the salt must never be logged";
    }
}

}  // namespace
