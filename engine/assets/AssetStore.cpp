/*
 * Finds, loads and shares assets by type and location, and builds template objects on first
 * request. Requests pass through Normalise, so different spellings of a path meet in one table
 * entry. LoadErased first looks among the assets still in use, then runs the type's loader and
 * remembers the result weakly, or strongly too when caching is asked for. A sweep in late update
 * drops cached assets that nobody else holds. All tables sit in one state object, which an engine
 * reset empties except for the loaders. EnsureSetUp installs that reset handler, the sweep and the
 * built-in loaders on first use.
 */
#include "engine/assets/AssetStore.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <system_error>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteFiles.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace lf {

std::string detail::DemangledTypeName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // The demangler allocates its result with malloc, so it must go back through free, after the
    // copy above; free accepts null when demangling failed.
    std::free(raw);
    // Without namespaces, as content names its types: "lanternfield::GlobalConfig" -> "GlobalConfig".
    if (name.find('<') == std::string::npos) {
        size_t colons = name.rfind("::");
        if (colons != std::string::npos) name = name.substr(colons + 2);
    }
    return name;
}

namespace {

// The type is part of the key, so one file can be loaded both as text and as a parsed type without
// either result being handed out for the other.
struct Key {
    std::type_index type;
    std::string location;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : location < o.location; }
};

struct LoaderEntry {
    std::string typeName;
    std::function<std::shared_ptr<void>(AssetRequest&)> load;
};

// The built object is kept for later requests and built again once the reference gives null. The
// building flag is set only while the builder runs, to catch a template that asks for itself.
struct TemplateEntry {
    AssetStore::TemplateBuilder builder;
    Ref<GameObject> built;
    bool building = false;
};

struct Place {
    std::string bundle;
    std::string name;
    std::string location;
};

std::filesystem::path DefaultAssetsDir() {
    // An empty variable counts as unset. The fallback is relative, so it depends on the working
    // directory.
    const char* source = std::getenv("LANTERNFIELD_SOURCE_DIR");
    if (source && *source) return std::filesystem::path(source) / "assets";
    return "assets";
}

// Each cached asset also has an entry in live, since LoadErased fills live first and pruning
// removes only expired entries. The cache alone keeps assets alive; live just lets a second
// request share what is already held.
struct State {
    std::filesystem::path assetsDir = DefaultAssetsDir();
    std::map<std::type_index, LoaderEntry> loaders;  // kept across resets
    std::map<Key, std::weak_ptr<void>> live;         // every loaded asset while anyone holds it
    std::map<Key, std::shared_ptr<void>> cache;      // assets loaded with the cache flag
    std::map<std::string, TemplateEntry, std::less<>> templates;
    double interval = AssetStore::kDefaultAutoReleaseInterval;
    double nextSweep = AssetStore::kDefaultAutoReleaseInterval;
    bool strict = false;
    size_t livePruneAt = 64;
};

State& S() {
    // Created on first call, so code that registers loaders during static initialisation finds it
    // ready.
    static State state;
    return state;
}

