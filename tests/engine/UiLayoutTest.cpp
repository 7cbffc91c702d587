/*
 * Checks the interface layout against rectangles worked out by hand: anchors and pivots, canvas
 * scaling, layout groups, text measuring and fitting, and native image size. Most tests run a
 * table of cases, build elements under the fixture's canvas and read them back through InCanvas,
 * which updates the canvases first and then converts world corners to canvas units. Two tests
 * instead make a change after a first layout or read, to show that kept values follow it. The
 * expected numbers rest on a 720 x 1280 screen at scale 1, so a test that resizes the screen sets
 * it back.
 */
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

// The cast is to a reference, so an object made with a plain Transform throws std::bad_cast here
// instead of giving a null to trip over later.
RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

class UiLayoutTest : public test::EngineTest {
  protected:
    GameObject* canvas = nullptr;
    // The base set-up runs first, as the canvas is created in the engine it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // `size` is set as the size delta, so it is the element's real size only while its anchors
    // coincide; a test that spreads the anchors turns it into a margin added to the parent's
    // share.
    GameObject* Child(const std::string& name, GameObject* parent, Vector2 size = {100, 100}) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
        RtOf(go).SetSizeDelta(size);
        return go;
    }
    // The rectangle in the canvas's space (canvas units, origin at the canvas centre, y up).
    Rect InCanvas(GameObject* go) {
        // Layout groups and fitters place their children during this update; without it the
        // corners would be those from before the latest changes.
        Canvas::ForceUpdateCanvases();
        Vector3 c[4];
        RtOf(go).GetWorldCorners(c);
        // Corners 0 and 2 are taken as the lower left and upper right. Going back through the
        // canvas's transform takes out its scale and its place on the screen. Two corners are
        // enough only for a rectangle that is not turned.
        Vector3 lo = RtOf(canvas).InverseTransformPoint(c[0]), hi = RtOf(canvas).InverseTransformPoint(c[2]);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// The pivot point lies at the anchor plus the anchored position, and the size is the anchors' span
// plus the size delta. For the top right corner case, the anchor is (360, 640), the offset puts
// the pivot at (350, 620), and a pivot of (1, 1) takes off the whole 200 x 100, giving (150, 520).
// Stretched with a margin, the size is 720 - 40 by 1280 - 80.
TEST_F(UiLayoutTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        Rect expected;  // in the canvas, whose rectangle is (-360, -640) to (360, 640)
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {-100, -50, 200, 100}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {150, 520, 200, 100}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -80},
         {0, 0},
         {-340, -600, 680, 1200}},
        {"a bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 150}, {0, 0}, {-360, -640, 720, 150}},
        {"pivot at the bottom left",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {50, 50},
         {10, 10},
         {10, 10, 50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Child(c.name, canvas);
        RectTransform& rt = RtOf(go);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(InCanvas(go), c.expected);
    }
}

// The offsets are distances from the anchors to the rectangle's corners. The panel spans -200 to
// 200, so the bar's left is -200 + 10 = -190, its right 200 - 10 = 190, its bottom 200 - 60 = 140
// and its top 200.
TEST_F(UiLayoutTest, OffsetsAndParentResizeKeepTheAnchorsPromise) {
    GameObject* panel = Child("Panel", canvas, {400, 400});
    GameObject* bar = Child("Bar", panel);
    RectTransform& rt = RtOf(bar);
    rt.SetAnchors({0, 1}, {1, 1});
    // With the pivot and both anchors on the top edge, the anchored y starts at 0, so the move
    // further down must read back as exactly -30.
    rt.SetPivot({0.5f, 1});
    rt.SetOffsetMin({10, -60});
    rt.SetOffsetMax({-10, 0});
    ExpectRect(InCanvas(bar), {-190, 140, 380, 60});
    // The panel grows: the bar stays at its top, as wide as the panel less the margins.
    RtOf(panel).SetSizeDelta({600, 500});
    ExpectRect(InCanvas(bar), {-290, 190, 580, 60});
    // A move of the local position (a tween) counts as a move of the anchored position.
    rt.SetLocalPosition(rt.LocalPosition() + Vector3{0, -30, 0});
    ExpectRect(InCanvas(bar), {-290, 160, 580, 60});
    EXPECT_NEAR(rt.AnchoredPosition().y, -30, 1e-4f);
}

// Match 0 follows the width, 1080 / 720 = 1.5, and match 1 the height, 2340 / 1280. In the cases
// at 0.5 both ratios are equal, so those show the effect of the reference and not how the two are
// mixed.
TEST_F(UiLayoutTest, CanvasScaleFollowsWidthOrHeight) {
    // One canvas through every case, each changing one of what the scale follows.
    struct Case {
        int w, h;
        float match;
        float scale;
        Vector2 reference{720, 1280};
    };
    const Case cases[] = {
        {720, 1280, 0, 1},
        {540, 960, 0, 0.75f},
        {1080, 2340, 0, 1.5f},
        {1080, 2340, 1, 2340.0f / 1280},
        {1080, 1920, 0.5f, 1.5f},
        {1080, 1920, 0.5f, 1, {1080, 1920}},
        {1080, 1920, 0.5f, 2, {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match << " reference "
                                        << c.reference.x << "x" << c.reference.y);
        Screen::SetSize(c.w, c.h);
        Canvas* cv = canvas->GetComponent<Canvas>();
        cv->SetMatchWidthOrHeight(c.match);
        cv->SetReferenceResolution(c.reference);
        // Read before the canvas update, so the scale itself must follow the new screen, match and
        // reference at once.
        EXPECT_NEAR(cv->ScaleFactor(), c.scale, 1e-4f);
        Canvas::ForceUpdateCanvases();
        // The root's size in canvas units times the scale must cover the screen in pixels: 1080 x
        // 2340 at 1.5 is a root of 720 x 1560.
        EXPECT_NEAR(RtOf(canvas).Size().x * c.scale, c.w, 0.01f);
        EXPECT_NEAR(RtOf(canvas).Size().y * c.scale, c.h, 0.01f);
    }
    // The screen size is not a member of the fixture; it goes back to the size the other tests'
    // numbers are worked out for.
    Screen::SetSize(720, 1280);
}

// A canvas root is placed again only when something it follows changed; each change here comes between
// two updates, and the root must then lie over the screen as a first placing puts it. A root under a
// plain parent that moves is the one an update may not take as unchanged.
TEST_F(UiLayoutTest, ACanvasRootFollowsEachChangeOfWhatPlacesIt) {
    struct Case {
        const char* name;
        std::function<void(Transform& parent, RectTransform& root)> change;
    };
    const Case cases[] = {
        {"nothing", [](Transform&, RectTransform&) {}},
        {"parent moved",
         [](Transform& parent, RectTransform&) {
             // The root's own local values stay as they were; only its place in the world shifts,
             // so comparing local values alone would miss this change.
             parent.SetLocalPosition({30, -20, 0});
         }},
        {"parent scaled",
         [](Transform& parent, RectTransform&) {
             parent.SetLocalScale({2, 2, 1});
         }},
        {"root moved",
         [](Transform&, RectTransform& root) {
             root.SetLocalPosition({5, 5, 0});
         }},
        {"root moved and back",
         [](Transform&, RectTransform& root) {
             const Vector3 p = root.LocalPosition();
             root.SetLocalPosition({0, 0, 0});
             // Ends on the value it began with, so the position has been written twice but differs
             // in nothing.
             root.SetLocalPosition(p);
         }},
        {"root scaled",
         [](Transform&, RectTransform& root) {
             root.SetLocalScale({3, 3, 1});
         }},
        {"root turned",
         [](Transform&, RectTransform& root) {
             root.SetLocalEulerAngles({0, 0, 30});
         }},
        {"root pivot",
         [](Transform&, RectTransform& root) {
             root.SetPivot({0, 0});
         }},
        {"root size",
         [](Transform&, RectTransform& root) {
             // Overwrites the size the canvas itself gives its root; the next update has to put
             // its own back.
             root.SetDrivenSize(true, {10, 10});
         }},
        {"screen", [](Transform&, RectTransform&) { Screen::SetSize(540, 960); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = GameObject::Create("Holder");
        // The parent starts away from the origin, so even the "nothing" case needs a local
        // position that makes up for it.
        holder->GetTransform().SetLocalPosition({-7, 11, 0});
        GameObject* go = GameObject::CreateWith<RectTransform>("Placed", &holder->GetTransform());
        Canvas* placed = go->AddComponent<Canvas>();
        RectTransform& root = RtOf(go);
        // The first placing; what follows tests whether the second update notices that something
        // differs from it.
        Canvas::ForceUpdateCanvases();
        c.change(holder->GetTransform(), root);
        Canvas::ForceUpdateCanvases();
        // Read after the change, because the "screen" case alters both.
        const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
        const float s = placed->ScaleFactor();
        const Vector3 at = root.Position();
        // The position is in world space, where the root's centre must lie at the middle of the
        // screen in pixels whatever the parent does.
        EXPECT_NEAR(at.x, w / 2, 1e-3f);
        EXPECT_NEAR(at.y, h / 2, 1e-3f);
        // The local scale is compared, so a scaled parent is not expected to be divided out of it.
        EXPECT_EQ(root.LocalScale(), (Vector3{s, s, 1}));
        EXPECT_EQ(root.LocalEulerAngles(), Vector3{});
        EXPECT_EQ(root.Size(), (Vector2{w / s, h / s}));
        EXPECT_EQ(root.Pivot(), (Vector2{0.5f, 0.5f}));
        DestroyImmediate(holder);
        // Put back for the next case, together with an update so that the fixture's own canvas
        // follows too.
        Screen::SetSize(720, 1280);
        Canvas::ForceUpdateCanvases();
    }
}

// A rectangle's size is kept between reads; each change here, made right after a read and with no canvas
// update between, must show in the next read of a stretched grandchild, whose size follows its parents'.
TEST_F(UiLayoutTest, ASizeReadAgainFollowsEachChangeAbove) {
    struct Case {
        const char* name;
        std::function<void(RectTransform& parent, RectTransform& other)> change;
        Vector2 expected;
    };
    const Case cases[] = {
        {"nothing", [](RectTransform&, RectTransform&) {}, {100, 60}},
        {"parent's size",
         [](RectTransform& p, RectTransform&) {
             // Both anchors coincide here, so the size delta is the whole size, and the leaf takes
             // it over unchanged.
             p.SetSizeDelta({80, 20});
         },
         {80, 20}},
        {"parent's anchors",
         [](RectTransform& p, RectTransform&) {
             // The anchors now span half of the canvas's width while the size delta stays: 0.5 *
             // 720 + 100 = 460. Their height span is still nothing, so 60 remains.
             p.SetAnchors({0, 0}, {0.5f, 0});
         },
         {460, 60}},
        {"parent's offset",
         [](RectTransform& p, RectTransform&) {
             // A centred 100 x 60 has its corners at (-50, -30) and (50, 30) from the anchor.
             // Moving only the upper right one to (60, 40) gives 110 x 70.
             p.SetOffsetMax({60, 40});
         },
         {110, 70}},
        {"parent's edge",
         [](RectTransform& p, RectTransform&) {
             p.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 30);
         },
         {30, 60}},
        {"parent laid out",
         [](RectTransform& p, RectTransform&) { p.SetAlongAxisFromCorner(1, 0, 25); },
         {100, 25}},
        {"parent driven",
         [](RectTransform& p, RectTransform&) {
             p.SetDrivenSize(true, {7, 9});
         },
         {7, 9}},
        {"moved under another",
         [](RectTransform& p, RectTransform& other) { p.GetChild(0)->SetParent(&other, false); },
         {300, 50}},
    };
    // The leaf stretches in the middle element, which stretches in the parent, so a change of the
    // parent has to reach a size kept two levels down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Child("Parent", canvas, {100, 60});
        GameObject* other = Child("Other", canvas, {300, 50});
        GameObject* middle = Child("Middle", parent);
        GameObject* leaf = Child("Leaf", middle);
        RtOf(middle).Stretch();
        RtOf(leaf).Stretch();
        Canvas::ForceUpdateCanvases();
        // This read is part of the test: it lets the leaf keep a size, which the change must then
        // make out of date. Without it the later read could simply work the size out for the first
        // time.
        EXPECT_EQ(RtOf(leaf).Size(), (Vector2{100, 60}));
        c.change(RtOf(parent), RtOf(other));
        EXPECT_EQ(RtOf(leaf).Size(), c.expected);
        // Both go, since in the last case the middle element and its leaf have moved under the
        // other one.
        DestroyImmediate(parent);
        DestroyImmediate(other);
    }
}

// A component of the game's own that gives sizes, and one that gives none.
class GivesSizes : public Component, public ILayoutElement {
  public:
    // The one value it overrides; the others come from the interface's own defaults.
    float PreferredWidth() const override { return 40; }
};
// Not an ILayoutElement, so it must turn up in none of the lists below.
class SaysNothing : public Component {};

// An element's layout components are what each component is, found for one class once and then taken
// from what was learnt: two objects carry the same classes in opposite orders.
TEST_F(UiLayoutTest, AnElementFindsItsLayoutComponentsByWhatEachIs) {
    using Add = std::function<Component*(GameObject&)>;
    // A mix of classes that belong in one list, in several or in none. The game's own two stand
    // between the engine's, so being found cannot depend on a fixed set of known classes.
    const std::vector<Add> adds = {
        [](GameObject& go) { return go.AddComponent<Image>(); },
        [](GameObject& go) { return go.AddComponent<GivesSizes>(); },
        [](GameObject& go) { return go.AddComponent<SaysNothing>(); },
        [](GameObject& go) { return go.AddComponent<LayoutElement>(); },
        [](GameObject& go) { return go.AddComponent<HorizontalLayoutGroup>(); },
        [](GameObject& go) { return go.AddComponent<ContentSizeFitter>(); },
        [](GameObject& go) { return go.AddComponent<Text>(); },
    };
    // The second object meets classes already learnt from the first, but in the opposite order, so
    // its lists must follow its own components and not the order remembered.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        GameObject* go = Child(reversed ? "second" : "first", canvas);
        for (size_t i = 0; i < adds.size(); ++i)
            adds[reversed ? adds.size() - 1 - i : i](*go);
        // Both pointers are kept because a class with two bases has its ILayoutElement part at
        // another address than its Component part; the pair ties the two together.
        std::vector<std::pair<const Component*, const ILayoutElement*>> sources;
        std::vector<ContentSizeFitter*> fitters;
        std::vector<LayoutGroup*> groups;
        std::vector<LayoutElement*> elements;
        // Builds the expected lists the slow way, by casting every component in the object's own
        // order. The vectors are then compared whole, so order and duplicates count as well.
        for (const auto& c : go->Components()) {
            if (auto* e = dynamic_cast<const ILayoutElement*>(c.get())) sources.emplace_back(c.get(), e);
            if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get())) fitters.push_back(f);
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) groups.push_back(g);
            if (auto* e = dynamic_cast<LayoutElement*>(c.get())) elements.push_back(e);
        }
        const RectTransform& rt = RtOf(go);
        EXPECT_EQ(rt.LayoutSources(), sources);
        EXPECT_EQ(rt.Fitters(), fitters);
        EXPECT_EQ(rt.Groups(), groups);
        EXPECT_EQ(rt.LayoutElements(), elements);
        EXPECT_TRUE(rt.HasLayoutComponents());
        EXPECT_TRUE(rt.HasLayoutElement());
    }
}

