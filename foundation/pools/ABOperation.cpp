/*
 * Keeps one loader object alive across scenes and lets it answer the engine's atlas requests.
 * Instance creates the object, Awake claims the shared reference, and OnInit adds the subscription
 * that routes each tag to onRequested. OnDestroy ends that subscription.
 */
#include "foundation/pools/ABOperation.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/log/LogHelper.h"
#include "foundation/windows/Helper.h"

// The subscription id is left at 0 in a copy, so destroying the copy cannot unsubscribe the
// original.
ABOperation::ABOperation(const ABOperation& other)
    : lf::Component(other), SimulationOnEditor(other.SimulationOnEditor) {}

ABOperation* ABOperation::Instance() {
    // Awake sets `instance`, so it must have run before the reference is read below.
    if (!instance) lf::GameObject::Create("ABOperation")->AddComponent<ABOperation>();
    return instance.Get();
}

void ABOperation::Awake() {
    if (instance && instance.Get() != this) {
        // There is a loader already: this copy goes with its object.
        lf::Destroy(&GetGameObject());
        return;
    }
    instance = this;
    lf::SceneManager::DontDestroyOnLoad(&GetGameObject());
}

void ABOperation::OnEnable() {
    LogHelper::Log("ABOperation enabled");
}

void ABOperation::OnDisable() {
    LogHelper::Log("ABOperation disabled");
}

void ABOperation::OnDestroy() {
    if (atlasSubscription_ != 0) lf::AtlasRequests::Unsubscribe(atlasSubscription_);
    atlasSubscription_ = 0;
}

void ABOperation::OnInit(bool simulationOnEditor) {
    SimulationOnEditor = simulationOnEditor;
    if (atlasSubscription_ != 0) return;
    // The callback holds a Ref, not a bare pointer: if the loader is gone, the request is still
    // answered, with none.
    lf::Ref<ABOperation> self(this);
    atlasSubscription_ =
        lf::AtlasRequests::Subscribe([self](const std::string& tag, lf::AtlasRequests::Deliver deliver) {
            if (ABOperation* loader = self.Get())
                loader->onRequested(tag, deliver);
            else
                deliver(nullptr);
        });
}

void ABOperation::onRequested(const std::string& tag, const lf::AtlasRequests::Deliver& deliver) {
    // Tested first because "MapAtlas" contains neither "Chapter" nor "Theme" and would otherwise
    // go to Helper.
    if (tag == "MapAtlas") {
        deliver(Load<lf::SpriteAtlas>("MapAtlas", "ABAtlas/MapAtlas", true));
        return;
    }
    if (tag.find("Chapter") == std::string::npos && tag.find("Theme") == std::string::npos) {
        deliver(std::const_pointer_cast<lf::SpriteAtlas>(Helper::GetAtlas(tag)));
        return;
    }
    deliver(Load<lf::SpriteAtlas>(tag, "ABMap/" + tag, true));
}