void StripByteOrderMark(std::string& text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

// Expired weak entries would otherwise pile up. The next limit is twice what remains, at least 64:
// with 100 survivors it is 200, with 10 it is 64. The cost of a full pass is thus spread over many
// loads.
void PruneLive() {
    std::erase_if(S().live, [](const auto& entry) { return entry.second.expired(); });
    S().livePruneAt = std::max<size_t>(64, S().live.size() * 2);
}

void Sweep() {
    State& s = S();
    // A zero or negative interval turns automatic release off.
    if (s.interval <= 0) return;
    const double now = Time::UnscaledTimeAsDouble();
    // The small tolerance keeps rounding from putting a due sweep off by a frame.
    if (now + 1e-9 < s.nextSweep) return;
    AssetStore::ReleaseUnused();
    // Counted from now rather than from the missed time, so one long frame leads to one sweep and
    // not a series of them.
    s.nextSweep = now + s.interval;
}

void EnsureSetUp() {
    static bool done = false;
    if (done) return;
    // Set before the registrations below, because RegisterErased calls this function again and
    // would otherwise repeat the set-up.
    done = true;
    // Loaders are left in place because this set-up runs once per process and would not register
    // them again.
    Engine::AddResetHandler([] {
        State& s = S();
        s.assetsDir = DefaultAssetsDir();
        s.live.clear();
        s.cache.clear();
        s.templates.clear();
        s.interval = AssetStore::kDefaultAutoReleaseInterval;
        s.nextSweep = s.interval;
        s.strict = false;
        s.livePruneAt = 64;
    });
    Engine::AddHook(FramePhase::LateUpdate, Sweep);
    AssetStore::RegisterLoader<TextAsset>([](AssetRequest& request) -> std::shared_ptr<TextAsset> {
        auto path = request.FindFile({".txt", ".json", ".csv", ".bytes"});
        if (!path) return nullptr;
        auto text = request.ReadFile(*path);
        if (!text) return nullptr;
        StripByteOrderMark(*text);
        return std::make_shared<TextAsset>(TextAsset{request.Name(), std::move(*text)});
    });
    AssetStore::RegisterLoader<Sprite>(&SpriteFiles::LoadSprite);
    AssetStore::RegisterLoader<SpriteAtlas>(&SpriteFiles::LoadAtlas);
}

// "Assets/GameRes/ABConfig/General" + "GlobalConfig" -> bundle "ABConfig/General", name "GlobalConfig".
std::optional<Place> Normalise(std::string_view bundle, std::string_view name) {
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == '/')
        name.remove_suffix(1);
    // Without this check a name made of slashes alone would vanish and the bundle's last folder
    // would be taken for the name.
    if (name.empty()) return std::nullopt;
    // Bundle and name are joined before splitting, so ("A/B", "C") and ("A", "B/C") both give
    // bundle "A/B", name "C".
    std::string full = std::string(bundle) + "/" + std::string(name);
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= full.size()) {
        size_t slash = full.find('/', start);
        if (slash == std::string::npos) slash = full.size();
        std::string part = full.substr(start, slash - start);
        // Refusing these parts keeps the path below the root folder and the location free of
        // second spellings. Empty parts, from doubled or leading slashes, are simply dropped.
        if (part == "." || part == ".." || part.find('\\') != std::string::npos ||
            part.find('\0') != std::string::npos)
            return std::nullopt;
        if (!part.empty()) parts.push_back(std::move(part));
        start = slash + 1;
    }
    if (parts.size() >= 2 && parts[0] == "Assets" && parts[1] == "GameRes")
        parts.erase(parts.begin(), parts.begin() + 2);
    // Reached when the whole input was just the "Assets/GameRes" prefix, which names no asset.
    if (parts.empty()) return std::nullopt;
    Place place;
    place.name = parts.back();
    parts.pop_back();
    for (const std::string& part : parts)
        place.bundle += (place.bundle.empty() ? "" : "/") + part;
    place.location = place.bundle.empty() ? place.name : place.bundle + "/" + place.name;
    return place;
}

void ReportBadLocation(std::string_view bundle, std::string_view name) {
    Debug::LogError("AssetStore: not a location: bundle \"" + std::string(bundle) + "\", name \"" +
                    std::string(name) + "\"");
}

