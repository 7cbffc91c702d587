// The built-in resources and the loaders of audio clips and skeleton data.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonDataLoader.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// A mono 8-bit WAV file of `samples` samples at 8000 Hz.
std::string Wav(uint32_t samples) {
    // Little-endian bytes, as the WAV format wants them, whatever the machine's own order: 8000 is
    // 0x1F40 and becomes 40 1F 00 00.
    auto u32 = [](uint32_t v) {
        return std::string{char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    };
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xff), char(v >> 8)}; };
    // Unsigned 8-bit samples have their zero level at 0x80, so this is silence.
    std::string data(samples, char(0x80));
    // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of the format chunk and
    // 8 of the data chunk's header make 36, plus the samples. One channel of one byte makes the
    // byte rate equal to the sample rate, so 4000 samples last 0.5 s.
    return "RIFF" + u32(36 + samples) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(8000) +
           u16(1) + u16(8) + "data" + u32(samples) + data;
}

class AssetsLoadersTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // After the engine reset, which points the store back at the shipped content.
        folder.emplace();
        AudioClipLoader::Register();
        SkeletonDataLoader::Register();
    }
    // Writes <assets dir>/<path> (outside GameRes/).
    void WriteOutside(const std::string& path, const std::string& bytes) {
        std::filesystem::path file = folder->Dir() / path;
        // An output stream does not create missing folders, and without them the write would
        // silently leave no file.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void TearDown() override {
        // The content folder goes first, in the reverse order of the setup.
        folder.reset();
        EngineTest::TearDown();
    }
    // Optional so that its construction can wait for SetUp; a plain member would be built before
    // the engine reset.
    std::optional<test::AssetsTestFolder> folder;
};

// The same name "CNS" exists in both places with different text, so a lookup in the wrong one
// shows up in the contents.
TEST_F(AssetsLoadersTest, BuiltInResourcesAreApartFromBundles) {
    WriteOutside("Resources/CNS.txt", "built in");
    WriteOutside("Resources/CommicAtlas/ResourceAtlas.atlas.json", R"({"names": ["Title_EN"]})");
    folder->Write("CNS.txt", "bundle root");
    auto text = AssetStore::LoadResource<TextAsset>("CNS");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "built in");
    auto root = AssetStore::Load<TextAsset>("", "CNS");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text, "bundle root");
    EXPECT_EQ(AssetStore::LoadResource<TextAsset>("CNS"), text);  // shared while held
    auto atlas = AssetStore::LoadResource<SpriteAtlas>("CommicAtlas/ResourceAtlas");
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->Contains("Title_EN"));
    // The atlas file lies under Resources/, so the bundle lookup with the same folder and name
    // must miss.
    EXPECT_FALSE(AssetStore::Load<SpriteAtlas>("CommicAtlas", "ResourceAtlas"));
    EXPECT_FALSE(AssetStore::LoadResource<TextAsset>("EN"));
    EXPECT_EQ(log.Count("no asset Resources:EN"), 1);
    // The path leads to the bundle file written above, which exists; the built-in lookup must
    // still not climb out of its own folder.
    EXPECT_FALSE(AssetStore::LoadResource<TextAsset>("../GameRes/CNS"));
}

TEST_F(AssetsLoadersTest, ClipsFromFilesOrFromTheBundlesListing) {
    folder->Write("ABPrefab/Audio/Common/Common_Coin.wav", Wav(4000));
    folder->Write("ABPrefab/Audio/Common/Broken.wav", "RIFF????WAVEjunk");
    // The listing stands in for clips without usable sound. "Broken" has a file that does not
    // decode and takes its listed 0.75 s, while a length of zero or one that is not a number falls
    // back to the nominal length.
    folder->Write("ABPrefab/Audio/Common/sounds.json",
                  R"({"Common_Dia": 0.25, "Broken": 0.75, "Zero": 0, "Odd": "long"})");
    struct Case {
        const char* name;
        bool found;
        float length;
        bool samples;
    } cases[] = {
        {"Common_Coin", true, 0.5f, true},
        {"Common_Dia", true, 0.25f, false},
        {"Broken", true, 0.75f, false},
        {"Zero", true, AudioClip::kNominalLength, false},
        {"Odd", true, AudioClip::kNominalLength, false},
        {"Nothing", false, 0, false},
    };
    for (const Case& c : cases) {
        auto clip = AssetStore::Load<AudioClip>("ABPrefab/Audio/Common", c.name);
        ASSERT_EQ(clip != nullptr, c.found) << c.name;
        if (!clip) continue;
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_NEAR(clip->Length(), c.length, 1e-4) << c.name;
        EXPECT_EQ(clip->HasSamples(), c.samples) << c.name;
    }
    // A clip known only from the listing is not a miss, so just the one unknown name is logged.
    EXPECT_EQ(log.Count("no asset ABPrefab/Audio/Common/Nothing"), 1);
    EXPECT_EQ(log.Count("length of Odd is not a number"), 1);
    // Another bundle's listing does not count.
    EXPECT_FALSE(AssetStore::Load<AudioClip>("ABPrefab/Audio/BGM", "Common_Dia"));
}

TEST_F(AssetsLoadersTest, AMalformedListingIsLoggedAndNamesNothing) {
    folder->Write("ABPrefab/Audio/Common/sounds.json", "{not json");
    EXPECT_FALSE(AssetStore::Load<AudioClip>("ABPrefab/Audio/Common", "Common_Dia"));
    EXPECT_GE(log.Count("malformed JSON"), 1);
    // This is valid JSON of the wrong shape, which gets its own message instead of the one for
    // malformed JSON.
    folder->Write("ABPrefab/Audio/BGM/sounds.json", "[1, 2]");
    EXPECT_FALSE(AssetStore::Load<AudioClip>("ABPrefab/Audio/BGM", "BGM_Main"));
    EXPECT_EQ(log.Count("not an object of names and lengths"), 1);
}

TEST_F(AssetsLoadersTest, SkeletonDataFromJson) {
    folder->Write("ABBones/chapterIcon/mainworld_SkeletonData.json",
                  R"({"animations": {"idle": {"duration": 2}}, "skins": ["default", "gold"]})");
    folder->Write("ABBones/chapterIcon/bad_SkeletonData.json", "{oops");
    // The asset's name keeps its "_SkeletonData" ending; only ".json" is left off.
    auto data = AssetStore::Load<SkeletonData>("ABBones/chapterIcon", "mainworld_SkeletonData");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "mainworld_SkeletonData");
    ASSERT_TRUE(data->FindAnimation("idle"));
    EXPECT_TRUE(data->HasSkin("gold"));
    EXPECT_FALSE(AssetStore::Load<SkeletonData>("ABBones/chapterIcon", "bad_SkeletonData"));
    EXPECT_EQ(log.Count("bad_SkeletonData: malformed JSON", LogType::Error), 1);
}

}  // namespace
}  // namespace lf
