#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/assets/AssetRequest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonReader.h"

namespace lf {

namespace detail {
std::string DemangledTypeName(const std::type_info& type);

template <class T>
concept DeclaresAssetType = requires {
    { T::kAssetType } -> std::convertible_to<std::string_view>;
};
}  // namespace detail

// The asset store. Assets live under the location root "Assets/GameRes", which is the folder
// `<assets dir>/GameRes/` on disk (assets dir "assets" by default, set by --assets). A bundle is a folder
// named by its path ("ABConfig/General"), an asset a file in it named after the asset with an extension
// ("GlobalConfig.json"). Loads are typed: Load<T>(bundle, name) asks the loader registered for T. Built in:
//   - configuration assets: any type with `static T Read(const JsonReader&)` reads <name>.json; a file
//     whose top object carries a "$type" text is of that type only, compared with TypeName<T>() (the
//     type's kAssetType when it declares one, else its name without namespaces);
//   - TextAsset (<name>.txt, .json, .csv, .bytes); Sprite and SpriteAtlas (see SpriteFiles.h);
//   - templates: builders registered in code under "bundle/name", loaded with LoadTemplate.
// Other modules register loaders of their own types with RegisterLoader (audio clips, skeleton data).
//
// A miss or a wrong type gives none and one log line. A loaded asset is shared: while anyone holds it, a
// load of the same asset as the same type gives the same object. With `cache` set, the store holds it
// too, until it finds it unused (only the store holds it) at a release sweep, which runs every
// AutoReleaseInterval() seconds of real time (also while the game is paused), or at ReleaseUnused().
class AssetStore {
  public:
    static constexpr std::string_view kLocationRoot = "Assets/GameRes";
    static constexpr double kDefaultAutoReleaseInterval = 10.0;

    template <class T>
    using Loader = std::function<std::shared_ptr<T>(AssetRequest&)>;
    using TemplateBuilder = std::function<GameObject*()>;

    // The folder that holds GameRes/. Default "assets" (under $LANTERNFIELD_SOURCE_DIR when that is set,
    // as in tests); back to the default at Engine::Reset.
    static void SetAssetsDir(std::filesystem::path dir);
    static const std::filesystem::path& AssetsDir();
    static std::filesystem::path RootDir();
    static std::filesystem::path BundleDir(std::string_view bundle);

    // Loads the asset `name` of `bundle` as a T; none when there is none of that type.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view bundle, std::string_view name, bool cache = false) {
        Erased fallback;
        if constexpr (JsonReadable<T>) fallback = &LoadConfig<T>;
        return std::static_pointer_cast<T>(
            LoadErased(typeid(T), TypeName<T>(), bundle, name, cache, fallback));
    }
    // Built-in resources: files that ship inside the app instead of in a bundle, in
    // `<assets dir>/Resources/`, loaded by path ("CNS", "Font/CJK", "CommicAtlas/ResourceAtlas") with the
    // same loaders and file forms as bundle assets. They are shared like assets and never cached.
    template <class T>
    static std::shared_ptr<T> LoadResource(std::string_view path) {
        Erased fallback;
        if constexpr (JsonReadable<T>) fallback = &LoadConfig<T>;
        return std::static_pointer_cast<T>(
            LoadErased(typeid(T), TypeName<T>(), "", path, false, fallback, true));
    }
    static std::filesystem::path ResourcesDir();

    // Whether the bundle holds anything under this name (a file of any type, a folder, a template).
    static bool Exists(std::string_view bundle, std::string_view name);

    // Registers the loader of T (replacing an earlier one). Loaders stay registered across engine resets.
    template <class T>
    static void RegisterLoader(Loader<T> loader) {
        RegisterErased(typeid(T), TypeName<T>(),
                       [loader = std::move(loader)](AssetRequest& request) -> std::shared_ptr<void> {
                           return loader(request);
                       });
    }
    template <class T>
    static void UnregisterLoader() {
        UnregisterErased(typeid(T));
    }
    template <class T>
    static bool HasLoader() {
        return HasErased(typeid(T)) || JsonReadable<T>;
    }

    // Templates: a builder makes the template object (GameObject::CreateTemplate) the first time it is
    // loaded; later loads give the same object while it lives. Builders are cleared at Engine::Reset.
    static void RegisterTemplate(std::string_view bundle, std::string_view name, TemplateBuilder builder);
    static bool HasTemplate(std::string_view bundle, std::string_view name);
    // The template object, or its component of type T; none (logged) when there is no template there or
    // it has no T.
    template <class T = GameObject>
    static Ref<T> LoadTemplate(std::string_view bundle, std::string_view name) {
        GameObject* object = LoadTemplateObject(bundle, name, TypeName<T>());
        if (!object) return {};
        if constexpr (std::is_same_v<T, GameObject>) {
            return Ref<T>(object);
        } else {
            T* component = object->GetComponent<T>();
            if (!component) ReportWrongTemplateType(bundle, name, TypeName<T>());
            return Ref<T>(component);
        }
    }

    // The cache. An interval of 0 or less turns the sweep off.
    static void SetAutoReleaseInterval(double seconds);
    static double AutoReleaseInterval();
    // Drops every cached asset that only the cache holds; returns how many.
    static int ReleaseUnused();
    static void ClearCache();
    static int CachedCount();
    template <class T>
    static bool IsCached(std::string_view bundle, std::string_view name) {
        return IsCachedErased(typeid(T), bundle, name);
    }

    // Strict loading, for the content checker: configuration readers report every missing field.
    static void SetStrict(bool strict);
    static bool Strict();

    // The name of an asset type in log lines.
    template <class T>
    static std::string TypeName() {
        if constexpr (detail::DeclaresAssetType<T>)
            return std::string(T::kAssetType);
        else
            return RegisteredTypeName(typeid(T));
    }

  private:
    using Erased = std::function<std::shared_ptr<void>(AssetRequest&)>;

    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& typeName,
                                            std::string_view bundle, std::string_view name, bool cache,
                                            const Erased& fallback, bool builtIn = false);
    static void RegisterErased(std::type_index type, std::string typeName, Erased loader);
    static void UnregisterErased(std::type_index type);
    static bool HasErased(std::type_index type);
    static std::string RegisteredTypeName(const std::type_info& type);
    static bool IsCachedErased(std::type_index type, std::string_view bundle, std::string_view name);
    static GameObject* LoadTemplateObject(std::string_view bundle, std::string_view name,
                                          const std::string& typeName);
    static void ReportWrongTemplateType(std::string_view bundle, std::string_view name,
                                        const std::string& typeName);
    // Reads a configuration file; none when there is no .json file or it is not a T.
    static const Json* ReadConfigJson(AssetRequest& request, std::string_view typeName, Json& storage);

    template <class T>
    static std::shared_ptr<void> LoadConfig(AssetRequest& request) {
        Json storage;
        const Json* json = ReadConfigJson(request, TypeName<T>(), storage);
        if (!json) return nullptr;
        JsonReader reader(*json, request.Location(), request.Strict());
        auto asset = std::make_shared<T>(T::Read(reader));
        reader.ReportUnreadFields();
        return asset;
    }
};

}  // namespace lf
