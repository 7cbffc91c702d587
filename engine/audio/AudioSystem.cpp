/*
 * Holds the process's one current backend, created on first use together with a reset handler that
 * puts a fresh null backend in its place.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace lf {
namespace {

std::shared_ptr<AudioBackend>& Current() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<NullAudioBackend>();
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddResetHandler([] { backend = std::make_shared<NullAudioBackend>(); });
    }
    return backend;
}

}  // namespace

AudioBackend& AudioSystem::Backend() {
    return *Current();
}

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

std::shared_ptr<NullAudioBackend> AudioSystem::UseNullBackend() {
    auto backend = std::make_shared<NullAudioBackend>();
    Current() = backend;
    return backend;
}

// Starts at 1, so AudioSource can use 0 for no voice; an engine reset does not restart the count.
int AudioSystem::NextVoice() {
    static int next = 1;
    return next++;
}

}  // namespace lf
