#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

RectTransform& RtOf(GameObject* go) {
    return dynamic_cast<RectTransform&>(go->GetTransform());
}

// A rect element of `size` under `parent`, kept in `all` in the order made.
GameObject* MakeElement(std::vector<GameObject*>& all, const std::string& name, GameObject* parent,
                        Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
    RtOf(go).SetSizeDelta(size);
    all.push_back(go);
    return go;
}

// One copy of a panel with every kind of layout: a column of rows (texts fitted to their lines, bars of
// flexible parts), a grid of cells, a stretched backdrop and free elements. Its elements in the order
// made, so that two copies match element for element.
std::vector<GameObject*> BuildPanel(GameObject* root) {
    std::vector<GameObject*> all;
    auto make = [&](const std::string& name, GameObject* parent, Vector2 size) {
        return MakeElement(all, name, parent, size);
    };
    GameObject* column = make("Column", root, {400, 900});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(6);
    v->SetPadding({10, 12, 8, 4});
    v->SetChildControlWidth(true);
    column->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        GameObject* label = make("Label" + std::to_string(i), column, {200, 40});
        Text* text = label->AddComponent<Text>();
        text->SetText(i == 1 ? "A longer line that wraps in its width" : "Gold 220");
        text->SetFontSize(24 + i * 4);
        label->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        GameObject* bar = make("Bar" + std::to_string(i), column, {300, 12});
        auto* h = bar->AddComponent<HorizontalLayoutGroup>();
        h->SetChildControlWidth(true);
        h->SetChildControlHeight(true);
        h->SetChildForceExpandWidth(false);
        for (int k = 0; k < 2; ++k) {
            GameObject* part = make("Part" + std::to_string(k), bar, {10, 10});
            part->AddComponent<Image>();
            part->AddComponent<LayoutElement>()->SetFlexibleWidth(k == 0 ? 0.7f : 0.3f);
        }
    }
    GameObject* grid = make("Grid", root, {330, 200});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({60, 40});
    g->SetSpacing({5, 5});
    for (int i = 0; i < 7; ++i)
        make("Cell" + std::to_string(i), grid, {10, 10})->AddComponent<Image>();
    GameObject* back = make("Back", root, {0, 0});
    RtOf(back).Stretch();
    GameObject* inner = make("Inner", back, {50, 30});
    RtOf(inner).SetAnchors({0.2f, 0.1f}, {0.8f, 0.4f});
    make("Free", inner, {20, 20})->AddComponent<Image>();
    return all;
}

// One change, made alike to both copies: `a` is the element changed, `b` another one, `r` draws numbers.
using Change = std::function<void(GameObject* a, GameObject* b, std::mt19937& r)>;

struct NamedChange {
    const char* name;
    Change change;
};

const NamedChange kChanges[] = {
    {"size",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         RtOf(a).SetSizeDelta({float(r() % 300), float(r() % 80)});
     }},
    {"anchors",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         float lo = float(r() % 50) / 100;
         RtOf(a).SetAnchors({lo, 0.5f}, {lo + 0.5f, 0.5f});
     }},
    {"pivot",
     [](GameObject* a, GameObject*, std::mt19937&) {
         RtOf(a).SetPivot({0, 1});
     }},
    {"anchored position",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         RtOf(a).SetAnchoredPosition({float(r() % 40), -float(r() % 40)});
     }},
    {"moved from outside",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         Vector3 p = a->GetTransform().LocalPosition();
         a->GetTransform().SetLocalPosition({p.x + float(r() % 9) - 4, p.y + 3, p.z});
     }},
    {"text",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         if (Text* t = a->GetComponent<Text>()) t->SetText(std::string(1 + r() % 30, 'x') + " y");
     }},
    {"font size",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         if (Text* t = a->GetComponent<Text>()) t->SetFontSize(12 + static_cast<int>(r() % 30));
     }},
    {"activity", [](GameObject* a, GameObject*, std::mt19937&) { a->SetActive(!a->ActiveSelf()); }},
    {"parent",
     [](GameObject* a, GameObject* b, std::mt19937&) {
         // Never under itself.
         for (Transform* t = &b->GetTransform(); t; t = t->Parent())
             if (t == &a->GetTransform()) return;
         a->GetTransform().SetParent(&b->GetTransform(), false);
     }},
    {"sibling order",
     [](GameObject* a, GameObject*, std::mt19937&) { a->GetTransform().SetAsFirstSibling(); }},
    {"flexible part",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         if (LayoutElement* e = a->GetComponent<LayoutElement>()) e->SetFlexibleWidth(float(r() % 10) / 10);
     }},
    {"ignored by its layout",
     [](GameObject* a, GameObject*, std::mt19937&) {
         if (LayoutElement* e = a->GetComponent<LayoutElement>()) e->SetIgnoreLayout(!e->IgnoreLayout());
     }},
    {"preferred size given",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         LayoutElement* e = a->GetComponent<LayoutElement>();
         if (!e) e = a->AddComponent<LayoutElement>();
         e->SetPreferredHeight(float(10 + r() % 50));
     }},
    {"group settings",
     [](GameObject* a, GameObject*, std::mt19937& r) {
         if (auto* g = a->GetComponent<VerticalLayoutGroup>()) g->SetSpacing(float(r() % 20));
         if (auto* g = a->GetComponent<HorizontalLayoutGroup>()) g->SetPadding({int(r() % 5), 0, 1, 1});
         if (auto* g = a->GetComponent<GridLayoutGroup>()) g->SetCellSize({float(20 + r() % 60), 30});
     }},
    {"group switched",
     [](GameObject* a, GameObject*, std::mt19937&) {
         if (auto* g = a->GetComponent<LayoutGroup>()) g->SetEnabled(!g->Enabled());
     }},
    {"nothing", [](GameObject*, GameObject*, std::mt19937&) {}},
};

