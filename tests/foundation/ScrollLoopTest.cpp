/*
 * Builds a list of six cells, lets the layout place them once, and checks how ScrollLoop then
 * takes over from the layout, moves cells from one end to the other and snaps after a drag. Each
 * test calls Build first, which records the cell heights while the layout still sets them. Later
 * checks compare the cells with those heights and read the sibling order as a string of digits.
 */
#include "foundation/widgets/ScrollLoop.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/EngineTest.h"

namespace {

using lf::GameObject;
using lf::RectTransform;

// The hero list: six 100-high cells 20 apart in one column.
class ScrollLoopTest : public lf::test::EngineTest {
  protected:
    // These pointers are null until Build has run. The objects belong to the scene, not to the
    // fixture.
    ScrollLoop* loop = nullptr;
    RectTransform* content = nullptr;
    lf::GridLayoutGroup* grid = nullptr;
    std::vector<float> laidOut;  // the layout's cell heights, by cell index

    void Build(bool runOnStart) {
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<lf::Canvas>();
        GameObject* list = GameObject::CreateWith<RectTransform>("scrHero", &canvas->GetTransform());
        dynamic_cast<RectTransform&>(list->GetTransform()).SetSizeDelta({100, 400});
        list->AddComponent<lf::Image>();
        GameObject* c = GameObject::CreateWith<RectTransform>("Content", &list->GetTransform());
        content = &dynamic_cast<RectTransform&>(c->GetTransform());
        // Anchored and pivoted at the top, so the content grows downwards: six cells and five gaps
        // make 6 * 100 + 5 * 20 = 700, more than the 400 of the list.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        grid = c->AddComponent<lf::GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({0, 20});
        grid->SetConstraint(lf::GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(1);
        c->AddComponent<lf::ContentSizeFitter>()->SetVerticalFit(
            lf::ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 6; ++i)
            GameObject::CreateWith<RectTransform>("btnHero" + std::to_string(i), content);
        auto* scroll = list->AddComponent<lf::ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        loop = list->AddComponent<ScrollLoop>();
        // Set before the first frame, so that the component finds the choice when it starts.
        loop->RunOnStart = runOnStart;
        // One frame for the layout to place the cells. The heights must be read before Init, which
        // switches the grid off.
        Step();
        for (int i = 0; i < 6; ++i)
            laidOut.push_back(content->GetChild(i)->LocalPosition().y);
        if (!runOnStart) loop->Init();  // the screen sets it up itself, control taken at once
    }
    std::string Order() const {
        // Drops the seven letters of btnHero and leaves the number, so 123450 means that btnHero1
        // is the first child and btnHero0 the last.
        std::string s;
        for (lf::Transform* t : content->Children())
            s += t->GetGameObject().Name().substr(7);
        return s;
    }
};

TEST_F(ScrollLoopTest, TakesControlAfterOneSecondOfGameTime) {
    Build(true);
    EXPECT_TRUE(loop->inited);
    EXPECT_FLOAT_EQ(loop->movementLimit, 120);
    // The first switch point lies one step, cell plus gap, above where the content starts.
    EXPECT_FLOAT_EQ(loop->valuePoint, content->LocalPosition().y + 120);
    // Two seconds of frames with game time stopped must not count towards the one second. After
    // that, 0.9 is still too short and 0.9 + 0.2 is enough.
    SetTimeScale(0);
    StepSeconds(2);
    EXPECT_TRUE(grid->Enabled());
    SetTimeScale(1);
    StepSeconds(0.9);
    EXPECT_TRUE(grid->Enabled());
    StepSeconds(0.2);
    EXPECT_FALSE(grid->Enabled());
    // Cells now change ends instead of the content having an end, so the scroll has no limits and
    // the fitter no longer sets the height.
    EXPECT_EQ(loop->sRect->GetMovementType(), lf::ScrollRect::MovementType::Unrestricted);
    EXPECT_EQ(loop->sSizeFitter->VerticalFit(), lf::ContentSizeFitter::FitMode::Unconstrained);
}

TEST_F(ScrollLoopTest, SetCellToFirstSiblingRotatesTheCells) {
    Build(false);
    // Confirms that the layout really ran: 100 + 20 per step, negative because y falls down the
    // list.
    ASSERT_EQ(laidOut[1] - laidOut[0], -120);
    EXPECT_FALSE(grid->Enabled());
    // Hero 2 to place 1: one step up, the first cell goes below the last.
    loop->SetCellToFirstSibling(2, 1);
    EXPECT_EQ(Order(), "123450");
    EXPECT_FLOAT_EQ(content->GetChild(1)->LocalPosition().y, laidOut[1]);
    EXPECT_FLOAT_EQ(content->GetChild(5)->LocalPosition().y, laidOut[5]);
    // Once dragged, the target place is one further: hero 1, now first, goes two places down.
    loop->Draged = true;
    loop->SetCellToFirstSibling(1, 1);
    EXPECT_EQ(loop->toIndex, 2);
    EXPECT_EQ(Order(), "501234");
    // Heights belong to places and not to cells. Two turns back, 123450 to 012345 to 501234, leave
    // child i at the height the layout gave place i.
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(content->GetChild(i)->LocalPosition().y, laidOut[static_cast<size_t>(i)]) << i;
    loop->ResetCellIndex();
    EXPECT_FALSE(loop->Draged);
}

TEST_F(ScrollLoopTest, ASlowReleaseSnapsAtMostSevenAndAHalfAFrameAndReportsTheNearestCell) {
    Build(false);
    GameObject* marker = GameObject::Create("Marker");
    // The marker stands where cell 0 is now. Cell 2 lies two steps of 120 below, so it is the
    // nearest once the content has risen by 240.
    marker->GetTransform().SetPosition(content->GetChild(0)->Position());
    loop->targetTr = marker;
    std::vector<std::string> reported;
    // Collecting the names also shows that the callback ran just once for the whole snap.
    loop->SetAdsorAc([&](GameObject* cell) { reported.push_back(cell->Name()); });
    float start = content->LocalPosition().y;
    lf::PointerEventData e;
    loop->OnBeginDrag(e);
    // Set between the two drag calls because OnEndDrag judges the speed at release. A positive y
    // gives direction 1.
    loop->sRect->SetVelocity({0, 10});  // slower than the snap limit, moving up
    loop->OnEndDrag(e);
    EXPECT_EQ(loop->lastMoveDir, 1);
    float target = loop->valuePoint + loop->movementLimit;
    float last = start;
    int frames = 0;
    // The frame count forces at least one step, even if snapping is not yet flagged right after
    // the release.
    while (loop->adsorbing || frames == 0) {
        Step();
        ++frames;
        float y = content->LocalPosition().y;
        EXPECT_LE(y - last, 7.5f + 1e-3f);
        last = y;
        // A rise of 240 at no more than 7.5 a frame needs at least 32 frames. The limit ends the
        // test if the snap never finishes.
        ASSERT_LT(frames, 100);
    }
    EXPECT_FLOAT_EQ(content->LocalPosition().y, target);
    EXPECT_EQ(loop->lastMoveDir, 0);
    EXPECT_EQ(reported, std::vector<std::string>{"btnHero2"});
    EXPECT_EQ(Order(), "123450");  // one switch point was passed on the way
}

}  // namespace
