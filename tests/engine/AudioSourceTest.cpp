/*
 * Checks when voices start and end by playing silent clips through a null backend that counts
 * plays, stops, pauses and resumes. Frames are stepped by hand, and the tests compare what a
 * source reports with what the backend has counted. The backend pointer must belong to the current
 * audio system, so it is fetched again after an engine reset. The last test leaves sources aside
 * and builds WAV and Ogg bytes to check how a clip gets its length.
 */
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

class AudioSourceTest : public test::EngineTest {
  protected:
    std::shared_ptr<NullAudioBackend> backend;
    void SetUp() override {
        EngineTest::SetUp();
        backend = AudioSystem::UseNullBackend();
    }
    // Play on awake is off, so a source made here stays silent until the test plays it and the
    // play counts stay exact.
    AudioSource* MakeSource(float length, bool loop = false) {
        AudioSource* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetPlayOnAwake(false);
        s->SetClip(AudioClip::Silent("hit", length));
        s->SetLoop(loop);
        return s;
    }
};

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthOfRealTime) {
    struct Case {
        float timeScale;
        double after;
        bool playing;
    };
    // A 1 s clip started in the first frame, frames of 0.02 s.
    const Case cases[] = {
        {1, 0.98, true}, {1, 1.0, false}, {0, 0.98, true}, {0, 1.0, false}, {3, 0.98, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " after " << c.after);
        // Each case gets a new engine and backend, so Plays() counts that case alone. The time
        // scale is set after the reset.
        Engine::Reset();
        backend = AudioSystem::UseNullBackend();
        SetTimeScale(c.timeScale);
        AudioSource* s = MakeSource(1);
        Step();
        s->Play();
        EXPECT_TRUE(s->IsPlaying());
        // Timed by game time, the clip would be over after about 0.33 s at scale 3 and would never
        // end at scale 0.
        StepSeconds(c.after);
        EXPECT_EQ(s->IsPlaying(), c.playing);
        EXPECT_EQ(backend->ActiveVoices(), c.playing ? 1 : 0);
        EXPECT_EQ(backend->Plays(), 1);
    }
}

TEST_F(AudioSourceTest, CountsOfPlaysStopsAndVoices) {
    AudioSource* a = MakeSource(2);
    AudioSource* loop = MakeSource(0.5f, true);
    Step();
    a->Play();
    a->Play();  // restarts: the first voice stops
    loop->Play();
    a->PlayOneShot(AudioClip::Silent("coin", 0.3f));
    // Four plays: a twice, the loop and the coin. The restart stopped one, which leaves three
    // voices, as a one-shot sounds beside the source's own clip.
    EXPECT_EQ(backend->Plays(), 4);
    EXPECT_EQ(backend->Plays("coin"), 1);
    EXPECT_EQ(backend->Stops(), 1);
    EXPECT_EQ(backend->ActiveVoices(), 3);
    StepSeconds(0.4);  // the one-shot is over
    EXPECT_EQ(backend->ActiveVoices(), 2);
    EXPECT_EQ(a->VoiceCount(), 1);
    StepSeconds(5);  // a loop goes on
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_FALSE(a->IsPlaying());
    loop->GetGameObject().SetActive(false);  // disabling stops it
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(backend->ActiveVoices(), 0);
    // A voice that runs out counts as a stop too: the restart, the coin, the end of a and the
    // disabled loop make 4, one for each play.
    EXPECT_EQ(backend->Stops(), 4);
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    AudioSource* s = MakeSource(1);
    Step();
    s->Play();
    StepSeconds(0.5);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(backend->Pauses(), 1);
    StepSeconds(3);
    EXPECT_NEAR(s->PlaybackTime(), 0.5f, 1e-4f);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    // 0.5 s before the pause and 0.48 s after it make 0.98 s, so the clip still plays; the next
    // 0.02 s frame completes its 1 s.
    StepSeconds(0.48);
    EXPECT_TRUE(s->IsPlaying());
    StepSeconds(0.02);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(backend->Resumes(), 1);
}

TEST_F(AudioSourceTest, EveryVoiceStopsOnTheFrameItIsOver) {
    // A seeded run of plays, one-shots of many lengths, pauses, resumes and stops on two sources, with
    // frames of uneven length: after every frame the backend sounds exactly the voices not yet over.
    AudioSource* sources[] = {MakeSource(0.7f), MakeSource(0.15f)};
    Step();
    // The fixed seed makes a failure repeatable. Adding or reordering calls to next changes the
    // whole run.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        // Unsigned arithmetic wraps at 32 bits by definition. The shift skips the low bits, which
        // vary least in a generator of this kind.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int frame = 0; frame < 600; ++frame) {
        AudioSource* s = sources[next(2)];
        switch (next(12)) {
            case 0:
                s->Play();
                break;
            case 1:
            case 2:
                s->PlayOneShot(AudioClip::Silent("shot", 0.01f * static_cast<float>(1 + next(90))));
                break;
            case 3:
                s->Pause();
                break;
            case 4:
                s->UnPause();
                break;
            case 5:
                // Stops come in about 1 of 48 frames, so that voices have time to overlap and run
                // out by themselves.
                if (next(4) == 0) s->Stop();
                break;
            default:
                break;
        }
        Step(1, 0.005 * static_cast<double>(1 + next(8)));
        ASSERT_EQ(backend->ActiveVoices(), sources[0]->VoiceCount() + sources[1]->VoiceCount())
            << "frame " << frame;
    }
}

