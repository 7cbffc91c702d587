/*
 * Plays effects and music through the audio controller on a null backend, which counts plays and
 * pauses where the tests can read them. Sound lengths come from small JSON listings in a temporary
 * content folder, so a clip of 0.5 s is over after exactly four steps of 1/8 s. Most tests start
 * sounds, step frames and compare three things: the count of playing copies, the pool of idle
 * sources and the backend's totals. An engine reset undoes the setup, so the backend and then the
 * listings have to be put back before the next sound.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/audio/AudioController.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"
#include "tests/foundation/ContentFolder.h"
#include "tests/support/EngineTest.h"

namespace {

// Frames of 1/8 s add up exactly, so the boundary frames are exact.
constexpr double kDt = 0.125;

// The backend pointer is kept so that a test can read its counters. It must be replaced after an
// engine reset, or the test would read the counts of a backend that is no longer used.
class AudioControllerTest : public lf::test::EngineTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, then the backend, then the content. The tests that reset
        // the engine halfway repeat the last two steps in the same order.
        EngineTest::SetUp();
        backend = lf::AudioSystem::UseNullBackend();
        WriteContent();
    }
    // Sound listings of a few sounds (an engine reset points the store back at the shipped content).
    void WriteContent() {
        // emplace ends the previous folder before it makes the new one, so this can be called
        // again in the middle of a test.
        content.emplace();
        // The numbers are clip lengths in seconds: 0.5 is four frames of kDt, while 0.1 is less
        // than one.
        content->Write("GameRes/ABPrefab/Audio/Common/sounds.json",
                       R"({"Common_Coin": 0.5, "Common_ButtonDown": 0.1, "Battle_TowerBuild": 0.5})");
        content->Write("GameRes/ABPrefab/Audio/BGM/sounds.json",
                       R"({"BGM_Main": 60, "BGM_Battle": 60, "BGM_win": 5})");
        content->Write("GameRes/ABPrefab/Tower/T404/sounds.json", R"({"T404_hitStun": 0.5})");
    }
    void TearDown() override {
        content.reset();
        EngineTest::TearDown();
    }
    // The instance is asked for on each call rather than stored, because some tests reset the
    // engine between two uses.
    AudioController* Audio() { return AudioController::Instance(); }
    std::shared_ptr<lf::NullAudioBackend> backend;
    std::optional<lf::test::ContentFolder> content;
};

// The bundle is derived from the name alone. T404_hitStun goes to the folder of its tower, but a
// leading T is not enough, as Tower shows. BGM need not stand at the start, as TBGM_x shows. Hero
// and enemy style names, Null and the empty name fall through to the common folder.
TEST_F(AudioControllerTest, BundleOfEachName) {
    struct Case {
        const char *name, *bundle;
    } cases[] = {
        {"T404_hitStun", "ABPrefab/Tower/T404"},
        {"T202_buff", "ABPrefab/Tower/T202"},
        {"T101_atk", "ABPrefab/Tower/T101"},
        {"BGM_win", "ABPrefab/Audio/BGM"},
        {"BGM_Main", "ABPrefab/Audio/BGM"},
        {"TBGM_x", "ABPrefab/Audio/BGM"},
        {"Battle_TowerBuild", "ABPrefab/Audio/Common"},
        {"HS1000_cast", "ABPrefab/Audio/Common"},
        {"Tower", "ABPrefab/Audio/Common"},
        {"ES1002_cast", "ABPrefab/Audio/Common"},
        {"Null", "ABPrefab/Audio/Common"},
        {"", "ABPrefab/Audio/Common"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AudioController::BundleOf(c.name), c.bundle) << c.name;
}

TEST_F(AudioControllerTest, EverySoundOfTheGameIsInTheShippedContent) {
    // getenv gives null when the variable is not set; the assets are then looked for under the
    // working directory.
    const char* root = std::getenv("LANTERNFIELD_SOURCE_DIR");
    // This points the store away from the listings written by the fixture, so the loads below read
    // the real assets.
    lf::AssetStore::SetAssetsDir(std::filesystem::path(root ? root : ".") / "assets");
    lf::AudioClipLoader::Register();
    EXPECT_EQ(ToString(AudioName::Battle_AllClear), "Battle_AllClear");
    // Pins one number in the middle of the enum: a name added or removed before it would shift the
    // value and fail here.
    EXPECT_EQ(static_cast<int>(AudioName::T101_atk), 64);
    // Entry 0 is left out; from 1 on, each name must have a clip of its own with a length above
    // zero, and must parse back to its own index.
    for (int i = 1; i < kAudioNameCount; ++i) {
        const std::string name(AllAudioNames()[i]);
        auto clip = lf::AssetStore::Load<lf::AudioClip>(AudioController::BundleOf(name), name);
        // An assertion rather than an expectation, since the clip is dereferenced on the next
        // lines.
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_GT(clip->Length(), 0) << name;
        AudioName parsed;
        // parsed has no initial value, so it is compared only after the parse has succeeded.
        EXPECT_TRUE(TryParseAudioName(name, parsed) && static_cast<int>(parsed) == i) << name;
    }
    // Names next to real ones, before the first and after the last are none.
    for (const char* unknown : {"", "A", "T101_hitSmall", "T101", "T101_atk ", "zzz"}) {
        // Preset to a real name, which shows that a failed parse leaves the output as it was.
        AudioName parsed = AudioName::Battle_AllClear;
        EXPECT_FALSE(TryParseAudioName(unknown, parsed)) << unknown;
        EXPECT_EQ(parsed, AudioName::Battle_AllClear) << unknown;
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(AudioControllerTest, AtMostFourCopiesPlayUntilOneEnds) {
    // Five requests in one frame: the first four play and the fifth is dropped, not queued.
    for (int i = 0; i < 5; ++i)
        Helper::SoundTriggerGold();
    EXPECT_EQ(backend->Plays("Common_Coin"), 4);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 4);
    // 0.5 s of real time: counted through the third frame, back in the pool on the fourth.
    Step(3, kDt);
    // After three frames, 0.375 s, the four copies still fill the limit, so this request is
    // refused as well and the total stays at 4.
    Helper::SoundTriggerGold();
    EXPECT_EQ(backend->Plays("Common_Coin"), 4);
    Step(1, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
    // The sources are kept for reuse after their sounds end, one for each copy that played.
    EXPECT_EQ(Audio()->emptySourceList.size(), 4u);
    // The next request plays on a pooled source.
    Helper::SoundTriggerGold();
    EXPECT_EQ(backend->Plays("Common_Coin"), 5);
    EXPECT_EQ(Audio()->emptySourceList.size(), 3u);
    // Five plays of one sound share a single loaded clip.
    EXPECT_EQ(Audio()->ClipSoureDict.size(), 1u);
}

// The wait for a sound's end follows real time, whatever the time scale: 0.5 s is four frames at
// speed 6, at speed 2 and in a paused game alike. The unTimeScale flag matters for very short
// sounds, as 0.1 s ends on the first frame with it and on the second without it, where the wait is
// at least 0.25 s.
TEST_F(AudioControllerTest, AOneShotStaysCountedForItsLengthOfRealTimeAtAnySpeed) {
    struct Case {
        const char* name;
        float scale;
        bool unTimeScale;
        int frames;  // frames of 1/8 s until it leaves the count
    } cases[] = {
        {"Common_Coin", 1, true, 4},        {"Common_Coin", 1, false, 4},
        {"Battle_TowerBuild", 6, false, 4},  // battle speed 6: not held six times longer
        {"Battle_TowerBuild", 2, false, 4}, {"Battle_TowerBuild", 0, false, 4},  // paused game
        {"Common_ButtonDown", 1, true, 1},                                       // 0.1 s
        {"Common_ButtonDown", 1, false, 2},  // on game time at least 0.25 s
    };
    for (const Case& c : cases) {
        // Each case starts with a new controller, so no copy or pooled source of the case before
        // can change its count.
        lf::Engine::Reset();
        backend = lf::AudioSystem::UseNullBackend();
        WriteContent();
        SetTimeScale(c.scale);
        Audio()->SoundPlay(c.name, nullptr, false, 0, c.unTimeScale, 1);
        ASSERT_EQ(Audio()->PlayingCount(c.name), 1) << c.name;
        // One frame short of the end the sound must still be counted. For a case of one frame this
        // steps nothing and looks at the sound just after it began.
        Step(c.frames - 1, kDt);
        EXPECT_EQ(Audio()->PlayingCount(c.name), 1) << c.name << " x" << c.scale;
        Step(1, kDt);
        EXPECT_EQ(Audio()->PlayingCount(c.name), 0) << c.name << " x" << c.scale;
    }
    SetTimeScale(1);
}

TEST_F(AudioControllerTest, CopiesBegunOnDifferentFramesEndEachOnItsOwnFrame) {
    // Sounds begun over several frames, some in the frame another ends: each stays counted for the frames
    // of its own length (frames of 1/8 s), and the pool hands out the source that ended first.
    struct Play {
        int frame;
        AudioName name;
        bool unTimeScale;
        int frames;  // frames of 1/8 s until it leaves the count
    } plays[] = {
        {0, AudioName::Common_Coin, true, 4},        {0, AudioName::Common_ButtonDown, true, 1},
        {1, AudioName::Common_ButtonDown, false, 2}, {1, AudioName::Battle_TowerBuild, false, 4},
        {2, AudioName::Common_Coin, false, 4},       {3, AudioName::Common_ButtonDown, true, 1},
        {4, AudioName::Common_Coin, true, 4},        {5, AudioName::Battle_TowerBuild, true, 4},
        {6, AudioName::Common_ButtonDown, false, 2}, {8, AudioName::Common_Coin, true, 4},
    };
    // Each of these is checked after each frame, so a wait that ends the wrong sound shows up at
    // once.
    const AudioName names[] = {AudioName::Common_Coin, AudioName::Common_ButtonDown,
                               AudioName::Battle_TowerBuild};
    lf::AudioSource* firstEnded = nullptr;
    // The last sound begins in frame 8 and leaves the count in frame 11, so 14 frames cover the
    // whole table and a little silence after it.
    for (int frame = 0; frame < 14; ++frame) {
        for (const Play& p : plays)
            if (p.frame == frame) Audio()->SoundPlay(p.name, nullptr, false, 0, p.unTimeScale, 1);
        // Taken before the step, because the button's sound lasts one frame and has left the
        // playing list after it.
        if (frame == 0) firstEnded = Audio()->playingSoundSourceDict["Common_ButtonDown"].front().Get();
        Step(1, kDt);
        for (AudioName name : names) {
            int counted = 0;
            // The count is read after the step, so the frame in which a sound begins is already
            // its first. A coin begun in frame 0 for 4 frames is counted after frames 0, 1 and 2
            // and gone after frame 3; a sound of one frame is never seen here.
            for (const Play& p : plays)
                counted += p.name == name && p.frame <= frame && frame < p.frame + p.frames - 1;
            EXPECT_EQ(Audio()->PlayingCount(ToString(name)), counted) << ToString(name) << " frame " << frame;
        }
        if (frame == 0) {
            // The first to end is the next to play.
            ASSERT_FALSE(Audio()->emptySourceList.empty());
            EXPECT_EQ(Audio()->emptySourceList.front().Get(), firstEnded);
        }
    }
    // One play for each row of the table: no row was refused by the limit of four copies.
    EXPECT_EQ(backend->Plays(), 10);
}

// Plays a sound from a routine, a given number of frames after it began.
class LaterPlayer : public lf::Component {
  public:
    lf::Routine PlayAfter(int frames, AudioName name) {
        for (int i = 0; i < frames; ++i)
            co_await lf::NextFrame{};
        AudioController::Instance()->SoundPlay(name, nullptr, false, 0, true, 1);
    }
};

TEST_F(AudioControllerTest, ASoundBegunByARoutineWaitsFromTheNextFrame) {
    // The routine runs before the sounds' waits are counted in its frame: that frame still does not count.
    LaterPlayer* player = lf::GameObject::Create("Player")->AddComponent<LaterPlayer>();
    // The routine plays the coin in the second frame, from inside the frame's own update instead
    // of between two steps.
    player->StartCoroutine(player->PlayAfter(2, AudioName::Common_Coin));
    // Another sound is already waiting for its end when the coin begins, so the controller is
    // counting waits in that very frame.
    Audio()->SoundPlay(AudioName::Battle_TowerBuild, nullptr, false, 0, true, 1);
    Step(2, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 1);
    // If the coin's first frame counted, frames 2 to 5 would make 0.5 s and it would be gone here.
    // Counted from frame 3, it ends on frame 6.
    Step(3, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 1);
    Step(1, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
}

TEST_F(AudioControllerTest, SoundsAreCountedAgainAfterEverySoundWasStoppedOrForgotten) {
    Audio()->SoundPlay(AudioName::Common_Coin);
    Audio()->SoundAllStop();
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
    Audio()->SoundPlay(AudioName::Common_Coin);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 1);
    // Clear also drops the copy begun just before from the count. Were it still counted, just
    // three of the next five requests would play, and the total would be 5 instead of 6.
    Audio()->Clear();
    for (int i = 0; i < 5; ++i)
        Audio()->SoundPlay(AudioName::Common_Coin);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 4);
    EXPECT_EQ(Audio()->ClipSoureDict.size(), 1u);
    EXPECT_EQ(backend->Plays("Common_Coin"), 6);
    Step(4, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
}

// A sound stopped before its end goes back to the pool once, and its end, when it comes, leaves alone the
// next sound played on its source.
TEST_F(AudioControllerTest, AStoppedSoundIsPooledOnceAndItsEndLeavesTheNextSoundOnItsSource) {
    // The two ways to stop a sound, all at once and by name, must treat the pool and the pending
    // end alike.
    for (const bool all : {true, false}) {
        lf::Engine::Reset();
        backend = lf::AudioSystem::UseNullBackend();
        WriteContent();
        Audio()->SoundPlay("Common_Coin", nullptr, false, 0, true, 1);  // over on the fourth frame
        Step(1, kDt);
        if (all)
            Audio()->SoundAllStop();
        else
            Audio()->SoundStop("Common_Coin", nullptr);
        // The source is back in the pool as soon as the sound is stopped, without waiting for the
        // clip's end.
        ASSERT_EQ(Audio()->emptySourceList.size(), 1u) << all;
        lf::AudioSource* source = Audio()->emptySourceList.front().Get();
        Step(1, kDt);
        Audio()->SoundPlay("Battle_TowerBuild", nullptr, false, 0, true, 1);
        // The empty pool shows that the tower's sound took the coin's old source, which is what
        // makes the late end of the coin matter.
        ASSERT_TRUE(Audio()->emptySourceList.empty()) << all;
        // The coin's end passes; the tower's sound plays on its source until its own.
        Step(3, kDt);
        EXPECT_TRUE(Audio()->emptySourceList.empty()) << all;
        EXPECT_TRUE(source->GetGameObject().ActiveSelf()) << all;
        EXPECT_EQ(Audio()->PlayingCount("Battle_TowerBuild"), 1) << all;
        Step(1, kDt);
        EXPECT_EQ(Audio()->PlayingCount("Battle_TowerBuild"), 0) << all;
        // One entry, not two: a source pooled twice could be handed to two sounds at once.
        EXPECT_EQ(Audio()->emptySourceList.size(), 1u) << all;
    }
}

TEST_F(AudioControllerTest, PausingAllSoundsStretchesTheEndWaitAndRefusesNewSounds) {
    Audio()->SoundPlay(AudioName::Common_Coin, nullptr, false, 0, true, 1);
    // Two frames use up 0.25 s of the coin's 0.5 s.
    Step(2, kDt);
    Audio()->SoundAllPause();
    EXPECT_EQ(backend->Pauses(), 1);
    // A request made during the pause is dropped: it neither plays now nor starts after the
    // resume.
    Audio()->SoundPlay(AudioName::Common_Coin, nullptr, false, 0, true, 1);
    EXPECT_EQ(backend->Plays("Common_Coin"), 1);
    // 2.5 s, five times the clip's length, pass without being counted. After the resume the
    // remaining 0.25 s still take two frames.
    Step(20, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 1);
    Audio()->SoundAllResume();
    Step(1, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 1);
    Step(1, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
}

TEST_F(AudioControllerTest, SoundOffStopsEffectsButNotMusic) {
    // The two kinds of sound have separate switches: useSound gates the effects, while the music
    // started below plays although it is off.
    SaveData::useSound = false;
    Helper::SoundCommonDown();
    Audio()->SoundPlay(AudioName::Battle_TowerBuild);
    EXPECT_EQ(backend->Plays(), 0);
    Audio()->BGMPlay(AudioName::BGM_Main, 1, true);
    EXPECT_EQ(backend->Plays("BGM_Main"), 1);
    ASSERT_TRUE(Audio()->BGMAudioSource);
    EXPECT_TRUE(Audio()->BGMAudioSource->IsPlaying());
    // Music is never counted, so stopping every sound leaves it playing.
    SaveData::useSound = true;
    // Starts an effect now that sounds are on, so that stopping all of them has something to stop.
    Helper::SoundCommonDown();
    Audio()->SoundAllStop();
    EXPECT_TRUE(Audio()->BGMAudioSource->IsPlaying());
    EXPECT_EQ(Audio()->PlayingCount("Common_ButtonDown"), 0);
}

TEST_F(AudioControllerTest, TheCurrentTrackDoesNotRestartAndTheFirstIsAlsoTheLast) {
    Audio()->BGMPlay(AudioName::BGM_Main, 1, true);
    // With no earlier track, the first one is recorded as the last too, so going back to the last
    // track has a target from the start.
    EXPECT_EQ(Audio()->currBGM, AudioName::BGM_Main);
    EXPECT_EQ(Audio()->lastBGM, AudioName::BGM_Main);
    // A request for the track already playing neither starts it again nor moves the record of the
    // last track.
    Audio()->BGMPlay(AudioName::BGM_Main, 1, true);
    EXPECT_EQ(backend->Plays("BGM_Main"), 1);
    EXPECT_EQ(Audio()->lastBGM, AudioName::BGM_Main);
    // A new track pushes the current one into lastBGM, which BGMLastPlay reads further down.
    Audio()->BGMPlay(AudioName::BGM_win, 1, false);
    EXPECT_EQ(backend->Plays("BGM_win"), 1);
    EXPECT_EQ(Audio()->lastBGM, AudioName::BGM_Main);
    EXPECT_EQ(Audio()->currBGM, AudioName::BGM_win);
    EXPECT_EQ(backend->ActiveVoices(), 1);  // the old track was stopped
    EXPECT_EQ(Audio()->BGMAudioSource->Clip()->Name(), "BGM_win");
    // The music lives under its own holder, kept across scenes.
    EXPECT_EQ(Audio()->BGMAudioSource->GetGameObject().GetTransform().Parent(),
              &Audio()->BGMParent->GetTransform());
    Audio()->BGMLastPlay();
    EXPECT_EQ(Audio()->currBGM, AudioName::BGM_Main);
    EXPECT_EQ(backend->Plays("BGM_Main"), 2);
}

TEST_F(AudioControllerTest, MusicOffRecordsTheTrackAndMusicOnStartsIt) {
    SaveData::useBGM = false;
    // With music off the request is not lost: the track is recorded as current, but no source is
    // made and nothing plays.
    Audio()->BGMPlay(AudioName::BGM_Battle, 1, true);
    EXPECT_EQ(backend->Plays(), 0);
    EXPECT_EQ(Audio()->currBGM, AudioName::BGM_Battle);
    SaveData::useBGM = true;
    // Without a source there is nothing to unpause, so the resume starts the recorded track
    // instead.
    Audio()->BGMResume();
    EXPECT_TRUE(log.Contains(" BGMAudioSource is null : True"));
    EXPECT_EQ(backend->Plays("BGM_Battle"), 1);
    // With a source, off pauses and on resumes it.
    Audio()->BGMPause();
    EXPECT_TRUE(Audio()->BGMAudioSource->IsPaused());
    Audio()->BGMResume();
    EXPECT_TRUE(log.Contains(" BGMAudioSource is null : False"));
    EXPECT_FALSE(Audio()->BGMAudioSource->IsPaused());
    // Still one play: the second resume continued the paused source and did not start the track
    // again.
    EXPECT_EQ(backend->Plays("BGM_Battle"), 1);
    // Stopping with record forgets the track; the next plain play takes the scene's default.
    Audio()->BGMStop(true);
    EXPECT_EQ(Audio()->currBGM, AudioName::Null);
    EXPECT_FALSE(Audio()->BGMAudioSource);
}

TEST_F(AudioControllerTest, TheDefaultTrackFollowsTheSceneName) {
    lf::SceneManager::Register("UIScene", nullptr);
    lf::SceneManager::Register("NormalStage", nullptr);
    struct Case {
        const char* scene;
        AudioName track;
    } cases[] = {{"UIScene", AudioName::BGM_Main}, {"NormalStage", AudioName::BGM_Battle}};
    for (const Case& c : cases) {
        ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate(c.scene));
        // Forgets the track of the scene before. Null then names no track, and the scene decides:
        // BGM_Main for UIScene, BGM_Battle for NormalStage.
        Audio()->ResetBGM();
        Audio()->BGMPlay(AudioName::Null, 1, true);
        EXPECT_EQ(Audio()->currBGM, c.track) << c.scene;
        ASSERT_TRUE(Audio()->BGMAudioSource);
        EXPECT_EQ(Audio()->BGMAudioSource->Clip()->Name(), ToString(c.track));
    }
}

// A failed load leaves nothing in the clip dictionary, so a later request asks the store again and
// succeeds once the sound is listed.
TEST_F(AudioControllerTest, AMissingClipIsLoggedAndTriedAgain) {
    Audio()->SoundPlay(AudioName::Common_Dia);
    EXPECT_EQ(log.Count("无音效"), 1);
    EXPECT_TRUE(Audio()->ClipSoureDict.empty());
    content->Write("GameRes/ABPrefab/Audio/Common/sounds.json", R"({"Common_Dia": 0.5})");
    Audio()->SoundPlay(AudioName::Common_Dia);
    EXPECT_EQ(backend->Plays("Common_Dia"), 1);
}

TEST_F(AudioControllerTest, OnlyTheFirstCopyOfALoopingSoundIsHeard) {
    Audio()->SoundPlay(AudioName::Common_Coin, nullptr, true);
    Audio()->SoundPlay(AudioName::Common_Coin, nullptr, true);
    // A reference, so it shows the list as it changes when copies are stopped below.
    auto& list = Audio()->playingSoundSourceDict["Common_Coin"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_FALSE(list[0]->Mute());
    EXPECT_TRUE(list[1]->Mute());
    // Loops never end by themselves.
    Step(40, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 2);
    // Stopping the heard copy lets the other be heard.
    Audio()->SoundStop(list[0].Get(), true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->Mute());
    Audio()->SoundStop(AudioName::Common_Coin, nullptr);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
}

TEST_F(AudioControllerTest, SoundsOfALeftSceneStopCountingAndTheControllerStays) {
    lf::SceneManager::Register("UIScene", nullptr);
    lf::SceneManager::Register("NormalStage", nullptr);
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("UIScene"));
    // Four copies fill the limit. If they stayed counted after the scene was left, the request at
    // the end would be refused.
    for (int i = 0; i < 4; ++i)
        Audio()->SoundPlay(AudioName::Common_Coin);
    Audio()->BGMPlay(AudioName::BGM_Main, 1, true);
    AudioController* before = Audio();
    ASSERT_TRUE(lf::SceneManager::LoadSceneImmediate("NormalStage"));
    Step(1, kDt);
    EXPECT_EQ(Audio(), before);
    // The holder of the effects went with the old scene, and the next effect makes a new one. The
    // music's source is not part of the scene and survives.
    EXPECT_FALSE(Audio()->TwoDSourceParent);
    EXPECT_TRUE(Audio()->BGMAudioSource);  // the music goes on
    // With the step above this makes four frames, so the waits of the lost copies run out although
    // their sources are gone.
    Step(3, kDt);
    EXPECT_EQ(Audio()->PlayingCount("Common_Coin"), 0);
    Audio()->SoundPlay(AudioName::Common_Coin);
    EXPECT_EQ(backend->Plays("Common_Coin"), 5);
    EXPECT_TRUE(Audio()->TwoDSourceParent);
}

}  // namespace