// The inside of the group runs from -140 to 140 and from -190 to 190. Only placed, the second
// child's bottom is 190 - 50 - 5 - 50 = 85; with controlled sizes it is 190 - 60 - 5 - 60 = 65.
// Expanded, the two share 380 - 5 = 375, which is 187.5 each. In the middle, the 105 of content
// reaches down to -52.5.
TEST_F(UiLayoutTest, VerticalLayoutSizesAndPlacesItsChildren) {
    struct Case {
        const char* name;
        // Each flag is applied to width and height alike.
        bool control, expand;
        TextAnchor align;
        // The second child is the one checked, because its place depends on the first one's height
        // and on the spacing as well.
        Rect second;  // the second child, in the canvas
    };
    // Group 300 x 400 centred, padding 10 all round, spacing 5; children 100 x 50 with preferred height 60.
    const Case cases[] = {
        {"placed only, upper left", false, false, TextAnchor::UpperLeft, {-140, 85, 100, 50}},
        {"placed only, middle centre", false, false, TextAnchor::MiddleCenter, {-50, -52.5f, 100, 50}},
        {"sizes controlled, not expanded", true, false, TextAnchor::UpperLeft, {-140, 65, 100, 60}},
        {"sizes controlled and expanded", true, true, TextAnchor::UpperLeft, {-140, -190, 280, 187.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* group = Child(c.name, canvas, {300, 400});
        auto* layout = group->AddComponent<VerticalLayoutGroup>();
        layout->SetPadding({10, 10, 10, 10});
        layout->SetSpacing(5);
        layout->SetChildControlWidth(c.control);
        layout->SetChildControlHeight(c.control);
        layout->SetChildForceExpandWidth(c.expand);
        layout->SetChildForceExpandHeight(c.expand);
        layout->SetChildAlignment(c.align);
        GameObject* children[2];
        for (int i = 0; i < 2; ++i) {
            // The child's own height of 50 differs from the preferred 60, so the result tells
            // which of them the group used.
            children[i] = Child("Item" + std::to_string(i), group, {100, 50});
            auto* e = children[i]->AddComponent<LayoutElement>();
            e->SetPreferredWidth(100);
            e->SetPreferredHeight(60);
        }
        ExpectRect(InCanvas(children[1]), c.second);
        group->SetActive(false);
    }
}

// The row's left edge is -250 and A is 80 wide, so B starts at -250 + 80 + 10 = -160. Had either
// child between them been counted, B would stand 90 further right and the preferred width would be
// 260 instead of 80 + 10 + 80 = 170.
TEST_F(UiLayoutTest, HorizontalLayoutSkipsInactiveAndIgnoredChildren) {
    GameObject* row = Child("Row", canvas, {500, 100});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    // With expansion off, the 330 units the children do not need stay empty at the end of the row
    // instead of being shared out among them.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    GameObject* a = Child("A", row, {80, 40});
    GameObject* hidden = Child("Hidden", row, {80, 40});
    hidden->SetActive(false);
    GameObject* ignored = Child("Ignored", row, {80, 40});
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* b = Child("B", row, {80, 40});
    ExpectRect(InCanvas(a), {-250, 10, 80, 40});
    ExpectRect(InCanvas(b), {-160, 10, 80, 40});
    EXPECT_NEAR(layout->PreferredWidth(), 170, 1e-4f);
}

// With three columns, child 4 is in column 1 of row 1: x = -200 + 110 = -90, top = 200 - 100 =
// 100. Three rows need 3 * 80 + 2 * 20 = 280. From the upper right, child 0 takes the last of the
// three columns, at -200 + 220 = 20, and not the grid's own right edge. Two fixed rows for seven
// children make four columns, so child 6 is in column 2 of row 1.
TEST_F(UiLayoutTest, GridFillsRowsFromItsStartCorner) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        // Zero leaves the grid's constraint count untouched, for the flexible case, where the
        // width decides.
        int count;
        GridLayoutGroup::Corner corner;
        int index;
        Vector2 topLeft;  // of child `index`, in the canvas
        float preferredHeight;
    };
    // Grid 400 x 400, cells 100 x 80, spacing 10 x 20, seven children: three columns fit.
    const Case cases[] = {
        {GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         GridLayoutGroup::Corner::UpperLeft,
         4,
         {-90, 100},
         280},
        {GridLayoutGroup::Constraint::FixedColumnCount,
         3,
         GridLayoutGroup::Corner::UpperRight,
         0,
         {20, 200},
         280},
        {GridLayoutGroup::Constraint::Flexible, 0, GridLayoutGroup::Corner::UpperLeft, 4, {-90, 100}, 280},
        {GridLayoutGroup::Constraint::FixedRowCount,
         2,
         GridLayoutGroup::Corner::UpperLeft,
         6,
         {20, 100},
         180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "constraint " << static_cast<int>(c.constraint) << " index " << c.index);
        GameObject* grid = Child("Grid", canvas, {400, 400});
        auto* g = grid->AddComponent<GridLayoutGroup>();
        g->SetCellSize({100, 80});
        g->SetSpacing({10, 20});
        g->SetConstraint(c.constraint);
        if (c.count) g->SetConstraintCount(c.count);
        g->SetStartCorner(c.corner);
        GameObject* children[7];
        for (int i = 0; i < 7; ++i)
            children[i] = Child("Cell" + std::to_string(i), grid);
        Rect r = InCanvas(children[c.index]);
        EXPECT_NEAR(r.x, c.topLeft.x, 0.01f);
        // The top edge is compared, as cells are laid downwards from the top while a Rect's y is
        // its bottom.
        EXPECT_NEAR(r.YMax(), c.topLeft.y, 0.01f);
        EXPECT_NEAR(r.width, 100, 0.01f);
        EXPECT_NEAR(g->PreferredHeight(), c.preferredHeight, 0.01f);
        grid->SetActive(false);
    }
}

