/*
 * Drives SaveData against real files in the fixture's own folder: a test puts or writes a file,
 * restarts, loads it and compares results and bytes. Load answers 1 for a profile read in full, 0
 * for no profile yet, and -1 when the file is rejected or an entry in it is flagged. After Load,
 * NeedsNewPlayerSeed tells whether start-up should call SeedNewPlayer, which also writes the file.
 * Write must follow a Load, and puts out the JSON, its salted digest and the running version,
 * joined by bars. FillEverySection supplies the full store for the tests on resets, byte identity
 * and tampering.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/crypto/Md5.h"
#include "profile/ProfileText.h"
#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using lf::DateTime;
using ProfileFileTest = lf::test::ProfileTest;

// A store with something in every section, tables in non-sorted orders and a reused slot. Every table
// that a reader recreates (empty when the file has no entry for it) exists here, so the first write is
// already the fixed point of load and write.
void FillEverySection() {
    // Seeding comes first because its rows take the first places in the tables: TTW305 stands
    // ahead of the talents added below.
    SaveData::SeedNewPlayer();
    SaveData::SaveTalentWallLevel("TTW101", 3, false);
    SaveData::SaveTalentWallLevel("TTW202", 2, false);
    // The removal must come between the two saves. It frees the place between TTW305 and TTW202,
    // so the table is later written as TTW305, TTW009, TTW202, an order that neither sorting nor
    // appending would give.
    SaveData::talentWallDict->Remove("TTW101");
    SaveData::SaveTalentWallLevel("TTW009", 5, false);  // takes the freed slot
    // A table has to exist before it is used through the arrow, and emplace() creates it empty.
    // The same holds for the other tables emplaced below.
    SaveData::talentPieceDict.emplace();
    SaveData::talentPieceDict->Set("TTW202", 7);
    SaveData::talentUpLevelProgressDict.emplace();
    SaveData::talentUpLevelProgressDict->Set("TTW202", 10);
    SaveData::SaveTowerUnlock("T302");
    SaveData::TowerOccupied.emplace();
    SaveData::TowerOccupied->Add("T302", true);
    SaveData::TowerShowHS.emplace();
    SaveData::TowerShowHS->Add("T201", true);
    SaveData::EnemyMeetHS.emplace();
    SaveData::EnemyMeetHS->Add("E1003", true);
    SaveData::SaveHeroLevel(HeroClass::Hero3, 12, false);
    SaveData::SaveHeroStar(HeroClass::Hero3, 2);
    SaveData::SaveHeroPiece(HeroClass::Girl, 4);
    SaveData::SaveHeroSuit(HeroClass::Girl, 2);
    SaveData::SaveHeroWearSuit(HeroClass::Girl, 2);
    SaveData::SaveHeroSkillLevel(HeroClass::Hero3, "HS3001", 2);
    SaveData::SaveSkillLevel("HS1003", 2);
    SaveData::levelUpRewardGetDict.emplace();
    SaveData::levelUpRewardGetDict->Set(HeroClass::Girl, {5, 5, 10});
    SaveData::SaveResourceCount(ResourceType::Diamond, 35, 0, false);
    SaveData::SaveResourceCount(ResourceType::Gold, 1200, 0, false);
    // A negative count, so that the round trip covers a minus sign as well.
    SaveData::SaveADRelatedCount(AdRelatedContent::MainADCount, -1);
    // Stage 2 is set before stage 1 so that the written order, 2 then 1, shows that the keys are
    // not sorted.
    SaveData::StageDict.emplace();
    (*SaveData::StageDict)[1].Set(2, StageStatus(1, false, false));
    (*SaveData::StageDict)[1].Set(1, StageStatus(3, true, false));
    SaveData::SaveGuideInfo("GG04");
    SaveData::SaveTime(SaveTimeEnum::SignIn, DateTime::FromParts(2024, 3, 1, 9, 5, 0));
    // The last second of a leap day, which a slip in the calendar or a lost time part would
    // change.
    SaveData::SaveShopADTime(DateTime::FromParts(2024, 2, 29, 23, 59, 59));
    // The higher section is saved before Section01, again to keep the keys out of sorted order.
    SaveData::SaveProcessInfo(static_cast<SectionMap>(3), 2);
    SaveData::SaveProcessInfo(SectionMap::Section01, 1);
    SaveData::totalStar = 4;
    SaveData::maxStage = 2;
    SaveData::maxStageStatus = 1;
    SaveData::SaveSuperPassGet(3);
    SaveData::SaveBattlePassVersion("7");
    SaveData::SaveNodeUnlock(UnlockNode::DoubleGold);
    SaveData::AchievementDict.emplace();
    (*SaveData::AchievementDict)["A007"].Set("Index", 1);
    (*SaveData::AchievementDict)["A007"].Set("Value", 9);
    SaveData::SaveClimbStage(3);
    SaveData::SaveClimbMap(17);
    SaveData::RefreshDaily(7);
    SaveData::SaveSpRandom({OutletIfo{}, OutletIfo{}});
    (*SaveData::SpSellDict)["SpSell_0"].cellId = "I01";
    SaveData::SaveSpBuy(1);
    SaveData::propUseTime = 3;
    // The first list comes back as SuperGet. The second is left empty so that a list without items
    // goes through the file too.
    SaveData::dictBPGetMsg[BattlePassType::bp02] = BPGetInfomation{{0, 1, 2}, {}, 3, true, 40};
    SaveData::DailyTaskDict.emplace();
    SaveData::DailyTaskDict->Set("D01", TaskSave{"D01", DailyTaskState::Done, 5});
    // The farm store: a task exchanged for another keeps its place.
    SaveData::SaveGuideTask();
    SaveData::SaveQuestInfo("12", DateTime::FromParts(2024, 3, 1, 10, 0, 0),
                            std::vector<std::string>{"T302"});
    // No tower list is given, so the entry is written with an empty Tower, and the largest date
    // comes out as 12/31/9999 23:59:59.
    SaveData::SaveQuestInfo("13", DateTime::MaxValue());
    SaveData::SaveFarmAdCount(2);
    // The last argument names the task to give way. Task 20 takes the place of 12 and is written
    // before 13, under the keys 20_3 and 13_2: the place is inherited, but the number after the
    // underscore is not.
    SaveData::SaveQuestInfo("20", DateTime::FromParts(2024, 3, 1, 11, 0, 0), std::vector<std::string>{"T201"},
                            std::string("12"));
}

// Every engine reset renews the whole static state: after a run that filled every section, set the
// frame's fields and installed every hook, the state equals a fresh one, field for field; twice over.
TEST_F(ProfileFileTest, EngineResetsRenewTheWholeStateFieldForField) {
    // The second round starts from the file that the first one left, so the reset is checked after
    // a start without a profile and after a real load.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // Round 0 finds no file and gets 0. Round 1 gets 1, since a reset renews memory and leaves
        // the file on disk.
        ASSERT_EQ(SaveData::Load(), run == 0 ? 0 : 1);
        FillEverySection();
        SaveData::useLanguage = lf::SystemLanguage::English;
        SaveData::NoFightingSystem = true;
        SaveData::loadError = true;
        SaveData::isNewAppVersion = true;
        SaveData::SetSyncToDisk(false);
        // A replacer takes over the whole last step: it must move the file itself and return true,
        // or the next round would find no written profile.
        SaveData::SetFileReplacer([](const std::filesystem::path& from, const std::filesystem::path& to) {
            std::filesystem::rename(from, to);
            return true;
        });
        SaveData::Write();
        // The state must differ from a fresh one before the reset, or the equality after it would
        // prove nothing. The hooks are compared separately so that they cannot hide behind other
        // changed fields.
        EXPECT_FALSE(SaveData::State() == SaveDataState{});
        EXPECT_FALSE(SaveData::State().hooks == SaveDataHooks{});

        lf::Engine::Reset();
        EXPECT_TRUE(SaveData::State() == SaveDataState{});
        EXPECT_FALSE(SaveData::isInited);
        EXPECT_FALSE(SaveData::HeroLevelDict);
        // The folder is set again after the reset so that the next round's Load looks where this
        // round wrote.
        lf::Application::SetPersistentDataPath(dir.Str());
    }
}

TEST_F(ProfileFileTest, Md5TextForms) {
    // The usual MD5 of "abc" starts 90 01 50. The byte 01 is written as "1", so the text starts
    // 90150 and has 31 digits instead of 32.
    EXPECT_EQ(SaveData::MD5Operction("abc"), "90150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(SaveData::MD5Operction(""), lf::Md5::ShortHex(""));
    // The two arguments are joined with nothing between them, so "ab" and "c" hash as "abc".
    EXPECT_EQ(SaveData::MD5BC("ab", "c"), "90150983CD24FB0D6963F7D28E17F72");
    // No byte is zero-padded: each piece is one or two upper-case digits.
    const std::string h = SaveData::MD5Operction("Lanternfield");
    // An MD5 has 16 bytes, so one or two digits for each give 16 to 32 characters.
    EXPECT_GE(h.size(), 16u);
    EXPECT_LE(h.size(), 32u);
    EXPECT_EQ(h.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // The digest hashes the salted JSON once, then hashes that text again.
    EXPECT_EQ(SaveData::Digest("{}"), SaveData::MD5Operction(SaveData::MD5BC("{}", SaveData::SaveSalt())));
    EXPECT_EQ(SaveData::SaveSalt().size(), 5u);
}

// Load creates the missing file but does not seed it: it returns 0 and leaves the seeding to the
// caller.
TEST_F(ProfileFileTest, MissingFileIsCreatedEmptyAndMeansNoProfile) {
    EXPECT_EQ(SaveData::Load(), 0);
    EXPECT_EQ(Read(), "{}");
    EXPECT_TRUE(SaveData::isInited);
    EXPECT_TRUE(SaveData::NeedsNewPlayerSeed());
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 0);
    // Despite its name, this holds the folder with a closing slash, not the path of the file.
    EXPECT_EQ(SaveData::dataFilePath, dir.Str() + "/");
    EXPECT_TRUE(log.Contains(dir.Str() + "/"));
}

// Load leaves an existing empty file as it is; it does not turn it into the braces that a missing
// file gets.
TEST_F(ProfileFileTest, EmptyAndBracesMeanNoProfileAndAreNotRewritten) {
    for (const std::string text : {"", "{}"}) {
        Restart();
        Put(text);
        EXPECT_EQ(SaveData::Load(), 0) << text;
        EXPECT_EQ(Read(), text);
    }
}

// Plain fields are written with their defaults, while sections whose tables were not created are
// left out. BattlePass is the exception here: it is written even when empty.
TEST_F(ProfileFileTest, FreshStoreWritesItsFixedRows) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::Write();
    // The order of the rows matters as much as their values, because the digest is taken over this
    // exact text.
    const std::string json =
        R"({"Hero":{"Level":{"Value":"0"}},)"
        R"("Process":{"GameCollection":{"HeroShow":"-1"},)"
        R"("Setting":{"UseSound":"True","UseBGM":"True","UseVirbrate":"True","ChallengeOn":"False","SuperSpeed":"False"},)"
        R"("OtherMsg":{"CurrHero":"None","Fighting":"0","NoFightingSystem":"False","CurrSelectChapter":"-1",)"
        R"("CurrSelectStage":"-1","FirstChapterStatus":"1","SignIn":"0","CommicEnd":"False","Feelbacked":"False",)"
        R"("FeelbackStage":"False","HaveBuyNewBoyGift":"False"}},)"
        R"("BattlePass":{}})";
    // Nothing valid was loaded, so the version stamp is still -1.
    EXPECT_EQ(Read(), json + "|" + SaveData::Digest(json) + "|-1");
}

TEST_F(ProfileFileTest, WriteLoadWriteIsByteIdentical) {
    ASSERT_EQ(SaveData::Load(), 0);
    FillEverySection();
    SaveData::Write();
    const std::string first = Read();
    // Every section, in write order, and the farm store after the sixteen.
    std::optional<ProfileJson::Sections> written = ProfileJson::Parse(first.substr(0, first.find('|')));
    // Cutting at the first bar yields the whole JSON because no text set by FillEverySection holds
    // a bar. A value with one would cut the JSON short and fail the parse.
    ASSERT_TRUE(written);
    std::vector<std::string> order = SaveData::SectionOrder();
    order.push_back("Quest");
    EXPECT_EQ(written->Keys(), order);
    EXPECT_NE(
        first.find(R"(,"Quest":{"GuideTask":{"IsDone":"True"},)"
                   R"("20_3":{"Begin":"03/01/2024 11:00:00","Tower":"T201"},)"
                   R"("13_2":{"Begin":"12/31/9999 23:59:59","Tower":""},"FarmAdCount":{"TempCount":"2"}}})"),
        std::string::npos);
    // Tables keep their own order, the reused slot included.
    EXPECT_NE(first.find(R"("Talent":{"TTW305":"1","TTW009":"5","TTW202":"2"})"), std::string::npos);
    EXPECT_NE(first.find(R"("Stage":{"1":{"2":"1_False_False","1":"3_True_False"}})"), std::string::npos);

    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_FALSE(SaveData::isNewAppVersion);
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW009"), 5);
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Hero3), 12);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 1200);
    EXPECT_EQ(SaveData::GetSaveTime(SaveTimeEnum::SignIn), DateTime::FromParts(2024, 3, 1, 9, 5, 0));
    EXPECT_EQ(SaveData::dictBPGetMsg.Find(BattlePassType::bp02)->SuperGet, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(SaveData::GetFarmAdCount(), 2);
    // Three tasks were saved, but 12 was exchanged for 20, so two remain and 20 stands first.
    ASSERT_EQ(SaveData::GetQuestInfo().size(), 2u);
    EXPECT_EQ(SaveData::GetQuestInfo()[0].Id, "20");
    SaveData::Write();
    EXPECT_EQ(Read(), first);
}

TEST_F(ProfileFileTest, SeededProfileSettlesAfterOneLoad) {
    ASSERT_EQ(SaveData::Load(), 0);
    // Seeding writes the file itself, so it can be read back without a call to Write.
    SaveData::SeedNewPlayer();
    const std::string seeded = Read();
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    SaveData::Write();
    const std::string once = Read();
    // The hero reader recreates the shared skill table, which is then written as an empty entry.
    EXPECT_EQ(seeded.find("\"SkillLevel\":{}"), std::string::npos);
    EXPECT_NE(once.find("\"SkillLevel\":{}"), std::string::npos);
    // The first load added the empty table, so the text is stable from the second write on, not
    // from the first. This second cycle checks that nothing more is added.
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    SaveData::Write();
    EXPECT_EQ(Read(), once);
}

TEST_F(ProfileFileTest, OneChangedCharacterRejectsTheFileAndKeepsIt) {
    ASSERT_EQ(SaveData::Load(), 0);
    FillEverySection();
    SaveData::Write();
    std::string text = Read();
    // The position is that of the opening quote, so the next character is the 1 of 1200. The edit
    // keeps the length and the JSON valid, which leaves the digest as the one thing that can give
    // it away. The assertion also matters because npos + 1 wraps to 0 and would change the first
    // character instead.
    const size_t at = text.find("\"1200\"");
    ASSERT_NE(at, std::string::npos);
    text[at + 1] = '9';  // 9200 gold
    Put(text);

    Restart();
    log.Clear();
    EXPECT_EQ(SaveData::Load(), -1);
    EXPECT_EQ(log.Count("MD5错误", lf::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Data.rejected"));
    EXPECT_EQ(Read("Data.rejected"), text);
    // Nothing of the file is used.
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 0);
    EXPECT_FALSE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    // The version part was intact, yet it is not taken over either, and no migration is asked for.
    EXPECT_FLOAT_EQ(SaveData::appVersion, -1);
    EXPECT_FALSE(SaveData::isNewAppVersion);

    // Start-up then seeds a new player, and the kept file survives the write.
    ASSERT_TRUE(SaveData::NeedsNewPlayerSeed());
    // Seeding writes a new Data file, which must not touch the copy kept beside it.
    SaveData::SeedNewPlayer();
    EXPECT_EQ(Read("Data.rejected"), text);
    Restart();
    EXPECT_EQ(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
}

// The digest is compared as text, not as a number: lower case or a leading zero stands for the
// same hash and is still refused, and so is a file with no digest.
TEST_F(ProfileFileTest, DigestCaseAndPaddingMatter) {
    const std::string json = R"({"Hero":{"Level":{"Value":"3"}}})";
    std::string digest = SaveData::Digest(json);
    std::string lower = digest;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A digest made of digits alone would have no lower-case form, and the first case would then
    // be a valid file.
    ASSERT_NE(lower, digest);
    for (const std::string& bad : {json + "|" + lower + "|2.8", json + "|0" + digest + "|2.8", json}) {
        Restart();
        Put(bad);
        EXPECT_EQ(SaveData::Load(), -1) << bad;
        EXPECT_EQ(SaveData::HeroLevel, 0);
    }
}

TEST_F(ProfileFileTest, SaltComesFromTheEnvironmentWhenSet) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    const std::string builtIn = Read();

    ::setenv("LANTERNFIELD_SAVE_SALT", "zZ9!x", 1);
    // The new salt shows before any restart, so it is read from the environment when asked for.
    // Use EXPECT, not ASSERT, up to the unsetenv below: an early return would leave this salt set
    // for later tests in the same process.
    EXPECT_EQ(SaveData::SaveSalt(), "zZ9!x");
    Restart();
    log.Clear();
    EXPECT_EQ(SaveData::Load(), -1);  // written under another salt
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.message.find("zZ9!x"), std::string::npos) << "the salt must never be logged";
    // This replaces the file with one signed under the new salt, which is why it loads next and
    // fails again once the setting is gone.
    SaveData::SeedNewPlayer();
    Restart();
    EXPECT_EQ(SaveData::Load(), 1);
    ::unsetenv("LANTERNFIELD_SAVE_SALT");

    Restart();
    EXPECT_EQ(SaveData::Load(), -1);
}

// The third field is a decimal number compared as a 32-bit float with the running version; whatever the
// file said, the next write stamps the running version in its shortest decimal form.
TEST_F(ProfileFileTest, VersionTable) {
    struct Case {
        const char* saved;  // nullptr: no version part (the older two-part file)
        const char* running;
        bool migrate;
        // It is -1 when no migration is asked for and 0 when the file has no readable version. A
        // file that says -1 also gives -1, so the migrate flag has to tell the two apart.
        float savedNumber;
        const char* stamped;
    } cases[] = {
        {"2.8", "2.8", false, -1, "2.8"},
        {"3.1", "2.8", false, -1, "2.8"},
        {"2.5", "2.8", true, 2.5f, "2.8"},
        {nullptr, "2.8", true, 0, "2.8"},
        {"-1", "2.8", true, -1, "2.8"},
        {"1.9", "2.8", true, 1.9f, "2.8"},
        {"2.79", "2.8", true, 2.79f, "2.8"},
        {"2.8", "2.9", true, 2.8f, "2.9"},
        // Decimal numbers, not components: 3.10 is 3.1, older than 3.9.
        {"3.10", "3.9", true, 3.1f, "3.9"},
        {"3", "3.0", false, -1, "3"},
        // Not a number: taken as a file without a version.
        {"x", "2.8", true, 0, "2.8"},
        {"2.8.1", "2.8", true, 0, "2.8"},
    };
    const std::string json = R"({"Hero":{"Level":{"Value":"2"}}})";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.saved ? c.saved : "none") + " under " + c.running);
        Restart();
        // The running version is set after the restart and before Load, which compares it with the
        // file's.
        lf::Application::SetVersion(c.running);
        Put(Signed(json, c.saved ? c.saved : ""));
        // Each row loads, even with a newer or unreadable version: the digest covers the JSON
        // alone, so the version part cannot get a file rejected here.
        EXPECT_EQ(SaveData::Load(), 1);
        EXPECT_EQ(SaveData::isNewAppVersion, c.migrate);
        EXPECT_FLOAT_EQ(SaveData::saveVersionOld, c.savedNumber);
        EXPECT_EQ(SaveData::HeroLevel, 2);
        SaveData::Write();
        const std::string text = Read();
        // The text after the last bar is the stamp. A file saved as 3.1 and run under 2.8 is
        // stamped 2.8, and a running 3.0 becomes 3.
        EXPECT_EQ(text.substr(text.rfind('|') + 1), c.stamped);
    }
}

TEST_F(ProfileFileTest, InterruptedSaveKeepsTheLastGoodFile) {
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    const std::string good = Read();

    // The process dies after the temporary file is flushed and before it is renamed.
    SaveData::SetFileReplacer(
        [](const std::filesystem::path&, const std::filesystem::path&) { return false; });
    SaveData::SaveResourceCount(ResourceType::Gold, 500, 500, false);
    log.Clear();
    SaveData::Write();
    EXPECT_EQ(Read(), good);
    EXPECT_EQ(log.Errors(), 1);

    // A crash leaves the half-written temporary file behind; the profile still loads and saves.
    Put("{\"Hero\":{\"Le", "Data.tmp");
    SaveData::SetFileReplacer(nullptr);
    Restart();
    EXPECT_EQ(SaveData::Load(), 1);
    // The 500 gold lived in memory alone, as its write did not complete, so the older file's 0
    // comes back.
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 0);
    SaveData::SaveResourceCount(ResourceType::Gold, 500, 500, false);
    SaveData::Write();
    // The leftover does not block the save: the new write reuses the name and the rename then
    // takes it away.
    EXPECT_FALSE(Exists("Data.tmp"));
    Restart();
    EXPECT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Gold), 500);
}

TEST_F(ProfileFileTest, WriteGoesThroughATemporaryFileInTheSameFolder) {
    ASSERT_EQ(SaveData::Load(), 0);
    std::vector<std::pair<std::filesystem::path, std::string>> seen;
    // The replacer runs when the temporary file is finished and not yet moved, the one moment at
    // which a test can look at it.
    SaveData::SetFileReplacer([&](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::ifstream in(from, std::ios::binary);
        seen.emplace_back(from, std::string((std::istreambuf_iterator<char>(in)), {}));
        std::filesystem::rename(from, to);
        EXPECT_EQ(to, File());
        return true;
    });
    SaveData::Write();
    ASSERT_EQ(seen.size(), 1u);
    // The folder must be the same because a rename replaces a file in one step only within one
    // file system.
    EXPECT_EQ(seen[0].first.parent_path(), dir.Path());
    EXPECT_EQ(seen[0].second, Read());  // complete before the rename
}

// Without a Load the store does not know what the file holds, so writing its defaults would
// destroy it. Here even unreadable content must survive.
TEST_F(ProfileFileTest, WriteBeforeAnyLoadIsRefused) {
    Put("keep me");
    SaveData::challengeOn = true;
    SaveData::Write();
    EXPECT_EQ(Read(), "keep me");
    EXPECT_EQ(log.Count("不写入", lf::LogType::Warning), 1);
    // The counter goes up for the refused call too, so it counts calls to Write and not files
    // written.
    EXPECT_EQ(SaveData::WriteCount(), 1);
}

// The digest is right, but 12.5 is not a whole number. That one entry is dropped and reported,
// while the diamonds, the hero level and the version are used.
TEST_F(ProfileFileTest, FlaggedEntryLoadsTheRestAndKeepsTheFile) {
    const std::string json =
        R"({"Resource":{"Gold":{"Value":"12.5"},"Diamond":{"Value":"35"}},"Hero":{"Level":{"Value":"4"}}})";
    const std::string text = Signed(json);
    Put(text);
    EXPECT_EQ(SaveData::Load(), -1);
    EXPECT_EQ(log.Count("无效资源数量 Gold:12.5"), 1);
    EXPECT_EQ(SaveData::GetResourceCount(ResourceType::Diamond), 35);
    EXPECT_EQ(SaveData::HeroLevel, 4);
    EXPECT_FLOAT_EQ(SaveData::appVersion, 2.8f);
    // Here -1 does not mean an empty store. Start-up has to go by this answer, since seeding on
    // the result alone would overwrite the progress that did load.
    EXPECT_FALSE(SaveData::NeedsNewPlayerSeed());
    EXPECT_EQ(Read("Data.rejected"), text);
}

// Unknown sections cause no error, and reading goes on past them to Hero. They are not carried
// over, though: the next write drops them from the file.
TEST_F(ProfileFileTest, UnknownSectionsAreIgnored) {
    Put(Signed(R"({"Nope":{"a":{"b":"c"}},"Hero":{"Level":{"Value":"1"}},"Later":{"x":{"y":"z"}}})"));
    EXPECT_EQ(SaveData::Load(), 1);
    EXPECT_EQ(SaveData::HeroLevel, 1);
    SaveData::Write();
    EXPECT_EQ(Read().find("Nope"), std::string::npos);
    EXPECT_EQ(Read().find("Later"), std::string::npos);
}

TEST_F(ProfileFileTest, SeedingMakesTheFirstStartProfile) {
    lf::Application::SetVersion("3.0");
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    // The restart makes the checks below look at what the file gave back, not at what seeding left
    // in memory.
    Restart();
    ASSERT_EQ(SaveData::Load(), 1);
    EXPECT_TRUE(SaveData::CheckHeroUnlock(HeroClass::Girl));
    EXPECT_EQ(SaveData::GetHeroLevel(HeroClass::Girl), 1);
    EXPECT_EQ(SaveData::GetHeroStar(HeroClass::Girl), 1);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Girl, "HS1001"), 1);
    EXPECT_EQ(SaveData::GetHeroSkillLevel(HeroClass::Girl, "HS1002"), 1);
    EXPECT_EQ(SaveData::GetHeroLevel(), 1);
    EXPECT_TRUE(SaveData::GetTowerUnlock("T201"));
    EXPECT_EQ(SaveData::GetTalentWallLevel("TTW305"), 1);
    for (PropType p : {PropType::PropOne, PropType::PropTwo, PropType::PropThree}) {
        // A count of 0 alone would not show that the entry exists, so the key is checked as well.
        EXPECT_EQ(SaveData::GetPropCount(p), 0);
        EXPECT_TRUE(SaveData::PropDict->ContainsKey(p));
    }
    // Each of the heroes numbered 1 to 5 starts with suit 0 and no other, including those not yet
    // unlocked.
    for (int h = 1; h <= 5; ++h)
        EXPECT_EQ(*SaveData::HeroUnlockSuitDict->Find(static_cast<HeroClass>(h)), std::vector<int>{0});
    EXPECT_EQ(SaveData::GetPlayerFighting(), 0);
    EXPECT_EQ(SaveData::currHero, HeroClass::Girl);
    EXPECT_EQ(SaveData::firstChapterStatus, 1);
    EXPECT_TRUE(SaveData::IsNewBoy());
    const DateTime firstLogin = SaveData::GetFirstLoginTime();
    SaveData::SaveFistLoginTime();  // a second stamp is refused
    // Two stamps taken this close together might be equal, so the logged error is the surer sign
    // that the second was refused.
    EXPECT_EQ(log.Count("初次登陆时间已设置", lf::LogType::Error), 1);
    EXPECT_EQ(SaveData::GetFirstLoginTime(), firstLogin);
    EXPECT_FLOAT_EQ(SaveData::appVersion, 3.0f);
    const std::string text = Read();
    EXPECT_EQ(text.substr(text.rfind('|') + 1), "3");
}

}  // namespace
