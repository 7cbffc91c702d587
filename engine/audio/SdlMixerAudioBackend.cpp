/*
 * Plays sound clips through SDL2_mixer. Open brings up the device with standard error muted and
 * builds the object only when that worked, so the destructor can count on a running mixer to shut
 * down. Play decodes a clip on its first use and keeps the chunk for later plays. Two maps tie the
 * caller's voice numbers to mixer channels, and the calls that act on a voice first ask ChannelOf,
 * which accepts a pair only when both maps agree.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <string>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define LF_HUSH_STDERR 1
#endif

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace lf {
namespace {

// The sound drivers under SDL (ALSA's library above all) print their own errors straight to standard
// error when there is no sound device: a dozen lines at every start. While it lives, standard error goes
// nowhere; the outcome is then told in one line of our own.
class HushedStderr {
  public:
    HushedStderr() {
#ifdef LF_HUSH_STDERR
        // Text already buffered belongs to the real standard error, so it is written out before
        // the switch.
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
#endif
    }
    ~HushedStderr() {
#ifdef LF_HUSH_STDERR
        // Flushed while still redirected, so that text buffered meanwhile does not surface once
        // the old descriptor is back.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
#endif
    }
    HushedStderr(const HushedStderr&) = delete;
    HushedStderr& operator=(const HushedStderr&) = delete;

  private:
    int saved_ = -1;
};

// Opens the sound device; empty on success, else the window library's reason.
std::string OpenDevice() {
    HushedStderr hushed;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before Mix_Quit, as later library calls may overwrite the message. An empty one
        // is replaced below because Open takes an empty string for success.
        std::string reason = Mix_GetError();
        Mix_Quit();
        return reason.empty() ? "no reason given" : reason;
    }
    return {};
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    if (std::string reason = OpenDevice(); !reason.empty()) {
        Debug::LogWarning("No sound device (" + reason + "): the game plays silently");
        return nullptr;
    }
    // At most 32 sounds play at once; with all of them busy, Mix_PlayChannel gives -1 and Play
    // drops the request.
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_)
        if (entry.second) Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
}

// Gives -1 for an unknown voice and for one whose channel has since passed to another voice.
int SdlMixerAudioBackend::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    auto back = channelVoice_.find(it->second);
    return back != channelVoice_.end() && back->second == voice ? it->second : -1;
}

void SdlMixerAudioBackend::Play(const PlayRequest& r) {
    if (!r.clip || !r.clip->HasSamples()) return;
    auto it = chunks_.find(r.clip.get());
    if (it == chunks_.end()) {
        const auto& bytes = r.clip->FileBytes();
        Mix_Chunk* chunk =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!chunk) Debug::LogWarning("Sound " + r.clip->Name() + " cannot be played: " + Mix_GetError());
        // The shared pointer keeps the clip alive, so its address stays a unique key. A failed
        // load is stored as null, which makes later plays return quietly instead of decoding and
        // warning again.
        it = chunks_.emplace(r.clip.get(), std::make_pair(r.clip, chunk)).first;
    }
    if (!it->second.second) return;
    int channel = Mix_PlayChannel(-1, it->second.second, r.loop ? -1 : 0);
    if (channel < 0) return;
    // A volume of 0.5 becomes 64, as the mixer's full volume is 128.
    Mix_Volume(channel, static_cast<int>(std::lround(r.volume * MIX_MAX_VOLUME)));
    // The mixer reuses channels that have finished: if voice 5 ended on channel 2 and voice 9 now
    // gets it, voice 5 is forgotten here.
    if (auto old = channelVoice_.find(channel); old != channelVoice_.end()) voiceChannel_.erase(old->second);
    channelVoice_[channel] = r.voice;
    voiceChannel_[r.voice] = channel;
}

void SdlMixerAudioBackend::Stop(int voice) {
    int c = ChannelOf(voice);
    if (c >= 0) {
        Mix_HaltChannel(c);
        channelVoice_.erase(c);
    }
    voiceChannel_.erase(voice);
}

void SdlMixerAudioBackend::Pause(int voice) {
    if (int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlMixerAudioBackend::Resume(int voice) {
    if (int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlMixerAudioBackend::SetVolume(int voice, float volume) {
    if (int c = ChannelOf(voice); c >= 0)
        Mix_Volume(c, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace lf
