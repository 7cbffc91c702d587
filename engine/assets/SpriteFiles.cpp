/*
 * Builds sprites and atlases from picture files and JSON declarations. A sprite first takes its
 * whole picture through SetPicture, then ApplyDeclaration overrides scale, pivot, border, cut and
 * size, so the order of the two matters. ReadPicture usually takes just the size from the PNG
 * header and leaves decoding for later, while DecodePicture decodes at once for callers that must
 * know whether a picture works. LoadAtlas fills the atlas from the listing first, then lets the
 * files of the atlas folder change those sprites or add new ones.
 */
#include "engine/assets/SpriteFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/json/JsonReader.h"

namespace lf {
namespace {

// Makes the sprite show the whole texture, with its size in pixels. The texture must not be null,
// and it is moved last because its width and height are read first.
void SetPicture(Sprite& sprite, std::shared_ptr<const Texture> texture) {
    sprite.size = {static_cast<float>(texture->width), static_cast<float>(texture->height)};
    sprite.textureRect = {0, 0, sprite.size.x, sprite.size.y};
    sprite.texture = std::move(texture);
}

// A file named by content, relative to the bundle folder; none when it would leave the folder.
std::optional<std::filesystem::path> ContentPath(const std::filesystem::path& folder,
                                                 const std::string& file) {
    std::filesystem::path relative(file);
    if (file.empty() || relative.is_absolute()) return std::nullopt;
    // Whole path parts are compared, so "a/../b.png" is refused although it would stay inside,
    // while "a..b.png" passes.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return folder / relative;
}

// Applies a sprite declaration; `picture` is what a rect cuts from.
void ApplyDeclaration(const JsonReader& r, Sprite& sprite, const std::shared_ptr<const Texture>& picture) {
    // The sprite's present values serve as defaults, so a declaration laid over an already filled
    // sprite changes what it names and keeps the rest.
    sprite.pixelsPerUnit = r.Float("pixelsPerUnit", sprite.pixelsPerUnit);
    // Written as a negation so that NaN is refused too.
    if (!(sprite.pixelsPerUnit > 0)) {
        r.Problem("pixelsPerUnit must be above 0; 100 is used");
        sprite.pixelsPerUnit = 100;
    }
    sprite.pivot = r.Vec2("pivot", sprite.pivot);
    if (r.Has("border")) {
        std::vector<float> border = r.List<float>("border");
        if (border.size() == 4)
            std::copy(border.begin(), border.end(), sprite.border);
        else
            r.Problem("border of sprite '" + sprite.name + "' needs 4 numbers: left, bottom, right, top");
    }
    if (r.Has("rect")) {
        std::vector<float> rect = r.List<float>("rect");
        // The count is tested first, so the indexing after it stays within the list.
        if (rect.size() != 4 || rect[2] <= 0 || rect[3] <= 0) {
            r.Problem("rect of sprite '" + sprite.name + "' needs 4 numbers: x, y, width, height");
        } else if (!picture) {
            r.Problem("sprite '" + sprite.name + "' has a rect but no picture to cut it from");
            // The cut's dimensions still become the sprite's size, so it has one even without a
            // texture.
            sprite.size = {rect[2], rect[3]};
        } else if (rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > static_cast<float>(picture->width) ||
                   rect[1] + rect[3] > static_cast<float>(picture->height)) {
            // The sprite keeps the texture, cut and size it had. In a picture 64 wide, x 40 with
            // width 32 ends at 72 and is refused.
            r.Problem("rect of sprite '" + sprite.name + "' lies outside its picture");
        } else {
            sprite.texture = picture;
            sprite.textureRect = {rect[0], rect[1], rect[2], rect[3]};
            sprite.size = {rect[2], rect[3]};
        }
    }
    // Read after the rect so that a given size wins over the one from the cut. A 32 by 32 cut with
    // size 64 by 64 still shows the same 32 by 32 pixels.
    if (r.Has("size")) {
        Vector2 size = r.Vec2("size", sprite.size);
        if (size.x > 0 && size.y > 0)
            sprite.size = size;
        else
            r.Problem("size of sprite '" + sprite.name + "' must be above 0");
    }
}

std::optional<Json> ReadJson(AssetRequest& request, const std::filesystem::path& path) {
    auto text = request.ReadFile(path);
    if (!text) return std::nullopt;
    // Drops a UTF-8 byte order mark, which is not part of the JSON text.
    if (text->size() >= 3 && text->compare(0, 3, "\xEF\xBB\xBF") == 0) text->erase(0, 3);
    auto parsed =
        JsonReader::Parse(*text, "AssetStore: " + request.Location() + " (" + path.filename().string() + ")");
    if (!parsed) request.MarkReported();
    return parsed;
}

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Decodes a picture file into RGBA rows; false with `error` set when it cannot.
bool DecodeFile(const std::filesystem::path& path, std::vector<uint8_t>& rgba, int& width, int& height,
                std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on little and big endian machines alike.
    // The result is a new surface, so the loaded one can be freed right after.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = SDL_GetError();
        return false;
    }
    // Carries the outcome past the lock, so that the surface is freed on both paths.
    bool done = false;
    if (SDL_LockSurface(converted) == 0) {
        width = converted->w;
        height = converted->h;
        rgba.resize(static_cast<size_t>(width) * height * 4);
        const auto* pixels = static_cast<const uint8_t*>(converted->pixels);
        const size_t row = static_cast<size_t>(width) * 4;
        // Copied row by row because the surface's pitch may include padding. A picture 3 pixels
        // wide has 12 bytes of pixels in a row, but its rows may start further apart than that.
        for (int y = 0; y < height; ++y)
            std::memcpy(rgba.data() + row * y, pixels + static_cast<size_t>(converted->pitch) * y, row);
        SDL_UnlockSurface(converted);
        done = true;
    } else {
        error = SDL_GetError();
    }
    SDL_FreeSurface(converted);
    return done;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The text must be longer than the suffix, so a file named just ".png" does not match and
    // cannot give a sprite an empty name.
    return text.size() > suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::shared_ptr<const Texture> SpriteFiles::DecodePicture(const std::filesystem::path& path,
                                                          std::string& error) {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    // Nothing is deferred here, so a file that cannot be decoded gives null now instead of failing
    // at a later use.
    if (!DecodeFile(path, rgba, width, height, error)) return nullptr;
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

// Checks the header alone, so the pixel data after it may still be broken. `width` and `height`
// are written only on success.
bool SpriteFiles::ReadPngSize(const std::filesystem::path& path, int& width, int& height) {
    // The signature, then the first chunk, which must be IHDR: length 13, type, 13 bytes of data, CRC.
    unsigned char head[33];
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    // PNG numbers are big endian: the bytes 0, 0, 1, 0 give 256. Each high byte is widened to
    // unsigned before its shift, since a large one shifted by 24 would not fit an int.
    auto word = [&head](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) |
               head[at + 3];
    };
    if (std::memcmp(head, kPngSignature, 8) != 0 || word(8) != 13 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    // The CRC covers the chunk's type and data but not its length: 4 + 13 = 17 bytes from offset
    // 12, which ends at 29, where the stored CRC begins.
    if (crc32(crc32(0, nullptr, 0), head + 12, 17) != word(29)) return false;
    const uint32_t w = word(16), h = word(20);
    const int depth = head[24], colour = head[25];
    // The depths each colour type allows: grey 1-16, RGB 8/16, palette 1-8, grey + alpha and RGBA 8/16.
    bool depthFits = false;
    // A colour type not listed leaves depthFits false and so is refused below.
    switch (colour) {
        case 0:
            depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            break;
        case 3:
            depthFits = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 2:
        case 4:
        case 6:
            depthFits = depth == 8 || depth == 16;
            break;
    }
    // PNG limits both sides to 2^31 - 1, which also lets them fit an int. Bytes 26 to 28 are the
    // compression and filter methods, where only 0 is defined, and the interlace method, 0 or 1.
    if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu || !depthFits || head[26] != 0 ||
        head[27] != 0 || head[28] > 1)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Gives null with `error` set only when the picture is decoded here. A deferred texture is
// returned even if its pixels later turn out to be unreadable, so callers that have another
// picture to fall back on use DecodePicture instead.
std::shared_ptr<const Texture> SpriteFiles::ReadPicture(const AssetRequest& request,
                                                        const std::filesystem::path& path,
                                                        std::string& error) {
    int width = 0, height = 0;
    // Anything but a sound PNG header (another format, a broken file) is decoded now, as strict loads are.
    if (request.Strict() || !ReadPngSize(path, width, height)) return DecodePicture(path, error);
    // SDL_image sets its PNG reader up on first use; done here, on the loading thread, so that decodes
    // from drawing threads only read it.
    IMG_Init(IMG_INIT_PNG);
    // The callback holds its own copy of the path because it can run after this call has returned.
    // It reports a failure through `why`, not through `error`.
    return Texture::Deferred(
        width, height,
        [path](std::vector<uint8_t>& rgba, std::string& why) {
            int w = 0, h = 0;
            return DecodeFile(path, rgba, w, h, why);
        },
        "AssetStore: " + request.Location(), path.filename().string());
}

// Either file is enough for a sprite. With both, the picture is set first so that the
// declaration's rect has something to cut from.
std::shared_ptr<Sprite> SpriteFiles::LoadSprite(AssetRequest& request) {
    auto picturePath = request.FindFile({".png"});
    auto declarationPath = request.FindFile({".sprite.json"});
    if (!picturePath && !declarationPath) return nullptr;
    Sprite sprite;
    sprite.name = request.Name();
    if (picturePath) {
        std::string error;
        if (auto picture = ReadPicture(request, *picturePath, error)) {
            SetPicture(sprite, std::move(picture));
        } else {
            request.Fail("cannot decode " + picturePath->filename().string() + ": " + error);
            // With a declaration the load goes on, and the sprite can still get its size and pivot
            // from there.
            if (!declarationPath) return nullptr;
        }
    }
    if (declarationPath) {
        auto json = ReadJson(request, *declarationPath);
        // A broken declaration is tolerated when the picture was read; the sprite then keeps the
        // default settings.
        if (!json && !sprite.texture) return nullptr;
        if (json) {
            JsonReader reader(*json, "AssetStore: " + request.Location(), request.Strict());
            // A handle of its own, so that the picture passed in is not the very field that
            // ApplyDeclaration assigns.
            std::shared_ptr<const Texture> picture = sprite.texture;
            ApplyDeclaration(reader, sprite, picture);
        }
    }
    return std::make_shared<Sprite>(std::move(sprite));
}

std::shared_ptr<SpriteAtlas> SpriteFiles::LoadAtlas(AssetRequest& request) {
    auto listingPath = request.FindFile({".atlas.json"});
    const std::filesystem::path folder = request.Folder() / request.Name();
    std::error_code ec;
    // The error_code form returns false for a missing folder instead of throwing.
    const bool hasFolder = std::filesystem::is_directory(folder, ec);
    if (!listingPath && !hasFolder) return nullptr;

    auto atlas = std::make_shared<SpriteAtlas>(request.Name());
    // Also the scale of folder sprites that the listing does not name.
    float pixelsPerUnit = 100;
    if (listingPath) {
        auto json = ReadJson(request, *listingPath);
        // A listing that cannot be read fails the whole atlas, even when the folder exists.
        if (!json) return nullptr;
        if (!json->is_object()) {
            request.Fail("the atlas listing is not a JSON object");
            return nullptr;
        }
        JsonReader r(*json, "AssetStore: " + request.Location(), request.Strict());
        pixelsPerUnit = r.Float("pixelsPerUnit", 100);
        std::shared_ptr<const Texture> sheet;
        if (r.Has("texture")) {
            std::string file = r.String("texture");
            auto path = ContentPath(request.Folder(), file);
            // Stands when ContentPath refuses the name; otherwise a failed read puts its own
            // reason here.
            std::string error = "not a file in the bundle";
            if (path) sheet = ReadPicture(request, *path, error);
            if (!sheet) r.Problem("cannot use the sheet '" + file + "': " + error);
        }
        // These sprites have a name and a scale but no texture; a picture of the same name in the
        // folder can supply one below.
        for (const std::string& name : r.List<std::string>("names")) {
            if (name.empty()) continue;
            Sprite sprite;
            sprite.name = name;
            sprite.pixelsPerUnit = pixelsPerUnit;
            atlas->Add(std::move(sprite));
        }
        // Handled after the plain names, so an entry with the same name replaces that sprite.
        for (const JsonReader& entry : r.Children("sprites")) {
            std::string name = entry.String("name", "", JsonReader::Need::Required);
            if (name.empty()) continue;
            Sprite sprite;
            sprite.name = name;
            sprite.pixelsPerUnit = pixelsPerUnit;
            // What a rect cuts from: the sheet, unless the entry has a usable picture of its own.
            // An entry with neither a rect nor a picture gets no texture, since the sheet is not
            // assigned by itself.
            std::shared_ptr<const Texture> picture = sheet;
            if (entry.Has("file")) {
                std::string file = entry.String("file");
                auto path = ContentPath(request.Folder(), file);
                std::string error = "not a file in the bundle";
                // Over a sheet, a broken picture of its own leaves the sheet's cut: only a decode tells.
                std::shared_ptr<const Texture> own = !path   ? nullptr
                                                     : sheet ? DecodePicture(*path, error)
                                                             : ReadPicture(request, *path, error);
                if (own) {
                    SetPicture(sprite, own);
                    picture = own;
                } else {
                    entry.Problem("cannot use the picture '" + file + "' of sprite '" + name + "': " + error);
                }
            }
            ApplyDeclaration(entry, sprite, picture);
            atlas->Add(std::move(sprite));
        }
    }
    if (hasFolder) {
        // Pictures and declarations by sprite name, in name order so that loads do not depend on the disk.
        std::map<std::string, std::pair<std::filesystem::path, std::filesystem::path>> files;
        // An error ends the walk instead of throwing, and the files found up to then are still
        // used.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string file = it->path().filename().string();
            // The suffix has 12 characters, so "hero.sprite.json" gives "hero", and so does
            // "hero.png" below. Both paths thus meet in one entry, the picture first and the
            // declaration second.
            if (EndsWith(file, ".sprite.json"))
                files[file.substr(0, file.size() - 12)].second = it->path();
            else if (EndsWith(file, ".png"))
                files[file.substr(0, file.size() - 4)].first = it->path();
        }
        for (const auto& [name, paths] : files) {
            Sprite sprite;
            if (auto declared = atlas->GetSprite(name)) {
                // A copy, because the atlas holds its sprites as const; Add below puts the changed
                // copy in place of the old one.
                sprite = *declared;
            } else {
                sprite.name = name;
                sprite.pixelsPerUnit = pixelsPerUnit;
            }
            // A picture from the folder resets the texture, cut and size but leaves the listed
            // pivot, border and scale alone.
            if (!paths.first.empty()) {
                std::string error;
                // Over a declared cut, a broken picture leaves the cut: only a decode tells.
                auto picture = sprite.texture ? DecodePicture(paths.first, error)
                                              : ReadPicture(request, paths.first, error);
                if (picture)
                    SetPicture(sprite, std::move(picture));
                else
                    request.Fail("cannot decode " + name + ".png of the atlas: " + error);
            }
            if (!paths.second.empty()) {
                if (auto json = ReadJson(request, paths.second)) {
                    JsonReader reader(*json, "AssetStore: " + request.Location() + "/" + name,
                                      request.Strict());
                    // Without a picture in the folder this is the texture from the listing, so a
                    // rect here is measured on that whole texture and not within the earlier cut.
                    std::shared_ptr<const Texture> picture = sprite.texture;
                    ApplyDeclaration(reader, sprite, picture);
                }
            }
            // Reached even when the picture or declaration failed, so the name stays in the atlas
            // with whatever could be read.
            atlas->Add(std::move(sprite));
        }
    }
    return atlas;
}

}  // namespace lf
