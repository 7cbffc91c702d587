/*
 * Checks how pictures, sprite declarations and atlas listings become sprites, and how requests for
 * atlases are answered. The tests write real files into a temporary content folder and load them
 * by bundle and name. An ordinary load reads only a picture's header, which gives the size; the
 * pixels are decoded at the first read, so damage behind the header shows up when the sprite is
 * drawn. Many tests count log lines exactly, so an extra message breaks them as surely as a
 * missing one. The last tests leave pictures aside and follow a request from handler to delivery
 * to binding.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <zlib.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AtlasRequests.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/SoftwareRenderer.h"
#include "tests/engine/AssetsTestFolder.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// Holds the content folder and the helpers that write, damage, draw and read pictures.
class AssetsSpriteTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must follow the base setup, whose engine reset points the store back at the shipped
        // content.
        AssetStore::SetAssetsDir(folder.Dir());
    }

    // Writes a PNG whose pixel (x, y) is (x * 10, y * 10, 7, 255).
    void WritePng(std::string_view path, int width, int height) {
        // This format fixes the byte order in memory as red, green, blue, alpha on every platform,
        // so the bytes can be written one by one.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        // A failed assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(surface);
        auto* pixels = static_cast<uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Rows are found through the pitch because a surface may pad its rows beyond width
                // * 4 bytes.
                uint8_t* p = pixels + y * surface->pitch + x * 4;
                // Stays distinct up to x = 25 (250); from 26 on the value wraps around in its
                // byte, so larger pictures would repeat colours.
                p[0] = static_cast<uint8_t>(x * 10);
                p[1] = static_cast<uint8_t>(y * 10);
                p[2] = 7;
                p[3] = 255;
            }
        // Writing an empty file first yields the full path; the PNG then takes its place.
        std::filesystem::path file = folder.Write(path, "");
        EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    // Breaks a PNG written by WritePng behind its header, as a download cut short or a bad disk does.
    enum class Damage { CutAfterTheHeader, PixelDataGarbled };
    // Changes a picture on disk so that its size can still be read but its pixels cannot. Call it
    // after WritePng and before the load that is to meet the damage.
    void Break(std::string_view path, Damage damage) {
        const std::filesystem::path file = folder.Dir() / "GameRes" / path;
        std::string bytes;
        {
            // The inner scope closes the input before the same file is opened for writing below.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (damage == Damage::CutAfterTheHeader) {
            // The signature has 8 bytes and IHDR 25 (length 4, type 4, data 13, CRC 4), which
            // makes 33. Width and height lie within them, so they survive the cut.
            bytes.resize(33 + 12);  // the signature, IHDR and a bit of the next chunk
        } else {
            // The compressed pixels turned to noise under a right CRC: the chunk reads, the inflate fails.
            const size_t at = bytes.find("IDAT");
            ASSERT_NE(at, std::string::npos);
            // Each byte goes through uint8_t first, since a plain char may be signed and a value
            // above 0x7F would then fill the upper bits with ones.
            const uint32_t length = (uint32_t{static_cast<uint8_t>(bytes[at - 4])} << 24) |
                                    (uint32_t{static_cast<uint8_t>(bytes[at - 3])} << 16) |
                                    (uint32_t{static_cast<uint8_t>(bytes[at - 2])} << 8) |
                                    static_cast<uint8_t>(bytes[at - 1]);
            // A fixed pattern, so each run fails alike. It starts with 0xF5, whose low four bits
            // are not the 8 that marks deflate, so the stream is refused from its first byte.
            for (uint32_t i = 0; i < length; ++i)
                bytes[at + 4 + i] = static_cast<char>(0xF5 ^ (i * 37));
            const auto* chunk = reinterpret_cast<const Bytef*>(bytes.data() + at);
            // A chunk's CRC covers its type and data but not its length, hence the start at the
            // type and the 4 + length bytes. The inner call gives zlib's starting value.
            const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), chunk, 4 + length));
            // Stored highest byte first, with shifts of 24, 16, 8 and 0.
            for (int i = 0; i < 4; ++i)
                bytes[at + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // The bytes a software renderer draws of this sprite on a 48 x 32 screen.
    static std::vector<uint8_t> Drawn(std::shared_ptr<const Sprite> sprite) {
        // Drawing is also what makes a deferred picture decode, so for a damaged one this call can
        // add a line to the log.
        DrawItem item;
        item.sprite = std::move(sprite);
        // The quad covers x 4 to 44 and y 2 to 30, which leaves a border of background around the
        // sprite.
        item.quad = {{{4, 2}, {44, 2}, {44, 30}, {4, 30}}};
        DrawList list;
        list.Add(item);
        SoftwareRenderer renderer(48, 32);
        renderer.Render(list, Color{0, 0, 0, 1});
        return renderer.Pixels();
    }

    // The sprite as it would be without art: same name and size, no picture.
    static std::shared_ptr<const Sprite> WithoutArt(const Sprite& sprite) {
        // Works on a copy, so the sprite passed in keeps its texture.
        auto shape = std::make_shared<Sprite>(sprite);
        shape->texture = nullptr;
        return shape;
    }

    static std::vector<uint8_t> Pixel(const Texture& t, int x, int y) {
        // Texture rows follow each other without padding, unlike those of an SDL surface. The
        // texture must be decodable and (x, y) inside it, as neither is checked here.
        const uint8_t* p = t.Pixels() + (static_cast<size_t>(y) * t.width + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    test::AssetsTestFolder folder;
};

TEST_F(AssetsSpriteTest, APictureGivesATexturedSprite) {
    WritePng("ABAtlas/Icons/Coin.png", 4, 2);
    auto sprite = AssetStore::Load<Sprite>("ABAtlas/Icons", "Coin");
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture);
    EXPECT_EQ(sprite->name, "Coin");
    EXPECT_EQ(sprite->texture->width, 4);
    EXPECT_EQ(sprite->texture->height, 2);
    // Pixel (3, 1) is the last one of the 4 x 2 picture, so a swapped axis or a wrong row length
    // would give another colour than 30, 10.
    EXPECT_EQ(Pixel(*sprite->texture, 3, 1), (std::vector<uint8_t>{30, 10, 7, 255}));
    EXPECT_EQ(sprite->size, Vector2(4, 2));
    // Without a declaration the sprite covers its whole picture.
    EXPECT_EQ(sprite->textureRect, (Rect{0, 0, 4, 2}));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AssetsSpriteTest, ADeclaredSpriteWithoutArtIsAShape) {
    folder.Write("ABAtlas/Icons/battle_18.sprite.json",
                 R"({"size": [64, 32], "pivot": [0, 1], "pixelsPerUnit": 50})");
    auto sprite = AssetStore::Load<Sprite>("ABAtlas/Icons", "battle_18");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->texture);
    EXPECT_EQ(sprite->name, "battle_18");
    EXPECT_EQ(sprite->size, Vector2(64, 32));
    EXPECT_EQ(sprite->pivot, Vector2(0, 1));
    // The world size is the size divided by the pixels per unit: 64 / 50 = 1.28 and 32 / 50 =
    // 0.64.
    EXPECT_EQ(sprite->WorldSize(), Vector2(64.0f / 50, 32.0f / 50));
    // An undeclared name is a miss, so that misspelt names show.
    EXPECT_FALSE(AssetStore::Load<Sprite>("ABAtlas/Icons", "battle_19"));
    EXPECT_EQ(log.Count("no asset ABAtlas/Icons/battle_19", LogType::Warning), 1);
}

TEST_F(AssetsSpriteTest, ADeclarationRefinesAPicture) {
    WritePng("ABAtlas/Icons/Panel.png", 10, 8);
    folder.Write("ABAtlas/Icons/Panel.sprite.json", R"({"border": [1, 2, 3, 4], "rect": [2, 1, 6, 5]})");
    auto sprite = AssetStore::Load<Sprite>("ABAtlas/Icons", "Panel");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->textureRect, (Rect{2, 1, 6, 5}));
    // The size follows the declared rect, 6 x 5, and not the 10 x 8 picture it is cut from.
    EXPECT_EQ(sprite->size, Vector2(6, 5));
    EXPECT_EQ(sprite->border[0], 1);
    EXPECT_EQ(sprite->border[3], 4);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AssetsSpriteTest, AnUndecodablePictureIsLogged) {
    // Here even the header cannot be read, so the failure comes at loading, unlike the damaged
    // pictures further down.
    folder.Write("ABAtlas/Icons/Broken.png", "not a png at all");
    EXPECT_FALSE(AssetStore::Load<Sprite>("ABAtlas/Icons", "Broken"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("ABAtlas/Icons/Broken: cannot decode Broken.png", LogType::Error), 1);
    // With a declaration it stays a shape.
    log.Clear();
    folder.Write("ABAtlas/Icons/Broken.sprite.json", R"({"size": [5, 5]})");
    auto sprite = AssetStore::Load<Sprite>("ABAtlas/Icons", "Broken");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->texture);
    EXPECT_EQ(sprite->size, Vector2(5, 5));
    // The picture is tried and logged again, but the declaration alone is enough to make a sprite.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(AssetsSpriteTest, APicturesSizeComesFromItsHeaderAndItsPixelsFromTheFirstRead) {
    WritePng("ABAtlas/Icons/Coin.png", 4, 2);
    folder.Write("ABAtlas/Icons/Coin.sprite.json", R"({"rect": [1, 0, 3, 2]})");
    auto sprite = AssetStore::Load<Sprite>("ABAtlas/Icons", "Coin");
    ASSERT_TRUE(sprite && sprite->texture);
    // The rect was checked against the header's size; nothing is decoded yet.
    EXPECT_EQ(sprite->textureRect, (Rect{1, 0, 3, 2}));
    EXPECT_EQ(sprite->texture->width, 4);
    EXPECT_EQ(sprite->texture->height, 2);
    EXPECT_FALSE(sprite->texture->Decoded());
    // The first read decodes them; later reads keep them, whatever happens to the file.
    const uint8_t* pixels = sprite->texture->Pixels();
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(sprite->texture->Decoded());
    EXPECT_EQ(Pixel(*sprite->texture, 3, 1), (std::vector<uint8_t>{30, 10, 7, 255}));
    // With the file gone, a second decode could not succeed, so the unchanged pointer and colours
    // prove that the first result is kept.
    std::filesystem::remove(folder.Dir() / "GameRes/ABAtlas/Icons/Coin.png");
    EXPECT_EQ(sprite->texture->Pixels(), pixels);
    EXPECT_EQ(Pixel(*sprite->texture, 3, 1), (std::vector<uint8_t>{30, 10, 7, 255}));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(AssetsSpriteTest, ThreadsReadingAPictureAtOnceDecodeItOnce) {
    std::atomic<int> decodes{0};
    // A 2 x 1 picture takes 2 * 1 * 4 = 8 bytes, which is what the decoder delivers.
    auto texture = Texture::Deferred(
        2, 1,
        [&decodes](std::vector<uint8_t>& rgba, std::string&) {
            ++decodes;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the others arrive meanwhile
            rgba = {1, 2, 3, 4, 5, 6, 7, 8};
            return true;
        },
        "AssetStore: ABAtlas/Icons/Pair", "Pair.png");
    // Sized in full before the threads start: each writes its own slot, and the vector never
    // moves.
    std::vector<const uint8_t*> seen(8);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop changes it while earlier threads may still
    // be running.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = texture->Pixels(); });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(decodes.load(), 1);
    for (const uint8_t* p : seen) {
        ASSERT_EQ(p, seen[0]);
        ASSERT_TRUE(p);
        // The last byte shows that a waiting thread got the finished pixels and not a buffer still
        // being filled.
        EXPECT_EQ(p[7], 8);
    }
}

// One kind of damage per entry; the name becomes part of the test's name, so it must be unique and
// without spaces.
struct BrokenPicture {
    const char* name;
    bool cut;  // cut short after its header, or its pixel data garbled
};

// Runs each of its tests once for every kind of damage. The tests should hold for both, since a
// cut file and a garbled one fail at different stages of reading.
class AssetsBrokenPictureTest : public AssetsSpriteTest, public ::testing::WithParamInterface<BrokenPicture> {
  protected:
    Damage GetDamage() const { return GetParam().cut ? Damage::CutAfterTheHeader : Damage::PixelDataGarbled; }
};

TEST_P(AssetsBrokenPictureTest, IsLoggedOnceWhenFirstReadAndDrawnAsTheShapeItWouldBeWithoutArt) {
    WritePng("ABAtlas/Icons/Broken.png", 10, 8);
    Break("ABAtlas/Icons/Broken.png", GetDamage());
    auto sprite = AssetStore::Load<Sprite>("ABAtlas/Icons", "Broken");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->size, Vector2(10, 8));  // from the header
    EXPECT_EQ(log.Lines().size(), 0u);
    // The reference drawing has no texture to decode, so it leaves the log empty for the check
    // after the next drawing.
    const std::vector<uint8_t> shape = Drawn(WithoutArt(*sprite));
    EXPECT_EQ(Drawn(sprite), shape);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("ABAtlas/Icons/Broken: cannot decode Broken.png", LogType::Error), 1);
    // The failure is remembered: the second drawing gives the same shape without trying, or
    // logging, again.
    EXPECT_EQ(Drawn(sprite), shape);
    EXPECT_FALSE(sprite->texture->Pixels());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_P(AssetsBrokenPictureTest, OfASheetIsLoggedOnceForAllTheSpritesCutFromIt) {
    WritePng("ABAtlas/MapAtlas/Sheet.png", 8, 8);
    Break("ABAtlas/MapAtlas/Sheet.png", GetDamage());
    // On the 8 x 8 sheet "Seat" just fits, with 4 + 4 = 8, while "Outside" would reach 6 + 4 = 10.
    folder.Write("ABAtlas/MapAtlas/MapAtlas.atlas.json", R"({
        "texture": "Sheet.png",
        "sprites": [{"name": "Seat", "rect": [4, 4, 4, 4]}, {"name": "Road", "rect": [0, 0, 4, 8]},
                    {"name": "Outside", "rect": [6, 6, 4, 4]}]})");
    auto atlas = AssetStore::Load<SpriteAtlas>("ABAtlas/MapAtlas", "MapAtlas");
    ASSERT_TRUE(atlas);
    // The rects are checked against the header's size at loading.
    EXPECT_EQ(log.Count("rect of sprite 'Outside' lies outside its picture", LogType::Error), 1);
    log.Clear();
    // Both sprites share the sheet's one texture, so the first drawing logs the failure and the
    // second finds it already known.
    for (const char* name : {"Seat", "Road"}) {
        auto sprite = atlas->GetSprite(name);
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_EQ(Drawn(sprite), Drawn(WithoutArt(*sprite))) << name;
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("ABAtlas/MapAtlas/MapAtlas: cannot decode Sheet.png", LogType::Error), 1);
}

TEST_P(AssetsBrokenPictureTest, OfASpritesOwnOverASheetLeavesTheSheetsCut) {
    WritePng("ABAtlas/MapAtlas/Sheet.png", 8, 8);
    WritePng("ABAtlas/MapAtlas/Road.png", 3, 3);
    Break("ABAtlas/MapAtlas/Road.png", GetDamage());
    folder.Write("ABAtlas/MapAtlas/MapAtlas.atlas.json", R"({
        "texture": "Sheet.png", "sprites": [{"name": "Road", "file": "Road.png", "rect": [0, 0, 4, 8]}]})");
    auto atlas = AssetStore::Load<SpriteAtlas>("ABAtlas/MapAtlas", "MapAtlas");
    ASSERT_TRUE(atlas);
    // Logged before any pixel is read: with the sheet to fall back on, the sprite's own picture
    // has to prove itself during loading.
    EXPECT_EQ(log.Count("cannot use the picture 'Road.png' of sprite 'Road'", LogType::Error), 1);
    auto road = atlas->GetSprite("Road");
    ASSERT_TRUE(road && road->texture);
    // A width of 8 tells the sheet from the sprite's own picture, which is 3 wide.
    EXPECT_EQ(road->texture->width, 8);  // the sheet
    EXPECT_EQ(road->textureRect, (Rect{0, 0, 4, 8}));
    EXPECT_TRUE(road->texture->Pixels());
}

TEST_P(AssetsBrokenPictureTest, IsReportedAtOnceByAStrictLoad) {
    // The content checker loads strictly, so that every broken picture is reported, drawn or not.
    AssetStore::SetStrict(true);
    WritePng("ABAtlas/Icons/Broken.png", 10, 8);
    Break("ABAtlas/Icons/Broken.png", GetDamage());
    // A strict load gives no sprite at all, where an ordinary load of the same file gives one
    // whose error waits for the first read.
    EXPECT_FALSE(AssetStore::Load<Sprite>("ABAtlas/Icons", "Broken"));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Count("ABAtlas/Icons/Broken: cannot decode Broken.png", LogType::Error), 1);
}

// Names the runs after the damage instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Damages, AssetsBrokenPictureTest,
                         ::testing::Values(BrokenPicture{"CutAfterTheHeader", true},
                                           BrokenPicture{"PixelDataGarbled", false}),
                         [](const ::testing::TestParamInfo<BrokenPicture>& info) { return info.param.name; });

TEST_F(AssetsSpriteTest, AtlasFromAListingWithASheet) {
    WritePng("ABAtlas/MapAtlas/Sheet.png", 8, 8);
    WritePng("ABAtlas/MapAtlas/Road.png", 3, 3);
    // Each entry takes a different route: "Seat" is cut from the sheet, "Road" brings its own
    // file, "Big" has only a size, "Outside" has a rect that does not fit, and "Shape" is just a
    // name.
    folder.Write("ABAtlas/MapAtlas/MapAtlas.atlas.json", R"({
        "texture": "Sheet.png", "pixelsPerUnit": 64, "names": ["Shape"],
        "sprites": [{"name": "Seat", "rect": [4, 4, 4, 4], "pivot": [0.5, 0]},
                    {"name": "Road", "file": "Road.png"},
                    {"name": "Big", "size": [200, 100]},
                    {"name": "Outside", "rect": [6, 6, 4, 4]}]})");
    auto atlas = AssetStore::Load<SpriteAtlas>("ABAtlas/MapAtlas", "MapAtlas");
    ASSERT_TRUE(atlas);
    // Plain names come before the detailed sprites, each group in its listed order. "Outside"
    // keeps its place although its rect is refused.
    EXPECT_EQ(atlas->SpriteNames(), (std::vector<std::string>{"Shape", "Seat", "Road", "Big", "Outside"}));
    auto seat = atlas->GetSprite("Seat");
    ASSERT_TRUE(seat && seat->texture);
    EXPECT_EQ(seat->texture->width, 8);  // the sheet, shared
    EXPECT_EQ(seat->textureRect, (Rect{4, 4, 4, 4}));
    EXPECT_EQ(seat->size, Vector2(4, 4));
    EXPECT_EQ(seat->pixelsPerUnit, 64);
    EXPECT_EQ(atlas->GetSprite("Road")->texture->width, 3);
    // A bare name does not fall back to the whole sheet.
    EXPECT_FALSE(atlas->GetSprite("Shape")->texture);
    EXPECT_EQ(atlas->GetSprite("Big")->size, Vector2(200, 100));
    // A refused rect costs the sprite its picture but not its existence.
    EXPECT_FALSE(atlas->GetSprite("Outside")->texture);
    EXPECT_EQ(log.Count("rect of sprite 'Outside' lies outside its picture", LogType::Error), 1);
    EXPECT_FALSE(atlas->GetSprite("Missing"));
}

TEST_F(AssetsSpriteTest, AtlasFromAFolderAddsToItsListing) {
    WritePng("ABAtlas/GeneralAtlas/GeneralAtlas/Gold.png", 2, 2);
    WritePng("ABAtlas/GeneralAtlas/GeneralAtlas/Alpha.png", 1, 1);
    folder.Write("ABAtlas/GeneralAtlas/GeneralAtlas/Gem.sprite.json", R"({"size": [9, 9]})");
    folder.Write("ABAtlas/GeneralAtlas/GeneralAtlas.atlas.json",
                 R"({"sprites": [{"name": "Gold", "pivot": [0, 0]}]})");
    auto atlas = AssetStore::Load<SpriteAtlas>("ABAtlas/GeneralAtlas", "GeneralAtlas");
    ASSERT_TRUE(atlas);
    // "Gold" appears in both the listing and the folder but counts once; "Alpha" and "Gem" come
    // from the folder alone.
    EXPECT_EQ(atlas->SpriteCount(), 3);
    auto gold = atlas->GetSprite("Gold");
    ASSERT_TRUE(gold->texture);             // the folder gives the listed sprite its picture
    EXPECT_EQ(gold->pivot, Vector2(0, 0));  // and keeps what the listing declared
    EXPECT_TRUE(atlas->GetSprite("Alpha")->texture);
    EXPECT_EQ(atlas->GetSprite("Gem")->size, Vector2(9, 9));
    EXPECT_FALSE(AssetStore::Load<SpriteAtlas>("ABAtlas/GeneralAtlas", "Nothing"));
    // An atlas is not a sprite.
    EXPECT_FALSE(AssetStore::Load<Sprite>("ABAtlas/GeneralAtlas", "GeneralAtlas"));
    // An asset found under the name but of another type gets this message instead of the one for a
    // missing asset.
    EXPECT_EQ(log.Count("ABAtlas/GeneralAtlas/GeneralAtlas is not a Sprite", LogType::Warning), 1);
}

TEST_F(AssetsSpriteTest, AtlasRequestsAreAnsweredByTheSubscribedHandlerAndBound) {
    folder.Write("ABAtlas/MapAtlas/MapAtlas.atlas.json", R"({"names": ["Seat"]})");
    // With nobody to answer, a request gives none at once.
    EXPECT_FALSE(AtlasRequests::Require("MapAtlas"));
    EXPECT_EQ(log.Count("nothing answers the request for atlas MapAtlas", LogType::Warning), 1);

    std::vector<std::string> asked;
    // The handler loads and delivers within the call, so a request has its answer by the time it
    // returns. It holds `asked` by reference and is unsubscribed before the test ends.
    int id = AtlasRequests::Subscribe([&asked](const std::string& tag, AtlasRequests::Deliver deliver) {
        asked.push_back(tag);
        deliver(AssetStore::Load<SpriteAtlas>("ABAtlas/" + tag, tag));
    });
    EXPECT_TRUE(AtlasRequests::GetSprite("MapAtlas", "Seat"));
    EXPECT_TRUE(AtlasRequests::GetSprite("MapAtlas", "Seat"));  // bound: not asked again
    // The atlas is bound but has no such sprite, and this does not cause a new request.
    EXPECT_FALSE(AtlasRequests::GetSprite("MapAtlas", "Road"));
    EXPECT_EQ(asked, (std::vector<std::string>{"MapAtlas"}));

    // A tag without an atlas is answered with none and binds nothing; it is asked again next time.
    log.Clear();
    EXPECT_FALSE(AtlasRequests::Require("Theme03"));
    EXPECT_FALSE(AtlasRequests::Require("Theme03"));
    // One request for MapAtlas and two for Theme03.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(log.Count("atlas Theme03 was asked for and none was delivered"), 2);

    AtlasRequests::Unsubscribe(id);
    // Without unbinding, the bound atlas would still answer and hide that the handler is gone.
    AtlasRequests::Unbind("MapAtlas");
    EXPECT_FALSE(AtlasRequests::Require("MapAtlas"));
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(AssetsSpriteTest, AtlasRequestsMayBeAnsweredLaterAndOnlyOnce) {
    AtlasRequests::Deliver pending;
    // Keeps the deliverer instead of calling it, which leaves the request open. There is one slot,
    // so a later request overwrites the earlier deliverer.
    AtlasRequests::Subscribe(
        [&pending](const std::string&, AtlasRequests::Deliver deliver) { pending = deliver; });
    std::shared_ptr<const SpriteAtlas> got;
    int answers = 0;
    AtlasRequests::Request("Chapter02", [&](std::shared_ptr<const SpriteAtlas> atlas) {
        got = atlas;
        ++answers;
    });
    EXPECT_EQ(answers, 0);
    // Require does not wait: with the answer still open it returns none.
    EXPECT_FALSE(AtlasRequests::Require("Chapter02"));  // a second request, also pending
    auto atlas = std::make_shared<SpriteAtlas>("Chapter02");
    pending(atlas);  // answers the second request (the first's deliverer was replaced)
    EXPECT_EQ(AtlasRequests::Bound("Chapter02"), atlas);
    // The same deliverer is used a second time; this is reported with a warning.
    pending(atlas);
    EXPECT_EQ(log.Count("atlas Chapter02 was delivered again", LogType::Warning), 1);

    // Reset clears the handlers and the bindings.
    Engine::Reset();
    EXPECT_FALSE(AtlasRequests::Bound("Chapter02"));
    log.Clear();
    // No handler is left after the reset, so the request ends with the message for an unanswered
    // one.
    EXPECT_FALSE(AtlasRequests::Require("Chapter02"));
    EXPECT_EQ(log.Count("nothing answers"), 1);
}

TEST_F(AssetsSpriteTest, EachRequestIsAnsweredOnceWithSeveralHandlers) {
    auto first = std::make_shared<SpriteAtlas>("first");
    auto second = std::make_shared<SpriteAtlas>("second");
    // Handlers are asked in the order they subscribed, so this one wins.
    AtlasRequests::Subscribe([&](const std::string&, AtlasRequests::Deliver deliver) { deliver(first); });
    AtlasRequests::Subscribe([&](const std::string&, AtlasRequests::Deliver deliver) { deliver(second); });
    int answers = 0;
    // The callback runs once, with the first atlas. The second delivery reaches neither it nor the
    // binding, and shows only as one line in the log.
    AtlasRequests::Request("X", [&](std::shared_ptr<const SpriteAtlas> atlas) {
        ++answers;
        EXPECT_EQ(atlas, first);
    });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(AtlasRequests::Bound("X"), first);
    EXPECT_EQ(log.Count("delivered again"), 1);
}

}  // namespace
}  // namespace lf
