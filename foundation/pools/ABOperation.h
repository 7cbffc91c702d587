#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AtlasRequests.h"
#include "engine/core/Component.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"

// The single asset loader: a scene object that lives across scene changes. A second copy destroys its
// own object. Once hooked up (OnInit) it answers the engine's requests for sprite atlases by tag.
class ABOperation : public lf::Component {
  public:
    // The loader, created with an object "ABOperation" when there is none.
    static ABOperation* Instance();
    // The live loader, none before the first one wakes.
    static ABOperation* Current() { return instance.Get(); }

    // Stored only; passed by the launcher.
    bool SimulationOnEditor = false;

    // Stores the flag and subscribes the atlas answers (once); they are unsubscribed when the object goes.
    void OnInit(bool simulationOnEditor);
    bool IsAnsweringAtlases() const { return atlasSubscription_ != 0; }

    // Loads the asset `resoucerName` of the bundle `abName` as a T, synchronously: bundle + "/" + name.
    // None when it is missing or of another type (the store logs it). Templates (engine objects and
    // their components) come from the store's templates and are given as an lf::Ref. Nothing is kept here
    // between calls; `isTempAB` has no effect.
    template <class T>
    static auto Load(std::string_view resoucerName, std::string_view abName, bool isTempAB = true) {
        (void)isTempAB;
        if constexpr (std::is_base_of_v<lf::Object, T>)
            return lf::AssetStore::LoadTemplate<T>(abName, resoucerName);
        else
            return lf::AssetStore::Load<T>(abName, resoucerName);
    }

    // Answers one atlas request, exactly once (with none when the atlas is missing):
    //   "MapAtlas"                          -> asset "MapAtlas" of "ABAtlas/MapAtlas";
    //   a tag with neither "Chapter" nor "Theme" -> Helper::GetAtlas(tag) (cached, "ABAtlas/" + tag);
    //   map art (Chapter.., Theme..)         -> asset tag of "ABMap/" + tag.
    void onRequested(const std::string& tag, const lf::AtlasRequests::Deliver& deliver);

    ABOperation() = default;
    ABOperation(const ABOperation& other);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<ABOperation> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<ABOperation>& instance = State().instance;

    int atlasSubscription_ = 0;
};
