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

// One copy of a panel with every kind of layout: a column of rows (texts fitted to their lines, bars of
// flexible parts), a grid of cells, a stretched backdrop and free elements. Its elements in the order
// made, so that two copies match element for element.
std::vector<GameObject*> BuildPanel(GameObject* root) {
    std::vector<GameObject*> all;
    auto make = [&](const std::string& name, GameObject* parent, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent->GetTransform());
        RtOf(go).SetSizeDelta(size);
        all.push_back(go);
        return go;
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

class UiIncrementalLayoutTest : public test::EngineTest {};

// The canvas update lays out only what changed; a full rebuild of a second copy after each change is the
// oracle, element for element and value for value.
TEST_F(UiIncrementalLayoutTest, ASeededRunOfChangesLaysOutAsAFullRebuild) {
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* oracle = GameObject::CreateWith<RectTransform>("Oracle");
    std::vector<GameObject*> live = BuildPanel(canvas), full = BuildPanel(oracle);
    Canvas::ForceUpdateCanvases();
    const Rect rootRect = RtOf(canvas).GetRect();
    RtOf(oracle).SetDrivenSize(true, {rootRect.width, rootRect.height});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RtOf(oracle));

    std::mt19937 pick(54);
    for (int step = 0; step < 600; ++step) {
        const NamedChange& c = kChanges[pick() % std::size(kChanges)];
        size_t a = pick() % live.size(), b = pick() % live.size();
        unsigned seed = pick();
        std::mt19937 r1(seed), r2(seed);
        c.change(live[a], live[b], r1);
        c.change(full[a], full[b], r2);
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

}  // namespace
}  // namespace lf