// Rows standing alone under the canvas, the way a board's health bars stand: a bar of two parts (an
// image and a layout element each, the kind one layout brings to rest), a column of two such parts, a
// row whose part holds a text, a row whose part has a row of its own, a column of fitted texts (which one
// layout does not bring to rest), a row with a fitter, and a bar inside a plain frame that is moved from
// outside, and a floating number (a text in a plain frame) that rises every frame. Its elements in the
// order made.
std::vector<GameObject*> BuildRows(GameObject* root) {
    std::vector<GameObject*> all;
    auto make = [&](const std::string& name, GameObject* parent, Vector2 size) {
        return MakeElement(all, name, parent, size);
    };
    auto part = [&](const std::string& name, GameObject* row, float flexible) {
        GameObject* p = make(name, row, {0, 10});
        p->AddComponent<Image>();
        p->AddComponent<LayoutElement>()->SetFlexibleWidth(flexible);
        return p;
    };
    auto row = [&](const std::string& name, GameObject* parent, bool vertical) {
        GameObject* r = make(name, parent, {95, 10});
        HorizontalOrVerticalLayoutGroup* g =
            vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(r->AddComponent<VerticalLayoutGroup>())
                     : r->AddComponent<HorizontalLayoutGroup>();
        g->SetChildControlWidth(true);
        g->SetChildControlHeight(vertical);
        g->SetChildForceExpandWidth(false);
        return r;
    };
    GameObject* bar = row("Bar", root, false);
    part("Blood", bar, 0.8f);
    part("Shield", bar, 0.2f);
    GameObject* column = row("Column", root, true);
    part("Top", column, 1);
    part("Bottom", column, 0);
    GameObject* worded = row("Worded", root, false);
    part("Plain", worded, 1);
    GameObject* word = make("Word", worded, {40, 10});
    word->AddComponent<Text>()->SetText("A line that wraps in the width it is given");
    GameObject* nested = row("Nested", root, false);
    GameObject* inner = row("InnerRow", nested, false);
    part("InnerPart", inner, 1);
    part("Beside", nested, 1);
    GameObject* stack = row("Stack", root, true);
    stack->GetComponent<VerticalLayoutGroup>()->SetChildControlHeight(false);  // places by the texts' fits
    for (int i = 0; i < 2; ++i) {
        GameObject* line = make("Line" + std::to_string(i), stack, {80, 10});
        line->AddComponent<Text>()->SetText(i == 0 ? "Two words"
                                                   : "A line long enough to wrap twice or more");
        line->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    GameObject* fitted = row("Fitted", root, false);
    fitted->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    part("FitPart", fitted, 1);
    GameObject* frame = make("Frame", root, {99, 14});
    GameObject* held = row("Held", frame, false);
    part("HeldBlood", held, 1);
    part("HeldShield", held, 0);
    GameObject* floating = make("Float", root, {200, 60});
    make("Crit", floating, {200, 60})->AddComponent<Text>()->SetText("Crit 13");
    return all;
}

// Makes a seeded run of changes to `build`'s board under a canvas and to a second copy, lays the first
// out by the canvas update and the second by a full rebuild after each change, and holds them equal,
// element for element and value for value.
void RunAgainstFullRebuild(std::vector<GameObject*> (*build)(GameObject*), unsigned seed, int steps,
                           const Change& everyStep = {}) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* oracle = GameObject::CreateWith<RectTransform>("Oracle");
    std::vector<GameObject*> live = build(canvas), full = build(oracle);
    Canvas::ForceUpdateCanvases();
    const Rect rootRect = RtOf(canvas).GetRect();
    RtOf(oracle).SetDrivenSize(true, {rootRect.width, rootRect.height});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RtOf(oracle));

    std::mt19937 pick(seed);
    for (int step = 0; step < steps; ++step) {
        const NamedChange& c = kChanges[pick() % std::size(kChanges)];
        size_t a = pick() % live.size(), b = pick() % live.size();
        unsigned changeSeed = pick();
        std::mt19937 r1(changeSeed), r2(changeSeed);
        c.change(live[a], live[b], r1);
        c.change(full[a], full[b], r2);
        if (everyStep) {
            std::mt19937 e1(changeSeed), e2(changeSeed);
            everyStep(live[a], live[b], e1);
            everyStep(full[a], full[b], e2);
        }
        Canvas::ForceUpdateCanvases();
        LayoutRebuilder::ForceRebuildLayoutImmediate(RtOf(oracle));
        for (size_t i = 0; i < live.size(); ++i) {
            const RectTransform &x = RtOf(live[i]), &y = RtOf(full[i]);
            SCOPED_TRACE("step " + std::to_string(step) + ", " + c.name + " of " + live[a]->Name() + ": " +
                         live[i]->Name());
            ASSERT_EQ(x.GetRect(), y.GetRect());
            ASSERT_EQ(x.SizeDelta(), y.SizeDelta());
            ASSERT_EQ(x.AnchorMin(), y.AnchorMin());
            ASSERT_EQ(x.AnchorMax(), y.AnchorMax());
            ASSERT_EQ(x.AnchoredPosition(), y.AnchoredPosition());
            ASSERT_EQ(x.LocalPosition(), y.LocalPosition());
        }
    }
}