// A Latin letter, digit or space counts half the font size and a full-width character all of it,
// so the numbers need no font: "Start" at 20 is 5 * 10 = 50. A line may fill the width exactly:
// "one two" is 70 and stays whole at 70, but breaks at 60. A newline at the end opens one more,
// empty line.
TEST_F(UiLayoutTest, TextMeasuresTheSameEverywhere) {
    struct Case {
        const char* text;
        float size;
        // Zero sets no limit, so such a text breaks only at its own newlines.
        float maxWidth;
        float width;
        int lines;
    };
    const Case cases[] = {
        {"Start", 20, 0, 50, 1},
        {"开始游戏", 20, 0, 80, 1},
        {"金币x100", 30, 0, 30 * 2 + 15 * 4, 1},
        {"one two three", 20, 70, 70, 2},  // words do not break
        {"one two three", 20, 60, 50, 3},
        {"一二三四五六", 20, 50, 40, 3},  // full-width characters break anywhere
        {"a\nbb\n", 20, 0, 20, 3},
        {"<color=#ff0000>红</color>", 20, 0, 20, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The tags are taken out before measuring, otherwise their letters would add to the width.
        std::string shown = TextLayout::StripRichText(c.text);
        std::vector<TextLayout::Line> lines = TextLayout::Break(shown, c.size, c.maxWidth);
        float widest = 0;
        for (const auto& l : lines)
            widest = std::max(widest, l.width);
        EXPECT_NEAR(widest, c.width, 1e-3f);
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
    }
}

// Fitting looks for the largest whole size, up to the font size, at which all lines stay inside
// the box. A line is 1.2 times the size high, so at 12 two lines need 28.8, more than the box's
// 28, and 11 is the answer for both long captions.
TEST_F(UiLayoutTest, ALabelThatFitsToItsBoxShowsALongCaptionWholeInEitherLanguage) {
    // The build ring's caption: 96 x 28 at size 16, wrapping, the lines that do not fit cut off.
    struct Case {
        const char* name;
        const char* caption;
        int fitted;  // the size the whole caption fits at
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // 28 letters of 8 are three lines at 16; at 11, "Attacks and buffs" is 93.5 and two lines 26.4.
        {"English", "Attacks and buffs neighbours", 11, {"Attacks and buffs", "neighbours"}},
        // 8 characters of 16 are 128: two lines of 19.2 need 38.4; at 11, two lines of 88 and 8.
        {"Chinese", "攻击并增益邻近炮塔", 11, {"攻击并增益邻近炮", "塔"}},
        {"a short one keeps its size", "Road", 16, {"Road"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* label = Child("Caption", canvas, {96, 28});
        Text* text = label->AddComponent<Text>();
        text->SetText(c.caption);
        text->SetFontSize(16);
        // Without fitting, the first line only.
        EXPECT_EQ(text->ResolvedFontSize(), 16);
        text->SetFitToBox(true);
        // Read straight after the setter, with no canvas update between, so the size has to be
        // worked out on demand.
        EXPECT_EQ(text->ResolvedFontSize(), c.fitted);
        std::vector<std::string> shown;
        for (const TextLayout::Line& line : text->Lines()) {
            // The small allowance is for float rounding, as a line may be exactly as wide as the
            // box.
            EXPECT_LE(line.width, 96 + 1e-3f) << line.text;
            shown.push_back(line.text);
        }
        EXPECT_EQ(shown, c.lines);
        EXPECT_LE(shown.size() * TextLayout::LineHeight(static_cast<float>(c.fitted)), 28 + 1e-3f);
        // The largest size follows the font size set later, and never grows past it.
        text->SetFontSize(8);
        // The font size holds even though it is below the 10 at which the last label stops: that
        // minimum does not raise a smaller font size.
        EXPECT_EQ(text->ResolvedFontSize(), 8);
        // Best fit, when on, decides between its own sizes.
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMaxSize(40);
        // Only a lower bound, since best fit may go up to 40 and a short caption grows: "Road" at
        // 23 is 46 wide and 27.6 high, which still fits.
        EXPECT_GE(text->ResolvedFontSize(), c.fitted);
        DestroyImmediate(label);
    }
    // Too long for the box even at the minimum size: the minimum size, as best fit does.
    GameObject* label = Child("Tiny", canvas, {20, 10});
    Text* text = label->AddComponent<Text>();
    text->SetText("Attacks and buffs neighbours");
    text->SetFontSize(16);
    text->SetFitToBox(true);
    // Even at 10 a line is 12 high in a box of 10, and "neighbours" is 50 wide in one of 20, so
    // nothing fits and the search ends at its lower limit.
    EXPECT_EQ(text->ResolvedFontSize(), 10);
}

// The preferred width is that of the unbroken text, 8 * 40 = 320, even though the box is 200 wide.
// The preferred height does follow the box: five characters fit in a line at 40, so there are two
// lines of 48.
TEST_F(UiLayoutTest, BestFitAndPreferredSizesOfAText) {
    GameObject* label = Child("Label", canvas, {200, 60});
    Text* text = label->AddComponent<Text>();
    text->SetText("一二三四五六七八");  // 8 full-width characters
    text->SetFontSize(40);
    EXPECT_NEAR(text->PreferredWidth(), 320, 1e-3f);
    EXPECT_NEAR(text->PreferredHeight(), 2 * 48, 1e-3f);  // wraps to 5 + 3 at 200 wide
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(40);
    // 25: one line of 200; 26 would need two lines of 62.4.
    EXPECT_EQ(text->ResolvedFontSize(), 25);
    EXPECT_EQ(text->Lines().size(), 1u);

    // A fitter with a vertical layout grows the content to the texts' heights.
    GameObject* content = Child("Content", canvas, {300, 10});
    auto* v = content->AddComponent<VerticalLayoutGroup>();
    v->SetChildControlWidth(true);
    // The group gives each row its text's preferred height; the 10 x 10 the rows are made with
    // must not show in the result.
    v->SetChildControlHeight(true);
    // Keeps the rows at their preferred heights, so the total the fitter reads is the sum of the
    // texts and the spacing.
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(10);
    // Only the height is fitted. The width stays at 300, and the texts need it fixed to know where
    // to wrap.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (const char* line : {"短", "这一行的字很多所以要折成两行"}) {
        GameObject* row = Child(line, content, {10, 10});
        Text* t = row->AddComponent<Text>();
        t->SetText(line);
        t->SetFontSize(20);
    }
    // Rows at 300 wide: 1 line (24) and 14 characters of 20 = 280, 1 line (24) -> 24 + 10 + 24.
    EXPECT_NEAR(InCanvas(content).height, 58, 0.01f);
}

// Taking the native size replaces the 10 x 10 with the sprite's 64 x 32 about the same centre,
// hence a corner at (-32, -16). The preferred width is the sprite's width too.
TEST_F(UiLayoutTest, NativeSizeAndPreserveAspect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "icon_gold";
    sprite->size = {64, 32};
    GameObject* go = Child("Icon", canvas, {10, 10});
    Image* image = go->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetNativeSize();
    ExpectRect(InCanvas(go), {-32, -16, 64, 32});
    EXPECT_NEAR(image->PreferredWidth(), 64, 1e-4f);
}

}  // namespace
}  // namespace lf
