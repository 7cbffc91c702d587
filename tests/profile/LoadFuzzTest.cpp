#include <cstdint>
#include <random>
#include <string>

#include "profile/SaveData.h"
#include "tests/profile/ProfileTest.h"

namespace {

using LoadFuzzTest = lf::test::ProfileTest;

// One seeded mutation: cut, flip, insert, delete or duplicate a run of bytes.
std::string Mutate(std::string text, std::mt19937& rng) {
    static const std::string alphabet = "{}[]\":,|_-0123456789TrueFalsx \\\x01\xC3\xFF";
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits && !text.empty(); ++e) {
        const size_t at = rng() % text.size();
        switch (rng() % 5) {
            case 0:
                text.resize(at);
                break;
            case 1:
                text[at] = alphabet[rng() % alphabet.size()];
                break;
            case 2:
                text.insert(at, 1, alphabet[rng() % alphabet.size()]);
                break;
            case 3:
                text.erase(at, 1 + rng() % 8);
                break;
            default:
                text.insert(at, text.substr(at, 1 + rng() % 16));
                break;
        }
    }
    return text;
}

TEST_F(LoadFuzzTest, TruncatedAndGarbledFilesNeverCrashLoad) {
    // A full profile to mutate.
    SaveData::SetSyncToDisk(false);
    ASSERT_EQ(SaveData::Load(), 0);
    SaveData::SeedNewPlayer();
    SaveData::SaveGuideInfo("GG04");
    SaveData::SaveProcessInfo(static_cast<SectionMap>(2), 3);
    SaveData::SaveResourceCount(ResourceType::Gold, 1200, 0, false);
    SaveData::SaveSpRandom({OutletIfo{}, OutletIfo{}});
    SaveData::SaveHeroSuit(HeroClass::Hero2, 3);
    SaveData::Write();
    const std::string good = Read();
    const std::string json = good.substr(0, good.find('|'));

    std::mt19937 rng(20240301);
    int accepted = 0;
    for (int i = 0; i < 300; ++i) {
        Restart();
        SaveData::SetSyncToDisk(false);
        // Half the cases are re-signed, so that they pass the digest and reach the JSON and the readers.
        const bool resign = i % 2 == 1;
        std::string text = resign ? Signed(Mutate(json, rng)) : Mutate(good, rng);
        Put(text);
        const int result = SaveData::Load();
        EXPECT_TRUE(result == -1 || result == 0 || result == 1) << i;
        accepted += result == 1;
        // The store stays usable whatever was read.
        SaveData::GetAllSpSell();
        SaveData::GetHeroLevel(HeroClass::Girl);
        if (i % 10 == 0) {
            SaveData::Write();
            Restart();
            SaveData::SetSyncToDisk(false);
            EXPECT_NE(SaveData::Load(), 0) << i;  // what Write wrote reads back
        }
    }
    EXPECT_GT(accepted, 0);
}

}  // namespace
