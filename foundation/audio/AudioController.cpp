/*
 * Plays sound effects and one music track through a shared pool of audio sources. A sound finds
 * its clip in ClipSoureDict or loads it, takes a source from emptySourceList or creates one, and
 * is counted by clip name in playingSoundSourceDict. Non-looping sounds enter endWaits_, which a
 * single routine counts down before CollectAudioSource pools the source; explicit stops end in
 * that same method. Music draws on the same pool but is tracked by BGMAudioSource, currBGM and
 * lastBGM instead of the playing lists.
 */
#include "foundation/audio/AudioController.h"

#include <algorithm>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "foundation/pools/ABOperation.h"
#include "profile/SaveData.h"

using namespace lf;

namespace {

void ResetLocal(Transform& t) {
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

}  // namespace

AudioController* AudioController::Instance() {
    if (AudioController* live = instance.Get()) return live;
    // Registered before the controller exists, so the clip loader is in place for the first clip
    // it asks for.
    AudioClipLoader::Register();
    GameObject* go = GameObject::Create("AudioController");
    SceneManager::DontDestroyOnLoad(go);
    AudioController* controller = go->AddComponent<AudioController>();
    instance = controller;
    return controller;
}

bool AudioController::HasInstance() {
    return instance.Get() != nullptr;
}

// The "BGM" test comes first and matches anywhere in the name. After it, "T01_Fire" gives
// "ABPrefab/Tower/T01", while "Tap", with no underscore, falls through to the common bundle.
std::string AudioController::BundleOf(std::string_view soundName) {
    if (soundName.find("BGM") != std::string_view::npos) return "ABPrefab/Audio/BGM";
    const size_t underscore = soundName.find('_');
    if (soundName.starts_with('T') && underscore != std::string_view::npos)
        return "ABPrefab/Tower/" + std::string(soundName.substr(0, underscore));
    return "ABPrefab/Audio/Common";
}

// Returns the live holder or creates it again, so a holder that went away with its scene is
// replaced on next use.
GameObject* AudioController::Holder(Ref<GameObject>& holder, const char* name, bool keepAcrossScenes) {
    if (GameObject* live = holder.Get()) return live;
    GameObject* go = GameObject::Create(name);
    if (keepAcrossScenes) SceneManager::DontDestroyOnLoad(go);
    holder = go;
    return go;
}

void AudioController::DropDeadSources() {
    for (auto& [name, list] : playingSoundSourceDict)
        std::erase_if(list, [](const Ref<AudioSource>& s) { return !s; });
}

// Counts list entries, including references whose source is gone but not yet dropped.
int AudioController::PlayingCount(std::string_view name) const {
    auto it = playingSoundSourceDict.find(name);
    return it == playingSoundSourceDict.end() ? 0 : static_cast<int>(it->second.size());
}

// --- sound effects ---

void AudioController::SoundPlay(AudioName name, GameObject* parent, bool loop, float threeD, bool unTimeScale,
                                float volume) {
    const int index = static_cast<int>(name);
    if (index < 0 || index >= kAudioNameCount) {
        // A value outside the table has no slot in known_, so it takes the slower path by name.
        SoundPlay(ToString(name), parent, loop, threeD, unTimeScale, volume);
        return;
    }
    if (!SaveData::useSound || soundAllIsPause) return;
    // Sized once for the whole table, so the reference taken below is not moved by later growth.
    if (known_.empty()) known_.resize(kAudioNameCount);
    Known& known = known_[index];
    const std::string_view text = ToString(name);
    // Keeps the list's address to spare a lookup per sound. It is valid only while the dictionary
    // entry exists, so whoever clears the dictionary must also reset these pointers.
    if (!known.playing) known.playing = &playingSoundSourceDict[std::string(text)];
    // Tested before the new copy is added: with a limit of 5, a list of 5 still passes and grows
    // to 6. The test precedes the clip lookup, so a refused sound loads nothing.
    if (static_cast<int>(known.playing->size()) > MaxAudioCount) return;
    if (!known.clip) {
        known.clip = ClipInPool(text);
        if (!known.clip) {
            Debug::Log("无音效");
            return;
        }
    }
    // A copy is counted under its clip's name, which is the sound's own name but for a mislabelled clip.
    std::vector<Ref<AudioSource>>& playing =
        known.clip->Name() == text ? *known.playing : playingSoundSourceDict[known.clip->Name()];
    Play(known.clip, playing, parent, loop, threeD, unTimeScale, volume);
}

void AudioController::SoundPlay(std::string_view name, GameObject* parent, bool loop, float threeD,
                                bool unTimeScale, float volume) {
    if (!SaveData::useSound || soundAllIsPause) return;
    if (PlayingCount(name) > MaxAudioCount) return;
    std::shared_ptr<const AudioClip> clip = ClipInPool(name);
    if (!clip) {
        Debug::Log("无音效");
        return;
    }
    Play(clip, playingSoundSourceDict[clip->Name()], parent, loop, threeD, unTimeScale, volume);
}

void AudioController::SoundPlay(std::shared_ptr<const AudioClip> clip, GameObject* parent, bool loop,
                                float threeD, bool unTimeScale, float volume) {
    if (!SaveData::useSound || !clip) return;
    if (PlayingCount(clip->Name()) > MaxAudioCount) return;
    Play(clip, playingSoundSourceDict[clip->Name()], parent, loop, threeD, unTimeScale, volume);
}

// Must follow a clearing of playingSoundSourceDict; the next SoundPlay by AudioName then looks its
// list up again.
void AudioController::ForgetPlayingLists() {
    for (Known& known : known_)
        known.playing = nullptr;
}

AudioSource* AudioController::TakeSource(const std::shared_ptr<const AudioClip>& clip, bool loop,
                                         float threeD, float volume) {
    AudioSource* source = nullptr;
    // Pooled references whose source has been destroyed are discarded until a live one turns up or
    // the pool is empty.
    while (!emptySourceList.empty() && !source) {
        source = emptySourceList.front().Get();
        emptySourceList.pop_front();
    }
    if (source) {
        source->GetGameObject().SetActive(true);
        // The object carries the clip's name because SoundStop falls back on it when the source
        // has no clip.
        source->GetGameObject().SetName(clip->Name());
    } else {
        GameObject* go = GameObject::Create(clip->Name());
        source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
    }
    // A pooled source still has the settings of its last sound, such as the mute of a second
    // looping copy, so each one is set again.
    source->SetEnabled(true);
    source->SetMute(false);
    source->SetVolume(volume);
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetSpatialBlend(threeD);
    source->Play();
    return source;
}

void AudioController::Play(const std::shared_ptr<const AudioClip>& clip,
                           std::vector<Ref<AudioSource>>& playing, GameObject* parent, bool loop,
                           float threeD, bool unTimeScale, float volume) {
    AudioSource* source = TakeSource(clip, loop, threeD, volume);
    Transform& t = source->GetGameObject().GetTransform();
    // A 2D sound goes under the shared holder even when a parent is given. A 3D sound without a
    // parent stays where it is.
    if (threeD == 0)
        t.SetParent(&Holder(TwoDSourceParent, "TwoDSourceParent", false)->GetTransform(), false);
    else if (parent)
        t.SetParent(&parent->GetTransform(), false);
    ResetLocal(t);
    source->GetGameObject().SetActive(true);
    playing.push_back(source);
    // Of several copies of one looping sound only the first is heard.
    if (loop && playing.size() >= 2) source->SetMute(true);
    if (!loop) {
        // The wait is the clip's own length on real time, also at high battle speed: a sound held for
        // length x speed would block its copies and make sounds drop out. Sounds on game time keep a floor.
        float wait = clip->Length();
        if (!unTimeScale) wait = std::max(wait, kMinimumGameTimeWait);
        EndAfter(source, clip, wait);
    }
}

void AudioController::EndAfter(AudioSource* source, const std::shared_ptr<const AudioClip>& clip,
                               float seconds) {
    // Written as a negation so that a NaN length also ends at once, as zero and negative ones do.
    if (!(seconds > 0)) {
        EndNow(source, clip->Name());
        return;
    }
    // The current frame number is stored so that counting starts on the next frame; otherwise time
    // from before the sound began would be added.
    endWaits_.push_back({0, seconds, Time::FrameCount(), false, source, clip});
    ++endWaitsLeft_;
    // The routine finishes when no wait is left, so it is started again here on demand.
    if (!endWaitRun_.IsRunning()) endWaitRun_ = StartCoroutine(RunEndWaits());
}

// One routine counts every copy's wait: a routine per copy would be woken every frame of every sound.
Routine AudioController::RunEndWaits() {
    while (endWaitsLeft_ > 0) {
        co_await NextFrame{};
        const int frame = Time::FrameCount();
        const float delta = Time::UnscaledDeltaTime();
        const bool counting = !soundAllIsPause;
        // The ends are taken out before any is carried out, so a sound started meanwhile waits in the list.
        ending_.clear();
        for (EndWait& wait : endWaits_) {
            // Skips entries already ended or cancelled, and those added in this very frame.
            if (wait.over || wait.frame >= frame) continue;
            // While all sounds are paused no time is added, so a paused copy keeps its remaining
            // wait.
            if (counting) wait.waited += delta;
            if (wait.waited < wait.seconds) continue;
            // Set before the move: the flag stays in the list entry, which marks the emptied slot
            // as finished.
            wait.over = true;
            ending_.push_back(std::move(wait));
        }
        if (ending_.empty()) continue;
        // With 10 entries and 6 ended, 4 are left and 8 < 10, so the list is compacted; with 5
        // left, 10 < 10 fails and it waits.
        endWaitsLeft_ -= ending_.size();
        // The ended waits stay in place until they are half the list, so the list keeps its order cheaply.
        if (endWaitsLeft_ * 2 < endWaits_.size())
            std::erase_if(endWaits_, [](const EndWait& w) { return w.over; });
        // The clip held by each wait keeps the name readable after collecting has taken the clip
        // off the source.
        for (EndWait& wait : ending_)
            EndNow(wait.source.Get(), wait.clip->Name());
        ending_.clear();
    }
}

void AudioController::EndNow(AudioSource* source, std::string_view name) {
    if (source) {
        CollectAudioSource(name, source, false);
    } else {
        // Gone with its scene: it no longer counts as playing.
        auto it = playingSoundSourceDict.find(name);
        if (it != playingSoundSourceDict.end())
            std::erase_if(it->second, [](const Ref<AudioSource>& s) { return !s; });
    }
}

// Returns a source to the pool: cancels its wait, parks it inactive under the holder, and takes it
// off the playing list unless it is music.
void AudioController::CollectAudioSource(std::string_view name, AudioSource* source, bool isBGM) {
    // The holder belongs to a scene. Once it is gone, the sources parked under it are gone too, so
    // the pool starts afresh.
    if (!CollectedSourceParent) {
        emptySourceList.clear();
        Holder(CollectedSourceParent, "CollectedSourceParent", false);
    }
    if (!source) return;
    // A copy stopped before its end is over: its wait must not pool it a second time, perhaps while it
    // plays the next sound.
    for (EndWait& wait : endWaits_)
        if (!wait.over && wait.source.Get() == source) {
            // A wait that ran out is already marked over, so endWaitsLeft_ is lowered once per
            // wait whichever way it ends.
            wait.over = true;
            --endWaitsLeft_;
        }
    Transform& t = source->GetGameObject().GetTransform();
    t.SetParent(&CollectedSourceParent->GetTransform(), false);
    ResetLocal(t);
    source->GetGameObject().SetActive(false);
    // Drops the source's share of the clip, so a caller that needs the name must read it
    // beforehand.
    source->SetClip(nullptr);
    emptySourceList.push_back(source);
    if (isBGM) return;
    auto it = playingSoundSourceDict.find(name);
    if (it != playingSoundSourceDict.end())
        std::erase_if(it->second, [source](const Ref<AudioSource>& s) { return s.Get() == source; });
}

// Makes the first live copy audible and mutes the rest. If the first of three loops is stopped,
// the second is heard next and the third stays muted.
void AudioController::SetOnlyOneLoopSoundActive(std::string_view name) {
    auto it = playingSoundSourceDict.find(name);
    if (it == playingSoundSourceDict.end()) return;
    bool first = true;
    for (const Ref<AudioSource>& s : it->second) {
        if (!s) continue;
        s->SetMute(!first);
        first = false;
    }
}

void AudioController::SoundStop(AudioName name, GameObject* parent) {
    SoundStop(ToString(name), parent);
}

// Without a parent this stops the 2D copies; with one, only copies directly under that object.
void AudioController::SoundStop(std::string_view name, GameObject* parent) {
    GameObject* holder = parent ? parent : TwoDSourceParent.Get();
    auto it = playingSoundSourceDict.find(name);
    if (!holder || it == playingSoundSourceDict.end()) return;
    // Collected into a separate list first, because each stop erases its source from the playing
    // list being walked.
    std::vector<Ref<AudioSource>> copies;
    for (const Ref<AudioSource>& s : it->second)
        if (s && s->GetGameObject().GetTransform().Parent() == &holder->GetTransform()) copies.push_back(s);
    for (const Ref<AudioSource>& s : copies)
        if (s) SoundStop(s.Get(), true);
}

// Stops the given copies, then settles the mutes once for the first one's sound. The vector must
// not be one of the playing lists, since each stop erases from those.
void AudioController::SoundStop(const std::vector<Ref<AudioSource>>& sources) {
    if (sources.empty()) return;
    AudioSource* first = sources.front().Get();
    // Loop state and name are read now because stopping clears the clip.
    const bool firstLoops = first && first->Loop();
    const std::string name = first && first->Clip() ? first->Clip()->Name() : std::string();
    for (const Ref<AudioSource>& s : sources)
        if (s) SoundStop(s.Get(), false);
    if (firstLoops) SetOnlyOneLoopSoundActive(name);
}

void AudioController::SoundStop(AudioSource* source, bool keepLoop) {
    if (!source) return;
    // Copied into a string, since collecting the source removes its clip before the name is used
    // again.
    const std::string name = source->Clip() ? source->Clip()->Name() : source->GetGameObject().Name();
    const bool loops = source->Loop();
    source->Stop();
    CollectAudioSource(name, source, false);
    if (keepLoop && loops) SetOnlyOneLoopSoundActive(name);
}

bool AudioController::HasSound(AudioName name, GameObject* parent, std::vector<Ref<AudioSource>>& out) {
    tempList.clear();
    GameObject* holder = parent ? parent : TwoDSourceParent.Get();
    auto it = playingSoundSourceDict.find(ToString(name));
    if (holder && it != playingSoundSourceDict.end())
        for (const Ref<AudioSource>& s : it->second)
            if (s && s->GetGameObject().GetTransform().Parent() == &holder->GetTransform())
                tempList.push_back(s);
    // Overwrites whatever the caller's list held, leaving it empty when nothing matches.
    out = tempList;
    return !tempList.empty();
}

void AudioController::SoundAllPause() {
    // Dead references must go first, as the loop below calls each source without a check.
    DropDeadSources();
    // The flag also turns away new sounds asked for by name and halts the end waits.
    soundAllIsPause = true;
    for (auto& [name, list] : playingSoundSourceDict)
        for (const Ref<AudioSource>& s : list)
            s->Pause();
}

void AudioController::SoundAllResume() {
    DropDeadSources();
    soundAllIsPause = false;
    for (auto& [name, list] : playingSoundSourceDict)
        for (const Ref<AudioSource>& s : list)
            s->UnPause();
}

void AudioController::SoundAllStop() {
    DropDeadSources();
    // Works on a copy, because collecting each source erases it from its playing list.
    std::vector<Ref<AudioSource>> all;
    for (auto& [name, list] : playingSoundSourceDict)
        all.insert(all.end(), list.begin(), list.end());
    for (const Ref<AudioSource>& s : all) {
        if (!s) continue;
        s->Stop();
        CollectAudioSource(s->Clip() ? s->Clip()->Name() : s->GetGameObject().Name(), s.Get(), false);
    }
    playingSoundSourceDict.clear();
    // The kept list addresses point into the dictionary just cleared.
    ForgetPlayingLists();
}

// Only forgets the records and lifts the pause flag. It stops no source and leaves the end waits
// and the music fields as they are.
void AudioController::Clear() {
    playingSoundSourceDict.clear();
    known_.clear();
    emptySourceList.clear();
    ClipSoureDict.clear();
    tempList.clear();
    soundAllIsPause = false;
}

std::shared_ptr<const AudioClip> AudioController::ClipInPool(std::string_view name) {
    if (auto it = ClipSoureDict.find(name); it != ClipSoureDict.end()) return it->second;
    std::shared_ptr<const AudioClip> clip = ABOperation::Load<AudioClip>(name, BundleOf(name), true);
    // Only a found clip is kept, so a missing one is looked up again at the next request.
    if (clip) ClipSoureDict.emplace(std::string(name), clip);
    return clip;
}

// --- music ---

AudioName AudioController::BGMDefacult() {
    return SceneManager::GetActiveScene().Name().find("UIScene") != std::string::npos ? AudioName::BGM_Main
                                                                                      : AudioName::BGM_Battle;
}

void AudioController::BGMPlay(AudioName name, float volume, bool isLoop) {
    if (name == AudioName::Null) name = BGMDefacult();
    // Asking for the current track again does not restart it.
    if (name != currBGM) BGMPlay(ToString(name), volume, isLoop);
    // Main followed by Battle leaves lastBGM at Main and currBGM at Battle; on the very first call
    // both become the new track. This happens even with music switched off, so a later BGMPlay()
    // knows what to start.
    lastBGM = currBGM;
    if (lastBGM == AudioName::Null) lastBGM = name;
    currBGM = name;
}

void AudioController::BGMPlay(std::string_view name, float volume, bool isLoop) {
    if (!SaveData::useBGM) return;
    // The old track is stopped without clearing currBGM; an empty name therefore just stops the
    // music.
    BGMStop(false);
    if (!name.empty()) PlayBGMSource(name, volume, isLoop);
}

void AudioController::BGMPlay() {
    // A known track goes through the text form, because the AudioName form would skip it as
    // already current.
    if (currBGM == AudioName::Null)
        BGMPlay(AudioName::Null, 1, true);
    else
        BGMPlay(ToString(currBGM), 1, true);
}

void AudioController::PlayBGMSource(std::string_view name, float volume, bool loop) {
    std::shared_ptr<const AudioClip> clip = ClipInPool(name);
    if (!clip) return;
    AudioSource* source = TakeSource(clip, loop, 0, volume);
    Transform& t = source->GetGameObject().GetTransform();
    // This holder is kept across scenes, so music placed under it plays on through a scene change.
    t.SetParent(&Holder(BGMParent, "BGMParent", true)->GetTransform(), false);
    ResetLocal(t);
    source->GetGameObject().SetActive(true);
    BGMAudioSource = source;
}

void AudioController::BGMStop(bool record) {
    AudioSource* source = BGMAudioSource.Get();
    if (!source) return;
    // Clearing currBGM lets the same track be started again by BGMPlay. The name passed below may
    // then be the Null one, which does no harm since it goes unused for music.
    if (record) currBGM = AudioName::Null;
    source->Stop();
    CollectAudioSource(ToString(currBGM), source, true);
    BGMAudioSource = nullptr;
}

void AudioController::BGMPause() {
    if (AudioSource* source = BGMAudioSource.Get()) source->Pause();
}

void AudioController::BGMResume(bool force) {
    (void)force;
    AudioSource* source = BGMAudioSource.Get();
    Debug::Log(std::string(" BGMAudioSource is null : ") + (source ? "False" : "True"));
    // With no live source the current track starts from its beginning, provided music is switched
    // on.
    if (source)
        source->UnPause();
    else
        BGMPlay();
}

// Swaps the two tracks: from last Main and current Battle it plays Main and makes Battle the last
// one. If both are the same track, nothing restarts.
void AudioController::BGMLastPlay() {
    BGMPlay(lastBGM, 1, true);
}

void AudioController::BGMSetVolume(float volume) {
    if (AudioSource* source = BGMAudioSource.Get()) source->SetVolume(volume);
}

// Forgets both tracks without stopping the source, so the next BGMPlay by AudioName starts its
// track even if it is already playing.
void AudioController::ResetBGM() {
    lastBGM = AudioName::Null;
    currBGM = AudioName::Null;
}