TEST_F(AudioSourceTest, MuteVolumeAndMissingClips) {
    AudioSource* s = MakeSource(1);
    s->SetVolume(0.6f);
    s->SetSpatialBlend(1);
    Step();
    s->Play();
    ASSERT_NE(backend->LastPlay(), nullptr);
    int voice = backend->LastPlay()->voice;
    EXPECT_FLOAT_EQ(backend->Volume(voice), 0.6f);
    EXPECT_FLOAT_EQ(backend->LastPlay()->spatialBlend, 1);
    s->SetMute(true);
    // Mute brings the voice to 0 at the backend while the source keeps its own volume, so unmuting
    // restores 0.6.
    EXPECT_FLOAT_EQ(backend->Volume(voice), 0);
    s->SetMute(false);
    EXPECT_FLOAT_EQ(backend->Volume(voice), 0.6f);

    AudioSource* empty = GameObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    empty->PlayOneShot(nullptr);
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_EQ(backend->Plays(), 1);

    // Play on awake with a clip.
    GameObject* go = GameObject::Create("Auto");
    // Inactive while it is set up, so that the source awakes with its clip already in place.
    go->SetActive(false);
    AudioSource* autoPlay = go->AddComponent<AudioSource>();
    autoPlay->SetClip(AudioClip::Silent("bgm"));
    go->SetActive(true);
    EXPECT_TRUE(autoPlay->IsPlaying());
    EXPECT_EQ(backend->Plays("bgm"), 1);
}

// WAV and Ogg numbers are stored low byte first: 16000 is 0x3E80, so Put32 appends 80 3E 00 00.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.insert(v.end(), {uint8_t(x), uint8_t(x >> 8)});
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    v.insert(v.end(), {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), uint8_t(x >> 24)});
}

TEST_F(AudioSourceTest, ClipsFromFilesKnowTheirLength) {
    // A WAV of 0.25 s: 8000 Hz, mono, 16 bits.
    std::vector<uint8_t> wav;
    uint32_t samples = 2000;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus 4000 bytes of samples.
    Put32(wav, 36 + samples * 2);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(wav, 16);
    Put16(wav, 1);
    Put16(wav, 1);
    Put32(wav, 8000);
    // Bytes per second: 8000 samples of 2 bytes on one channel. The 4000 data bytes thus last 0.25
    // s.
    Put32(wav, 16000);
    Put16(wav, 2);
    Put16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    Put32(wav, samples * 2);
    wav.resize(wav.size() + samples * 2, 0);
    std::filesystem::path path = std::filesystem::temp_directory_path() / "lf_audio_test_click.wav";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()), wav.size());
    auto clip = AudioClip::LoadFile(path.string());
    // Removed before the ASSERT, which would otherwise leave the file behind on failure.
    std::filesystem::remove(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "lf_audio_test_click");
    EXPECT_NEAR(clip->Length(), 0.25f, 1e-5f);
    EXPECT_TRUE(clip->HasSamples());

    // An Ogg stream's length comes from its last granule position: 66150 samples at 44100 Hz.
    std::vector<uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0};
    // The rest of the page header, checksum included, stays zero; the length is found without it.
    ogg.insert(ogg.end(), 14, 0);
    ogg.insert(ogg.end(), {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2});
    Put32(ogg, 44100);
    ogg.insert(ogg.end(), 20, 0);
    ogg.insert(ogg.end(), {'O', 'g', 'g', 'S', 0, 4});
    Put32(ogg, 66150);
    // The granule position has 64 bits, so this is its high half. 66150 / 44100 gives the 1.5 s
    // expected below.
    Put32(ogg, 0);
    ogg.insert(ogg.end(), 20, 0);
    auto vorbis = AudioClip::FromBytes("theme", ogg);
    ASSERT_TRUE(vorbis);
    EXPECT_NEAR(vorbis->Length(), 1.5f, 1e-5f);
    EXPECT_EQ(vorbis->Frequency(), 44100);

    EXPECT_FALSE(AudioClip::FromBytes("junk", {1, 2, 3, 4, 5}));
    EXPECT_FALSE(AudioClip::LoadFile("/nonexistent/boom.wav"));
    // One error each for the junk bytes and the missing file; the two good clips logged none.
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_FLOAT_EQ(AudioClip::Silent("none")->Length(), AudioClip::kNominalLength);
}

}  // namespace
}  // namespace lf
