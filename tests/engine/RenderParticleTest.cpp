/*
 * Runs particle systems in frames of 0.1 s and checks how many particles remain and whether the
 * system still emits, plays or counts as alive. At normal speed the shared Puff helper adds one
 * particle a frame and keeps it for three, so expected counts can be worked out by hand. Playing
 * and alive are kept apart: Stop ends the first at once, while the second lasts until no particle
 * is left.
 */
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/backend/NullRenderer.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

class RenderParticleTest : public test::EngineTest {
  protected:
    // One second of ten particles a second, each living 0.3 s, not looping.
    ParticleSystem* Puff(GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("puff", parent ? &parent->GetTransform() : nullptr);
        auto* ps = go->AddComponent<ParticleSystem>();
        // Adding the component has already started it; these values still govern the whole run
        // because no Step has passed yet.
        ps->main.duration = 1;
        ps->main.loop = false;
        ps->main.startLifetime = 0.3f;
        ps->emission.rateOverTime = 10;
        return ps;
    }
};

TEST_F(RenderParticleTest, AOneShotSystemEmitsForItsDurationAndStopsWhenTheLastParticleDies) {
    ParticleSystem* ps = Puff();
    EXPECT_TRUE(ps->IsPlaying());  // played on enable
    struct Row {
        int frame;  // of 0.1 s
        int count;
        bool emitting, playing;
    };
    // A particle made in frame f is last counted in frame f + 2, so in frame 4 the fourth arrives
    // as the first goes and the count stays 3. The tenth is made in frame 10, just as emitting
    // ends; it is alone in frame 12, and its end in frame 13 also ends playing.
    const Row rows[] = {{1, 1, true, true},   {2, 2, true, true},   {3, 3, true, true},
                        {4, 3, true, true},   {9, 3, true, true},   {10, 3, false, true},
                        {11, 2, false, true}, {12, 1, false, true}, {13, 0, false, false}};
    int frame = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        // Rows hold absolute frame numbers and only the difference is stepped, 5 frames from row 4
        // to row 9, so they must stay in rising order.
        Step(r.frame - frame, 0.1);
        frame = r.frame;
        EXPECT_EQ(ps->ParticleCount(), r.count);
        EXPECT_EQ(ps->IsEmitting(), r.emitting);
        EXPECT_EQ(ps->IsPlaying(), r.playing);
        EXPECT_EQ(ps->IsAlive(), r.playing);
    }
    EXPECT_TRUE(ps->IsStopped());
    ps->Play();
    Step(1, 0.1);
    EXPECT_EQ(ps->ParticleCount(), 1);
}

TEST_F(RenderParticleTest, GameTimeRealTimeAndPause) {
    struct Case {
        const char* name;
        bool unscaled;
        float scale;
        int count;  // after 2 frames of 0.1 s
    };
    const Case cases[] = {{"game time", false, 1, 2},
                          {"game time, paused", false, 0, 0},
                          {"real time, paused", true, 0, 2},
                          {"game time, double speed", false, 2, 4}};  // two a step, the first two 0.2 s old
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        ParticleSystem* ps = Puff();
        ps->main.useUnscaledTime = c.unscaled;
        SetTimeScale(c.scale);
        Step(2, 0.1);
        EXPECT_EQ(ps->ParticleCount(), c.count);
        // A system held at time scale 0 still counts as playing, though it has made no particle.
        EXPECT_TRUE(ps->IsPlaying());
    }
}

TEST_F(RenderParticleTest, StopLetsParticlesLiveOutUnlessCleared) {
    ParticleSystem* ps = Puff();
    Step(3, 0.1);
    ps->Stop();
    // Unlike a one-shot that runs out by itself, a stopped system is not playing even while its
    // three particles live on.
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsAlive());
    Step(1, 0.1);
    EXPECT_EQ(ps->ParticleCount(), 2);
    Step(2, 0.1);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    Step(2, 0.1);
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    Step(1, 0.1);
    ps->Clear();  // clears, keeps playing
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());
    ps->GetGameObject().SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(RenderParticleTest, BurstsRepeatEachLoopAndChildrenFollowTheParent) {
    GameObject* root = GameObject::Create("effect");
    ParticleSystem* parent = root->AddComponent<ParticleSystem>();
    parent->main.duration = 0.5f;
    parent->main.startLifetime = 0.15f;
    parent->emission.rateOverTime = 0;
    parent->emission.bursts = {{0, 4}};
    ParticleSystem* child = Puff(root);
    child->main.playOnAwake = false;
    // The flag above comes too late, as the child started when it was added. Without this stop,
    // the check after the parent's Play would prove nothing.
    child->Stop();
    parent->Stop();
    parent->Play();  // with its children
    EXPECT_TRUE(child->IsPlaying());
    Step(1, 0.1);
    EXPECT_EQ(parent->ParticleCount(), 4);
    Step(2, 0.1);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_TRUE(parent->IsAlive());  // looping
    Step(3, 0.1);                    // 0.6 s: the second cycle's burst
    // Cycles last 0.5 s, so the second burst is due at 0.5 s and its particles are still younger
    // than 0.15 s here.
    EXPECT_EQ(parent->ParticleCount(), 4);
    parent->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child->IsAlive());
    EXPECT_FALSE(parent->IsAlive());
}

TEST_F(RenderParticleTest, ASeededRunRepeatsAndParticlesAreDrawn) {
    auto run = [this](uint64_t seed) {
        Engine::Reset();
        // Seeded after the reset and before any particle is made, so each run draws its numbers
        // from the same start.
        Random::InitState(seed);
        ParticleSystem* ps = Puff();
        ps->shapeRadius = 0.5f;
        Step(3, 0.1);
        std::vector<float> xs;
        for (const auto& p : ps->Particles())
            xs.push_back(p.position.x);
        return xs;
    };
    std::vector<float> a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);

    Engine::Reset();
    // 1280 pixels over a view 12.8 units high give 100 a unit, so the start size of 0.2 becomes 20
    // pixels.
    FrameRenderer::SetBackend(std::make_shared<NullRenderer>(720, 1280));
    Puff()->main.startSize = 0.2f;
    Step(2, 0.1);
    int drawn = 0;
    for (const DrawItem& item : FrameRenderer::LastList().Items())
        if (item.kind == DrawItem::Kind::Panel) {
            ++drawn;
            EXPECT_NEAR(item.quad.corners[1].x - item.quad.corners[0].x, 20, 1e-3);  // 100 pixels a unit
        }
    EXPECT_EQ(drawn, 2);
}

}  // namespace
}  // namespace lf