// Tells "there, but of another type" from "missing" in log lines. Any extension counts: for "hero"
// both "hero.png" and "hero.atlas.json" match, while "hero2.png" does not because of the dot in
// the prefix.
bool OnDisk(const std::filesystem::path& root, const Place& place) {
    std::error_code ec;
    std::filesystem::path folder = root / place.bundle;
    if (!std::filesystem::is_directory(folder, ec)) return false;
    const std::string prefix = place.name + ".";
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string file = it->path().filename().string();
        if (file == place.name || file.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

void AssetStore::SetAssetsDir(std::filesystem::path dir) {
    // Loaded assets are not dropped: keys hold no directory, so an asset still held is returned as
    // it was loaded from the earlier folder.
    EnsureSetUp();
    S().assetsDir = std::move(dir);
}

const std::filesystem::path& AssetStore::AssetsDir() {
    EnsureSetUp();
    return S().assetsDir;
}

std::filesystem::path AssetStore::RootDir() {
    return AssetsDir() / "GameRes";
}

std::filesystem::path AssetStore::ResourcesDir() {
    return AssetsDir() / "Resources";
}

std::filesystem::path AssetStore::BundleDir(std::string_view bundle) {
    // Normalise needs a name, so a dummy one is passed and only the bundle is used. A bundle it
    // refuses gives the root folder.
    auto place = Normalise(bundle, "x");
    return place ? RootDir() / place->bundle : RootDir();
}

bool AssetStore::Exists(std::string_view bundle, std::string_view name) {
    EnsureSetUp();
    auto place = Normalise(bundle, name);
    if (!place) return false;
    return S().templates.contains(place->location) || OnDisk(RootDir(), *place);
}

// Returns null after every failure, with a log line from here or from the loader. Failures are not
// remembered, so the next request tries the disk again.
std::shared_ptr<void> AssetStore::LoadErased(std::type_index type, const std::string& typeName,
                                             std::string_view bundle, std::string_view name, bool cache,
                                             const Erased& fallback, bool builtIn) {
    EnsureSetUp();
    State& s = S();
    auto place = Normalise(bundle, name);
    if (!place) {
        ReportBadLocation(bundle, name);
        return nullptr;
    }
    // Built-in resources live beside GameRes/ and are told apart from bundle assets in every table.
    const std::filesystem::path root = builtIn ? ResourcesDir() : RootDir();
    // Only the location changes; bundle and name stay as they are, because the request below
    // builds its file paths from them.
    if (builtIn) place->location = "Resources:" + place->location;
    Key key{type, place->location};
    if (auto it = s.live.find(key); it != s.live.end()) {
        if (std::shared_ptr<void> asset = it->second.lock()) {
            // An asset first loaded without the cache flag becomes cached here. A later request
            // without the flag does not undo that.
            if (cache) s.cache[key] = asset;
            return asset;
        }
    }
    // The loader is copied, so it stays valid even if the table entry is replaced or removed while
    // it runs.
    Erased load;
    if (auto it = s.loaders.find(type); it != s.loaders.end())
        load = it->second.load;
    else
        load = fallback;
    if (!load) {
        Debug::LogError("AssetStore: no loader for " + typeName + " (asked for " + place->location + ")");
        return nullptr;
    }
    AssetRequest request(place->bundle, place->name, root / place->bundle, s.strict);
    std::shared_ptr<void> asset;
    // A loader's exception ends here as a logged failure. Fail marks the request reported, so the
    // null result below adds no second line.
    try {
        asset = load(request);
    } catch (const std::exception& e) {
        request.Fail(std::string("the ") + typeName + " loader failed: " + e.what());
    } catch (...) {
        request.Fail("the " + typeName + " loader failed");
    }
    if (!asset) {
        if (!request.Reported()) {
            if (s.templates.contains(place->location) || OnDisk(root, *place))
                Debug::LogWarning("AssetStore: " + place->location + " is not a " + typeName);
            else
                Debug::LogWarning("AssetStore: no asset " + place->location + " (asked for a " + typeName +
                                  ")");
        }
        return nullptr;
    }
    // Also overwrites an expired entry left by an earlier load of the same key.
    s.live[key] = asset;
    if (cache) s.cache[key] = asset;
    if (s.live.size() >= s.livePruneAt) PruneLive();
    return asset;
}

void AssetStore::RegisterErased(std::type_index type, std::string typeName, Erased loader) {
    EnsureSetUp();
    S().loaders[type] = LoaderEntry{std::move(typeName), std::move(loader)};
}

void AssetStore::UnregisterErased(std::type_index type) {
    EnsureSetUp();
    S().loaders.erase(type);
}

bool AssetStore::HasErased(std::type_index type) {
    EnsureSetUp();
    return S().loaders.contains(type);
}

std::string AssetStore::RegisteredTypeName(const std::type_info& type) {
    if (auto it = S().loaders.find(type); it != S().loaders.end()) return it->second.typeName;
    return detail::DemangledTypeName(type);
}

bool AssetStore::IsCachedErased(std::type_index type, std::string_view bundle, std::string_view name) {
    EnsureSetUp();
    auto place = Normalise(bundle, name);
    return place && S().cache.contains(Key{type, place->location});
}

void AssetStore::SetAutoReleaseInterval(double seconds) {
    EnsureSetUp();
    S().interval = seconds;
    // The wait restarts from now: setting 30 at second 100 puts the next sweep at 130, whatever
    // was due before.
    S().nextSweep = Time::UnscaledTimeAsDouble() + seconds;
}

double AssetStore::AutoReleaseInterval() {
    EnsureSetUp();
    return S().interval;
}

int AssetStore::ReleaseUnused() {
    EnsureSetUp();
    State& s = S();
    int released = 0;
    // Releasing one asset may free others it held (an atlas its sprites): repeat until nothing changes.
    for (bool again = true; again;) {
        again = false;
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            // A count of one means the cache is the sole owner. The weak entry in live does not
            // add to it.
            if (it->second.use_count() == 1) {
                it = s.cache.erase(it);
                ++released;
                // The asset just freed may have held one that this pass has already skipped, so
                // another pass is needed.
                again = true;
            } else {
                ++it;
            }
        }
    }
    PruneLive();
    return released;
}

void AssetStore::ClearCache() {
    EnsureSetUp();
    // Assets still held elsewhere survive, and live keeps finding them without a new load.
    S().cache.clear();
    PruneLive();
}

int AssetStore::CachedCount() {
    EnsureSetUp();
    return static_cast<int>(S().cache.size());
}

void AssetStore::SetStrict(bool strict) {
    EnsureSetUp();
    S().strict = strict;
}

bool AssetStore::Strict() {
    EnsureSetUp();
    return S().strict;
}

void AssetStore::RegisterTemplate(std::string_view bundle, std::string_view name, TemplateBuilder builder) {
    EnsureSetUp();
    auto place = Normalise(bundle, name);
    if (!place || !builder) {
        ReportBadLocation(bundle, name);
        return;
    }
    // Registering a location again replaces the whole entry, so the next request runs the new
    // builder instead of returning the object built before.
    S().templates[place->location] = TemplateEntry{std::move(builder), {}, false};
}

bool AssetStore::HasTemplate(std::string_view bundle, std::string_view name) {
    EnsureSetUp();
    auto place = Normalise(bundle, name);
    return place && S().templates.contains(place->location);
}

// Builds the template on its first request and returns the same object afterwards, for as long as
// its reference stays set. The builder may itself load or register templates, which shapes the
// order of steps below.
GameObject* AssetStore::LoadTemplateObject(std::string_view bundle, std::string_view name,
                                           const std::string& typeName) {
    EnsureSetUp();
    auto place = Normalise(bundle, name);
    if (!place) {
        ReportBadLocation(bundle, name);
        return nullptr;
    }
    auto& templates = S().templates;
    auto it = templates.find(place->location);
    if (it == templates.end()) {
        if (OnDisk(RootDir(), *place))
            Debug::LogWarning("AssetStore: " + place->location + " is not a template (asked for a " +
                              typeName + ")");
        else
            Debug::LogWarning("AssetStore: no template " + place->location + " (asked for a " + typeName +
                              ")");
        return nullptr;
    }
    if (GameObject* built = it->second.built.Get()) return built;
    if (it->second.building) {
        Debug::LogError("AssetStore: the template " + place->location + " asks for itself while it is built");
        return nullptr;
    }
    it->second.building = true;
    // Copied because the builder could replace or remove its own entry, destroying the function
    // while it runs.
    TemplateBuilder builder = it->second.builder;
    GameObject* made = nullptr;
    try {
        made = builder();
    } catch (const std::exception& e) {
        Debug::LogError("AssetStore: the builder of " + place->location + " failed: " + e.what());
    }
    // The earlier iterator may be dead by now, since the builder can change the table; the entry
    // is looked up afresh.
    it = templates.find(place->location);
    if (it == templates.end()) return made;  // unregistered while it was built
    it->second.building = false;
    if (!made) {
        Debug::LogError("AssetStore: the builder of " + place->location + " gave no object");
        return nullptr;
    }
    // A scene object only earns a warning; it is still stored and returned.
    if (!made->IsTemplate())
        Debug::LogWarning("AssetStore: the builder of " + place->location +
                          " made a scene object, not a template");
    it->second.built = made;
    return made;
}

void AssetStore::ReportWrongTemplateType(std::string_view bundle, std::string_view name,
                                         const std::string& typeName) {
    auto place = Normalise(bundle, name);
    Debug::LogWarning("AssetStore: the template " + (place ? place->location : std::string(name)) +
                      " has no " + typeName);
}

// The result points into the caller's storage, which must outlive its use; on failure null is
// returned and storage is left untouched.
const Json* AssetStore::ReadConfigJson(AssetRequest& request, std::string_view typeName, Json& storage) {
    auto path = request.FindFile({".json"});
    if (!path) return nullptr;
    auto text = request.ReadFile(*path);
    if (!text) return nullptr;
    StripByteOrderMark(*text);
    auto parsed = JsonReader::Parse(*text, "AssetStore: " + request.Location());
    if (!parsed) {
        // Marked so that LoadErased does not follow up with a misleading line about the asset's
        // type.
        request.MarkReported();
        return nullptr;
    }
    if (!parsed->is_object()) {
        request.Fail("is not a JSON object");
        return nullptr;
    }
    // The declared type is optional: a missing or non-string "$type" is accepted, and only a
    // string that differs from the asked name is refused.
    if (auto declared = parsed->find("$type"); declared != parsed->end() && declared->is_string()) {
        const std::string& actual = declared->get_ref<const std::string&>();
        if (actual != typeName) {
            request.WrongType(actual, typeName);
            return nullptr;
        }
    }
    storage = std::move(*parsed);
    return &storage;
}

}  // namespace lf