class UiIncrementalLayoutTest : public test::EngineTest {};

// The canvas update lays out only what changed; a full rebuild of a second copy after each change is the
// oracle, element for element and value for value.
TEST_F(UiIncrementalLayoutTest, ASeededRunOfChangesLaysOutAsAFullRebuild) {
    RunAgainstFullRebuild(&BuildPanel, 54, 600);
}

// A row of parts whose sizes do not follow their rectangles is taken as at rest after one layout; the
// rows that need a second one (a text, a row inside, a fitter) are not. Each step also does what a
// health bar does every frame (the bar's frame is moved from outside, its parts' shares and its width
// set again), gives the column of fitted texts new words, and raises the floating number, now and then
// with a new number or shown again, so that it is laid out while it moves.
TEST_F(UiIncrementalLayoutTest, RowsAtRestAfterOneLayoutLayOutAsAFullRebuild) {
    RunAgainstFullRebuild(&BuildRows, 7, 600, [](GameObject* a, GameObject*, std::mt19937& r) {
        Transform& root = a->GetTransform().Root();
        if (Transform* frame = root.Find("Frame")) {
            Vector3 p = frame->LocalPosition();
            frame->SetLocalPosition({p.x + float(r() % 5) - 2, p.y + 1, p.z});
        }
        const float share = float(r() % 4) / 4;
        for (const char* name : {"Frame/Held/HeldBlood", "Bar/Blood"})
            if (Transform* t = root.Find(name))
                if (auto* e = t->GetGameObject().GetComponent<LayoutElement>())
                    e->SetFlexibleWidth(1 - share);
        if (Transform* t = root.Find("Frame/Held"))
            RtOf(&t->GetGameObject()).SetSizeDelta({float(40 + r() % 60), 10});
        // And a fitted text of the column gets new words, so the column is laid out again.
        if (Transform* t = root.Find("Stack/Line0"))
            if (auto* text = t->GetGameObject().GetComponent<Text>()) {
                std::string words;
                for (unsigned n = 1 + r() % 6; n > 0; --n)
                    words += "word ";
                text->SetText(words);
            }
        if (Transform* t = root.Find("Float/Crit")) {
            Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x, p.y + 2, p.z});
            if (r() % 3 == 0)
                t->GetGameObject().GetComponent<Text>()->SetText("Crit " + std::to_string(r() % 99));
            if (r() % 5 == 0)
                t->Parent()->GetGameObject().SetActive(!t->Parent()->GetGameObject().ActiveSelf());
        }
    });
}

}  // namespace
}  // namespace lf
