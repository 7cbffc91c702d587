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

// Whether a component of the parts takes part now (GetComponents' filter and the walk's own).
bool Usable(const Component* c) {
    return c->Alive() && c->IsActiveAndEnabled();
}

void ApplyGroups(const RectTransform::CanvasParts& parts, WalkState& st) {
    for (CanvasGroup* g : parts.groups) {
        if (!Usable(g)) continue;
        if (g->IgnoreParentGroups()) {
            st.alpha = g->Alpha();
            st.blocks = g->BlocksRaycasts();
        } else {
            st.alpha *= g->Alpha();
            st.blocks = st.blocks && g->BlocksRaycasts();
        }
    }
}

// The parts of an object: kept by its rect transform, read now for a plain transform (into `scratch`).
const RectTransform::CanvasParts& PartsOf(const Transform& t, RectTransform::CanvasParts& scratch) {
    if (const RectTransform* rt = t.AsRectTransform()) return rt->Parts();
    RectTransform::ReadParts(t.GetGameObject(), scratch);
    return scratch;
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
    RectTransform::CanvasParts scratch;
    const RectTransform::CanvasParts& parts = PartsOf(t, scratch);
    if (!isRoot)
        for (Canvas* c : parts.canvases)
            if (Usable(c) && c->OverrideSorting()) return;  // draws in its own pass
    ApplyGroups(parts, st);
    Mask* mask = nullptr;
    for (Mask* m : parts.masks)
        if (Usable(m)) mask = m;
    bool rectMask = false;
    for (RectMask2D* m : parts.rectMasks)
        rectMask |= Usable(m);
    for (Graphic* g : parts.graphics)
        if (Usable(g)) visit(*g, st, !(mask && !mask->ShowMaskGraphic()));
    if (mask || rectMask) {
        if (auto* rt = t.AsRectTransform()) {
            Rect bounds = ScreenBounds(*rt, owner);
            st.clipRect = st.clip ? Intersect(st.clipRect, bounds) : bounds;
            st.clip = true;
        }
    }
    // By index and read again each step, without a copy: nothing the walk calls changes the children.
    for (size_t i = 0; i < t.Children().size(); ++i)
        WalkNode(*t.Children()[i], owner, st, false, visit);
}

template <class F>
void WalkCanvas(const Canvas& canvas, F&& visit) {
    WalkState st;
    // A nested canvas in its own pass still takes the groups above it.
    if (!canvas.IsRootCanvas()) {
        std::vector<const Transform*> chain;
        for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
            chain.push_back(t);
        RectTransform::CanvasParts scratch;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            ApplyGroups(PartsOf(**it, scratch), st);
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
