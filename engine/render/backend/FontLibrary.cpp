/*
 * Finds a CJK font once, then turns lines of UTF-8 text into coverage bitmaps through SDL_ttf. All
 * state sits in one process-wide Library, and Prepare fills in its path and face on the first call
 * to FontPath or Available. Render goes through Available, then the cache, and only on a miss
 * opens a font of that size and rasterises. Nothing here locks, so calls must not overlap between
 * threads.
 */
#include "engine/render/backend/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace lf {
namespace {

struct Library {
    bool searched = false;
    bool ttfReady = false;
    bool warned = false;
    std::string path;
    int faceIndex = 0;
    // Keyed by pixel size; a null entry records a size that failed to open.
    std::map<int, TTF_Font*> fonts;
    // Least recently used first.
    std::list<std::string> order;
    // Each entry holds its bitmap and its own place in the order list, so a hit can be moved
    // without searching the list. The two must gain and lose keys together.
    std::unordered_map<std::string,
                       std::pair<std::shared_ptr<const TextBitmap>, std::list<std::string>::iterator>>
        cache;

    // Fonts stay open for the whole run and close at its end.
    ~Library() {
        // Fonts must be closed before TTF_Quit shuts down the library they depend on.
        for (auto& [size, font] : fonts)
            if (font) TTF_CloseFont(font);
        if (ttfReady) TTF_Quit();
    }
};

constexpr size_t kCacheSize = 512;

Library& L() {
    static Library lib;
    return lib;
}

// A .ttc holds several faces; prefer the simplified-Chinese one.
int PickFace(const std::string& path) {
    for (int index = 0; index < 10; ++index) {
        // The size is arbitrary here, as only the family name is read. The first index that fails
        // to open ends the search, and a file with no matching face uses face 0.
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 16, index);
        if (!f) break;
        const char* family = TTF_FontFaceFamilyName(f);
        // The name belongs to the open font, so it is tested before the font is closed.
        bool sc = family && std::string(family).find(" SC") != std::string::npos;
        TTF_CloseFont(f);
        if (sc) return index;
    }
    return 0;
}

void Prepare() {
    Library& lib = L();
    if (lib.searched) return;
    // Set before the work, so a failed search or start is not tried again.
    lib.searched = true;
    lib.path = FontLibrary::FindCjkFont();
    if (lib.path.empty()) return;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Debug::LogError(std::string("Text drawing is off: SDL_ttf could not start: ") + TTF_GetError());
        // An empty path is what makes Available answer false.
        lib.path.clear();
        return;
    }
    lib.ttfReady = true;
    lib.faceIndex = PickFace(lib.path);
}

TTF_Font* FontAt(int size) {
    Library& lib = L();
    auto it = lib.fonts.find(size);
    if (it != lib.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(lib.path.c_str(), size, lib.faceIndex);
    if (!f) Debug::LogError("Font " + lib.path + " could not be opened: " + TTF_GetError());
    // A failure is stored too, so each size is tried and logged once.
    lib.fonts[size] = f;
    return f;
}

}  // namespace

std::string FontLibrary::FindCjkFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A variable that names no regular file is passed over and the search goes on. The error_code
    // overloads report trouble as false instead of throwing.
    if (const char* env = std::getenv("LANTERNFIELD_FONT"); env && *env && fs::is_regular_file(env, ec))
        return env;
    const char* known[] = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };
    for (const char* p : known)
        if (fs::is_regular_file(p, ec)) return p;
    // Anything else that looks like one of the two families.
    std::vector<std::string> found;
    if (fs::is_directory("/usr/share/fonts", ec)) {
        // An error while walking ends the loop, keeping what was found so far.
        for (auto it = fs::recursive_directory_iterator("/usr/share/fonts", ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            std::string name = it->path().filename().string();
            if ((name.find("NotoSansCJK") != std::string::npos &&
                 name.find("Regular") != std::string::npos) ||
                name.rfind("wqy-", 0) == 0)
                found.push_back(it->path().string());
        }
    }
    // Directory order is unspecified; sorting makes the choice the same from run to run.
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

const std::string& FontLibrary::FontPath() {
    Prepare();
    return L().path;
}

bool FontLibrary::Available() {
    Prepare();
    Library& lib = L();
    if (lib.path.empty() && !lib.warned) {
        lib.warned = true;
        Debug::LogError(
            "No CJK-capable font found (looked for Noto Sans CJK and WenQuanYi under /usr/share/fonts): "
            "texts "
            "are drawn as boxes. Install the Debian package fonts-noto-cjk, or set LANTERNFIELD_FONT to a "
            ".ttf/.ttc file.");
    }
    return !lib.path.empty();
}

std::shared_ptr<const TextBitmap> FontLibrary::Render(const std::string& utf8, int pixelSize) {
    if (utf8.empty() || !Available()) return nullptr;
    // Clamped before the key is made, so sizes 256 and 300 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 256);
    Library& lib = L();
    // The separator keeps size and text apart: without it, size 12 with "3a" and size 123 with "a"
    // would both give "123a".
    std::string key = std::to_string(pixelSize) + '\x1f' + utf8;
    if (auto it = lib.cache.find(key); it != lib.cache.end()) {
        // Moves the entry to the recently used end; splice keeps the stored iterator valid.
        lib.order.splice(lib.order.end(), lib.order, it->second.second);
        return it->second.first;
    }
    // If rasterising fails, this stays at width 0 and is cached like any other, so callers must
    // check the width as well as for null.
    auto bitmap = std::make_shared<TextBitmap>();
    if (TTF_Font* font = FontAt(pixelSize)) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            // In this format alpha is the top byte of each 32-bit word. The text is drawn white,
            // so alpha alone carries the coverage.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            if (argb) {
                bitmap->width = argb->w;
                bitmap->height = argb->h;
                bitmap->alpha.resize(static_cast<size_t>(argb->w) * argb->h);
                SDL_LockSurface(argb);
                for (int y = 0; y < argb->h; ++y) {
                    // Rows are stepped by pitch, which may be more than width * 4.
                    const auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch);
                    for (int x = 0; x < argb->w; ++x)
                        bitmap->alpha[static_cast<size_t>(y) * argb->w + x] =
                            static_cast<uint8_t>(row[x] >> 24);
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
                bitmap->inked.assign(bitmap->height, {0, 0});
                for (int y = 0; y < bitmap->height; ++y) {
                    const uint8_t* row = &bitmap->alpha[static_cast<size_t>(y) * bitmap->width];
                    // A row of 0, 0, 9, 4, 0 gives {2, 4}; an empty row of five gives {5, 5}.
                    int first = 0, last = bitmap->width;
                    while (first < last && !row[first])
                        ++first;
                    while (last > first && !row[last - 1])
                        --last;
                    bitmap->inked[y] = {first, last};
                }
            }
        }
    }
    // Makes room before inserting, so the cache never exceeds kCacheSize. Callers still holding an
    // evicted bitmap keep it alive through their shared_ptr.
    if (lib.cache.size() >= kCacheSize) {
        // The map entry goes first, because its key is read from the list node removed next.
        lib.cache.erase(lib.order.front());
        lib.order.pop_front();
    }
    lib.order.push_back(key);
    lib.cache[key] = {bitmap, std::prev(lib.order.end())};
    return bitmap;
}

}  // namespace lf
