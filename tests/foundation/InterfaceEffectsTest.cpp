/*
 * Drives small visual widgets and a few coordinate helpers, and checks the results through their
 * public fields and return values. The disc mesh and the cell mapping are plain calls whose
 * results come back at once, so no frame is stepped for them. The texture scroller and the effect
 * remover work frame by frame: a test sets their fields, calls Step and then reads what that frame
 * did. Effects that may be destroyed are watched through a Ref, because the raw pointer is no
 * longer usable once the object is gone.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/CircleImage.h"
#include "foundation/widgets/ParticleAutoDestruction.h"
#include "foundation/widgets/ScriptHelper.h"
#include "foundation/widgets/UVMove.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::GameObject;
using lf::Vector3Int;

class InterfaceEffectsTest : public lf::test::EngineTest {};

TEST_F(InterfaceEffectsTest, CircleImageDrawsTheFilledShareOfItsSlices) {
    // The number of rim points is fill times segments, cut down to a whole number: 0.99 * 40 =
    // 39.6 gives 39. An open arc has one triangle fewer than rim points, as 0.25 * 8 = 2 points
    // span one slice. Only the full disc has as many triangles as points, since its last slice
    // joins the first point again.
    struct Case {
        float fill;
        int segments;
        int outer;
        int triangles;
    } cases[] = {{0.5f, 40, 20, 19}, {1, 40, 40, 40}, {0.99f, 40, 39, 38}, {0.25f, 8, 2, 1}, {0, 40, 0, 0}};
    GameObject* canvas = GameObject::CreateWith<lf::RectTransform>("Canvas");
    canvas->AddComponent<lf::Canvas>();
    GameObject* go = GameObject::CreateWith<lf::RectTransform>("imgHead", &canvas->GetTransform());
    dynamic_cast<lf::RectTransform&>(go->GetTransform()).SetSizeDelta({200, 100});
    auto* image = go->AddComponent<CircleImage>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        image->fillPercent = c.fill;
        image->segements = c.segments;
        // BuildMesh reads the fields and the rectangle afresh on each call, so one image can serve
        // all the cases.
        CircleImage::Mesh mesh = image->BuildMesh();
        // The extra vertex is the centre, which is there even when nothing is filled.
        EXPECT_EQ(static_cast<int>(mesh.vertices.size()), c.outer + 1);
        EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        for (int index : mesh.indices)
            EXPECT_LT(index, static_cast<int>(mesh.vertices.size()));
    }
    // The full disc closes with (40, 0, 1); the half one leaves its last slice open.
    image->fillPercent = 1;
    image->segements = 40;
    CircleImage::Mesh full = image->BuildMesh();
    EXPECT_EQ(std::vector<int>(full.indices.end() - 3, full.indices.end()), (std::vector<int>{40, 0, 1}));
    // The radius is half the shorter side, around the rectangle's centre.
    EXPECT_FLOAT_EQ(full.vertices[1].position.x, 50);
    // Vertex 11 lies ten of forty slices past vertex 1, a quarter turn, so it sits straight above
    // the centre. The tolerance absorbs the rounding of the trigonometry.
    EXPECT_NEAR(full.vertices[11].position.y, 50, 1e-4f);
    // With the pivot in the lower left corner the 200 x 100 rectangle runs from (0, 0) to (200,
    // 100). The centre vertex moves to (100, 50) and the first rim point to 100 + 50 = 150.
    dynamic_cast<lf::RectTransform&>(go->GetTransform()).SetPivot({0, 0});
    CircleImage::Mesh corner = image->BuildMesh();
    EXPECT_FLOAT_EQ(corner.vertices[0].position.x, 100);
    EXPECT_FLOAT_EQ(corner.vertices[0].position.y, 50);
    EXPECT_FLOAT_EQ(corner.vertices[1].position.x, 150);
}

TEST_F(InterfaceEffectsTest, CellPositionsRoundTrip) {
    // Columns count to the right and rows count downwards from the origin: x is 3 + 2 = 5 and y is
    // 5 - 1 = 4. MapAxisPosition undoes this with 5 - 3 = 2 and 5 - 4 = 1.
    EXPECT_EQ(ScriptHelper::MapPosition(Vector3Int{3, 5, 0}, 2, 1), (Vector3Int{5, 4, 0}));
    EXPECT_EQ(ScriptHelper::MapAxisPosition(Vector3Int{3, 5, 0}, 5, 4), (Vector3Int{2, 1, 0}));
    // The float overload drops the origin's z: 7 goes in and 0 comes out.
    lf::Vector3 world = ScriptHelper::MapPosition(lf::Vector3{3, 5, 7}, 2, 1);
    EXPECT_EQ(world, (lf::Vector3{5, 4, 0}));
    // The origin with a negative x makes cells fall on both sides of zero, where a mistake in sign
    // would show.
    const Vector3Int origins[] = {{-4, 5, 0}, {0, 0, 0}, {3, 5, 0}};
    for (Vector3Int o : origins)
        for (int x = 0; x < 8; ++x)
            for (int y = 0; y < 11; ++y) {
                Vector3Int cell = ScriptHelper::MapPosition(o, x, y);
                EXPECT_EQ(ScriptHelper::MapAxisPosition(o, cell.x, cell.y), (Vector3Int{x, y, 0}));
            }
    // The differences are 3, 4 and 0, so the result is 9 + 16 = 25, with no square root taken.
    EXPECT_FLOAT_EQ(ScriptHelper::DistanceSqr({1, 2, 3}, {4, 6, 3}), 25);
}

TEST_F(InterfaceEffectsTest, UVMoveWrapsAnOffsetThatLeavesZeroToTwo) {
    GameObject* go = GameObject::Create("Water");
    auto* uv = go->AddComponent<UVMove>();
    Step();
    EXPECT_GE(uv->mat.mainTextureOffset.x, 0.01f);  // a random start in 0..1, then one step
    EXPECT_LE(uv->mat.mainTextureOffset.x, 1.01f);
    uv->mat.mainTextureOffset = {2.005f, -0.001f};
    Step();
    // The range is tested before the step is added: -0.001 + 0.01 would already be back inside and
    // would not wrap. The frame that wraps sets exactly 1 and adds nothing, so 1.01 comes only
    // with the next frame.
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.x, 1);
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.y, 1);
    Step();
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.x, 1.01f);
    // Exactly 2 is still inside: it grows once more before it wraps.
    uv->mat.mainTextureOffset = {2, 0};
    Step();
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.x, 2.01f);
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.y, 0.01f);
    Step();
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.x, 1);
    // Stopped, or an axis switched off, nothing moves.
    uv->horizontal = false;
    Step();
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.x, 1);
    uv->Run = false;
    // The vertical axis is still switched on here, so only Run can be what holds y in place.
    float y = uv->mat.mainTextureOffset.y;
    Step();
    EXPECT_FLOAT_EQ(uv->mat.mainTextureOffset.y, y);
}

TEST_F(InterfaceEffectsTest, AnEffectWithoutParticleSystemsGoesOnItsFirstFrame) {
    GameObject* destroyed = GameObject::Create("HitEffect");
    destroyed->AddComponent<ParticleAutoDestruction>()->isDestroy = true;
    GameObject* hidden = GameObject::Create("BuildEffect");
    // isDestroy keeps its default here, which means the finished effect is deactivated and the
    // object survives.
    hidden->AddComponent<ParticleAutoDestruction>();
    lf::Ref<GameObject> destroyedRef(destroyed), hiddenRef(hidden);
    Step();
    EXPECT_FALSE(destroyedRef);
    ASSERT_TRUE(hiddenRef);
    EXPECT_FALSE(hiddenRef->ActiveSelf());
}

TEST_F(InterfaceEffectsTest, AnEffectStaysWhileAChildSystemRuns) {
    GameObject* go = GameObject::Create("Explosion");
    GameObject* child = GameObject::Create("Sparks", &go->GetTransform());
    // The system sits on the child while the remover sits on the parent, so the search has to
    // cover the whole hierarchy.
    auto* sparks = child->AddComponent<lf::ParticleSystem>();
    go->AddComponent<ParticleAutoDestruction>()->isDestroy = true;
    lf::Ref<GameObject> ref(go);
    Step(10);
    ASSERT_TRUE(ref);
    // Clearing also takes away the live particles, so the system is finished at once and not only
    // when they have aged out.
    sparks->Stop(true, lf::ParticleSystem::StopBehavior::StopEmittingAndClear);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(InterfaceEffectsTest, TimeLimitRemovesAfterGameTime) {
    GameObject* go = GameObject::Create("Aura");
    // A running system is needed here, because an effect without one would be hidden in its first
    // frame, before the limit is set.
    auto* ps = go->AddComponent<lf::ParticleSystem>();
    auto* auto_ = go->AddComponent<ParticleAutoDestruction>();
    Step();
    auto_->TimeLimit(1);
    SetTimeScale(0);
    // At time scale 0 these two seconds add nothing to the limit. Afterwards 0.9 s is still below
    // 1 s, and 0.9 + 0.2 = 1.1 s is past it.
    StepSeconds(2);
    EXPECT_TRUE(go->ActiveSelf());
    SetTimeScale(1);
    StepSeconds(0.9);
    EXPECT_TRUE(go->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(go->ActiveSelf());
    (void)ps;
}

}  // namespace
