#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace lf {
namespace {

struct WalkState {
    float alpha = 1;
    bool blocks = true;
    bool clip = false;
    Rect clipRect;
};

void ApplyGroups(const GameObject& go, WalkState& st) {
    if (!go.GetComponent<CanvasGroup>()) return;  // the object's kept answer: no list made for none
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->IsActiveAndEnabled()) continue;
        if (g->IgnoreParentGroups()) {
            st.alpha = g->Alpha();
            st.blocks = g->BlocksRaycasts();
        } else {
            st.alpha *= g->Alpha();
            st.blocks = st.blocks && g->BlocksRaycasts();
        }
    }
}

Rect ScreenBounds(const RectTransform& rt, const Canvas& canvas) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& c : corners) {
        Vector2 s = canvas.WorldToScreen(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// visit(graphic, state, drawn): every graphic of the canvas in drawing order.
template <class F>
void WalkNode(Transform& t, const Canvas& owner, WalkState st, bool isRoot, F& visit) {
    GameObject& go = t.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    // Each list is made only where the object's kept GetComponent answer says there is one to list.
    if (!isRoot && go.GetComponent<Canvas>())
        for (Canvas* c : go.GetComponents<Canvas>())
            if (c->IsActiveAndEnabled() && c->OverrideSorting()) return;  // draws in its own pass
    ApplyGroups(go, st);
    Mask* mask = nullptr;
    if (go.GetComponent<Mask>())
        for (Mask* m : go.GetComponents<Mask>())
            if (m->IsActiveAndEnabled()) mask = m;
    bool rectMask = false;
    if (go.GetComponent<RectMask2D>())
        for (RectMask2D* m : go.GetComponents<RectMask2D>())
            rectMask |= m->IsActiveAndEnabled();
    if (go.GetComponent<Graphic>())
        for (Graphic* g : go.GetComponents<Graphic>())
            if (g->IsActiveAndEnabled()) visit(*g, st, !(mask && !mask->ShowMaskGraphic()));
    if (mask || rectMask) {
        if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
            Rect bounds = ScreenBounds(*rt, owner);
            st.clipRect = st.clip ? Intersect(st.clipRect, bounds) : bounds;
            st.clip = true;
        }
    }
    std::vector<Transform*> children = t.Children();
    for (Transform* child : children)
        WalkNode(*child, owner, st, false, visit);
}

template <class F>
void WalkCanvas(const Canvas& canvas, F&& visit) {
    WalkState st;
    // A nested canvas in its own pass still takes the groups above it.
    if (!canvas.IsRootCanvas()) {
        std::vector<const Transform*> chain;
        for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
            chain.push_back(t);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            ApplyGroups((*it)->GetGameObject(), st);
    }
    WalkNode(canvas.GetTransform(), canvas, st, true, visit);
}

}  // namespace

void UiSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::Install();
    Engine::AddHook(
        FramePhase::Input, [] { Canvas::ForceUpdateCanvases(); }, 10);
    Engine::AddHook(
        FramePhase::Input, [] { EventSystem::Process(); }, 20);
    // The layout again for the picture, after the frame's changes; nothing needs it when nothing draws
    // (the input phase lays the canvases out before anything reads them in the next frame).
    Engine::AddHook(
        FramePhase::Draw,
        [] {
            if (FrameRenderer::Backend()) Canvas::ForceUpdateCanvases();
        },
        0);
    FrameRenderer::AddPassSource([](DrawList& list, const View&) { Collect(list); }, 100);
}

std::vector<RaycastResult> UiSystem::Raycast(Vector2 screen) {
    std::vector<RaycastResult> all;
    std::vector<Canvas*> order = Canvas::DrawOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas* canvas = *it;
        std::vector<RaycastResult> hits;
        WalkCanvas(*canvas, [&](Graphic& g, const WalkState& st, bool) {
            if (!g.RaycastTarget() || !st.blocks) return;
            if (st.clip && !st.clipRect.Contains(screen)) return;
            if (!g.ContainsScreenPoint(screen, *canvas)) return;
            hits.push_back({&g.GetGameObject(), &g, canvas, screen});
        });
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

void UiSystem::Collect(DrawList& list) {
    std::vector<Canvas*> order = Canvas::DrawOrder();
    for (size_t i = 0; i < order.size(); ++i) {
        const Canvas& canvas = *order[i];
        WalkCanvas(canvas, [&](Graphic& g, const WalkState& st, bool drawn) {
            if (!drawn) return;
            GraphicDrawContext ctx;
            ctx.canvas = &canvas;
            ctx.list = &list;
            ctx.pass = 1 + static_cast<int>(i);
            ctx.alpha = st.alpha;
            ctx.clip = st.clip;
            ctx.clipRect = st.clipRect;
            g.Populate(ctx);
        });
    }
}

}  // namespace lf
