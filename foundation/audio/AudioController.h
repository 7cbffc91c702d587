#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/audio/AudioName.h"

// The game's one sound player: sound effects and music by name, each clip loaded once from the bundle its
// name selects, audio sources pooled. Made on first use (object "AudioController"), it outlives scene
// changes. The profile's sound and music switches gate what it starts.
//
// Sound effects are counted per name while they play; a sound starts only while at most MaxAudioCount (3)
// copies are counted, so at most four play at once. A one-shot copy stays counted for its clip's length of
// real time (time while all sounds are paused not counted), whatever the game's speed.
class AudioController : public lf::Component {
  public:
    static constexpr int MaxAudioCount = 3;
    static constexpr float Max3Distance = 35;
    // The shortest time a one-shot sound on game time stays counted.
    static constexpr float kMinimumGameTimeWait = 0.25f;

    // The controller, made on first use.
    static AudioController* Instance();
    static bool HasInstance();

    // The bundle a sound's clip comes from: "ABPrefab/Audio/BGM" for names with "BGM", "ABPrefab/Tower/"
    // + the text before the first "_" for names that begin with "T" and hold a "_", else
    // "ABPrefab/Audio/Common".
    static std::string BundleOf(std::string_view soundName);

    // Sound effects. threeD is the spatial blend (0: 2D); parent is what a 3D sound follows; unTimeScale
    // chooses the clock of the end wait.
    void SoundPlay(AudioName name, lf::GameObject* parent = nullptr, bool loop = false, float threeD = 0,
                   bool unTimeScale = false, float volume = 1);
    void SoundPlay(std::string_view name, lf::GameObject* parent = nullptr, bool loop = false,
                   float threeD = 0, bool unTimeScale = false, float volume = 1);
    // A given clip, counted under its name; the all-paused flag is not checked.
    void SoundPlay(std::shared_ptr<const lf::AudioClip> clip, lf::GameObject* parent = nullptr,
                   bool loop = false, float threeD = 0, bool unTimeScale = false, float volume = 1);
    // Stops the copies of the sound held by parent (the 2D holder when none).
    void SoundStop(AudioName name, lf::GameObject* parent = nullptr);
    void SoundStop(std::string_view name, lf::GameObject* parent = nullptr);
    void SoundStop(const std::vector<lf::Ref<lf::AudioSource>>& sources);
    void SoundStop(lf::AudioSource* source, bool keepLoop);
    // The playing copies of the sound under parent (the 2D holder when none), in tempList and `out`.
    bool HasSound(AudioName name, lf::GameObject* parent, std::vector<lf::Ref<lf::AudioSource>>& out);
    void SoundAllPause();
    void SoundAllResume();
    void SoundAllStop();
    // Forgets the counted sources, the pool, the clip cache and the pause flag; destroys nothing.
    void Clear();

    // Music.
    void BGMPlay(AudioName name, float volume = 1, bool isLoop = true);
    void BGMPlay(std::string_view name, float volume, bool isLoop);
    void BGMPlay();
    // BGM_Main in a scene whose name holds "UIScene", else BGM_Battle.
    static AudioName BGMDefacult();
    void BGMStop(bool record);
    void BGMPause();
    void BGMResume(bool force = false);
    void BGMLastPlay();
    void BGMSetVolume(float volume);
    void ResetBGM();

    // How many copies of the sound are counted as playing.
    int PlayingCount(std::string_view name) const;

    std::map<std::string, std::shared_ptr<const lf::AudioClip>, std::less<>> ClipSoureDict;
    std::map<std::string, std::vector<lf::Ref<lf::AudioSource>>, std::less<>> playingSoundSourceDict;
    // The pooled sources, the longest-resting first: a queue, as every sound takes one from its front.
    std::deque<lf::Ref<lf::AudioSource>> emptySourceList;
    lf::Ref<lf::GameObject> CollectedSourceParent;
    lf::Ref<lf::GameObject> TwoDSourceParent;
    lf::Ref<lf::GameObject> BGMParent;
    lf::Ref<lf::AudioSource> BGMAudioSource;
    AudioName lastBGM = AudioName::Null;
    AudioName currBGM = AudioName::Null;
    bool soundAllIsPause = false;
    std::vector<lf::Ref<lf::AudioSource>> tempList;

  private:
    std::shared_ptr<const lf::AudioClip> ClipInPool(std::string_view name);
    // Plays the clip and counts the copy in `playing`, the list of its name.
    void Play(const std::shared_ptr<const lf::AudioClip>& clip,
              std::vector<lf::Ref<lf::AudioSource>>& playing, lf::GameObject* parent, bool loop, float threeD,
              bool unTimeScale, float volume);
    // A pooled source (or a new one) set up and playing the clip.
    lf::AudioSource* TakeSource(const std::shared_ptr<const lf::AudioClip>& clip, bool loop, float threeD,
                                float volume);
    void PlayBGMSource(std::string_view name, float volume, bool loop);
    void CollectAudioSource(std::string_view name, lf::AudioSource* source, bool isBGM);
    void SetOnlyOneLoopSoundActive(std::string_view name);
    lf::GameObject* Holder(lf::Ref<lf::GameObject>& holder, const char* name, bool keepAcrossScenes);
    void DropDeadSources();
    // A one-shot copy leaves the count after `seconds` of real time, counted from the next frame on.
    void EndAfter(lf::AudioSource* source, const std::shared_ptr<const lf::AudioClip>& clip, float seconds);
    void EndNow(lf::AudioSource* source, std::string_view name);
    // Counts the waits of every one-shot copy, once a frame, while any is waiting.
    lf::Routine RunEndWaits();

    // A sound of the game's list as found on its first use: its clip, and the list its playing copies are
    // counted in. Spares the name lookups of every later play of it.
    struct Known {
        std::shared_ptr<const lf::AudioClip> clip;
        std::vector<lf::Ref<lf::AudioSource>>* playing = nullptr;
    };
    std::vector<Known> known_;  // by AudioName, filled on first use
    void ForgetPlayingLists();

    // One wait per playing one-shot copy, in the order the copies began; a copy ends once it has waited.
    struct EndWait {
        double waited = 0;
        float seconds = 0;
        int frame = 0;      // the frame it began in, not counted
        bool over = false;  // ended, waiting to be dropped from the list
        lf::Ref<lf::AudioSource> source;
        std::shared_ptr<const lf::AudioClip> clip;
    };
    std::vector<EndWait> endWaits_;
    size_t endWaitsLeft_ = 0;      // the waits in the list not over
    std::vector<EndWait> ending_;  // this frame's ends, kept for its storage
    lf::RoutineHandle endWaitRun_;

    // The run's state, renewed at every engine reset.
    struct RunState {
        lf::Ref<AudioController> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
    static inline lf::Ref<AudioController>& instance = State().instance;
};
