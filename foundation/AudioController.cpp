/*
 * Creates the single AudioController object on the first Instance call and keeps it across scene
 * changes. There is no music source here, so pausing does nothing and resuming only logs.
 */
#include "foundation/AudioController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace lf;

Ref<AudioController> AudioController::instance;
// The comma expression registers Reset during static initialisation; the stored true matters only
// as a means to run it.
bool AudioController::resetHooked = (Engine::AddResetHandler(&AudioController::Reset), true);

void AudioController::Reset() {
    instance.Reset();
}

AudioController* AudioController::Instance() {
    if (AudioController* live = instance.Get()) return live;
    GameObject* object = GameObject::Create("AudioController");
    AudioController* controller = object->AddComponent<AudioController>();
    SceneManager::DontDestroyOnLoad(object);
    instance = controller;
    return controller;
}

void AudioController::BGMPause() {
    // No music source exists before the audio assets are played, so there is nothing to pause yet.
}

void AudioController::BGMResume(bool force) {
    (void)force;
    // Fixed at true, so the line logged below ends in "True" on each call.
    const bool sourceMissing = true;  // see BGMPause
    Debug::Log(std::string(" BGMAudioSource is null : ") + (sourceMissing ? "True" : "False"));
}
