/*
 * Keeps a shared list of enabled canvases and derives scale, placement and draw order for them.
 * ForceUpdateCanvases places each active root and then rebuilds the changed layouts beneath it, in
 * that order because the root's size comes from the screen. Nested canvases are not placed; their
 * coordinate conversions use the outermost enabled canvas, found by walking up the parents. The
 * scale factor and last placement are kept, so an unchanged frame does little work.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace lf {
namespace {

struct Registry {
    std::vector<Canvas*> canvases;
    uint64_t nextSeq = 1;
};

Registry& R() {
    return ModuleState<Registry>();
}

}  // namespace

void Canvas::Awake() {
    if (!GetRectTransform())
        Debug::LogError(
            "Canvas on \"" + GetGameObject().Name() +
            "\" needs a RectTransform: create the object with GameObject::CreateWith<RectTransform>");
}

void Canvas::OnEnable() {
    UiSystem::Install();
    // Each enabling takes a higher number, so a canvas disabled and enabled again draws after the
    // others of equal sort order.
    enableSeq_ = R().nextSeq++;
    R().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(R().canvases, this);
}

const std::vector<Canvas*>& Canvas::All() {
    return R().canvases;
}

RectTransform* Canvas::GetRectTransform() const {
    return GetTransform().AsRectTransform();
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>())  // kept answer: no list for an object without one
            for (Canvas* c : t->GetGameObject().GetComponents<Canvas>())
                if (c->Enabled()) return false;
    return true;
}

const Canvas& Canvas::RootCanvas() const {
    // The walk goes on to the top and overwrites root at each find, so the outermost enabled
    // canvas wins; disabled ones are passed over.
    const Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>())  // kept answer: no list for an object without one
            for (Canvas* c : t->GetGameObject().GetComponents<Canvas>())
                if (c->Enabled()) root = c;
    return *root;
}

float Canvas::ScaleFactor() const {
    // A constant factor of zero or less gives 1, since PlaceAsRoot divides by the result.
    if (!scaleWithScreen_) return constantScale_ > 0 ? constantScale_ : 1;
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (w <= 0 || h <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
    // The logarithms are taken again only when the screen, the reference or the match changed: the
    // canvas update asks every frame.
    Scaled& kept = scaled_;
    if (!kept.valid || kept.screen != Vector2{w, h} || kept.reference != reference_ || kept.match != match_) {
        // With a 1440 x 1280 screen and a 720 x 1280 reference, logW is 1 and logH is 0: match 0
        // gives 2, match 1 gives 1, and match 0.5 gives 2^0.5, about 1.41.
        float logW = std::log2(w / reference_.x), logH = std::log2(h / reference_.y);
        kept = {true, {w, h}, reference_, match_, std::exp2(logW + (logH - logW) * match_)};
    }
    return kept.factor;
}

View Canvas::CameraView() const {
    // A provider may return nothing, which also falls back to the main view.
    if (viewProvider_)
        if (std::optional<View> v = viewProvider_()) return *v;
    return FrameRenderer::MainView();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas& root = RootCanvas();
    if (root.mode_ == RenderMode::ScreenSpaceCamera) return root.CameraView().WorldToScreen(world.XY());
    // World y runs up and screen y down: at height 1280, world y 1000 becomes screen y 280.
    return {world.x, static_cast<float>(Screen::Height()) - world.y};
}

void Canvas::WorldToScreen(const Vector3* world, Vector2* screen, int count) const {
    const Canvas& root = RootCanvas();
    if (root.mode_ == RenderMode::ScreenSpaceCamera) {
        const View view = root.CameraView();
        for (int i = 0; i < count; ++i)
            screen[i] = view.WorldToScreen(world[i].XY());
        return;
    }
    const float height = static_cast<float>(Screen::Height());
    for (int i = 0; i < count; ++i)
        screen[i] = {world[i].x, height - world[i].y};
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas& root = RootCanvas();
    if (root.mode_ == RenderMode::ScreenSpaceCamera) return root.CameraView().ScreenToWorld(screen);
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y, 0};
}

void Canvas::PlaceRoot() {
    if (IsRootCanvas()) PlaceAsRoot();
}

void Canvas::PlaceAsRoot() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    float s = ScaleFactor();
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    rt->SetDrivenSize(true, {w / s, h / s});
    Vector3 position;
    float scale = s;
    if (mode_ == RenderMode::ScreenSpaceCamera) {
        View view = CameraView();
        position = {view.center.x, view.center.y, 0};
        // Makes the rectangle fill the view in world units: 1440 pixels at s = 2 give 720 canvas
        // units, and with 100 pixels per world unit the scale 0.02 makes them 14.4 wide, which is
        // 1440 / 100.
        scale = s / view.PixelsPerUnit();
    } else {
        position = {w / 2, h / 2, 0};
    }
    // Placing again what nothing moved would leave every value as it is, but it moves the root on the
    // way (the pivot puts it at its anchored position first), so each frame would tell the layout and
    // every element's world placement of a change. The local position follows from the parent's world
    // placement and the target alone, so it is the one left last time while both are the same.
    const Vector2 size{w / s, h / s};
    const Transform* parent = rt->Parent();
    const uint32_t parentStamp = parent ? parent->PlacementStamp() : 0;
    // The root's own pivot, rotation, scale and size are compared too, so a change to one of them
    // from elsewhere leads to a new placing.
    if (placed_.valid && placed_.parent == parent && placed_.parentStamp == parentStamp &&
        placed_.position == position && rt->LocalPosition() == placed_.local && rt->HasDrivenSize() &&
        rt->Size() == size && rt->Pivot() == Vector2{0.5f, 0.5f} && rt->LocalEulerAngles() == Vector3{} &&
        rt->LocalScale() == Vector3{scale, scale, 1})
        return;
    // The pivot must be central before SetPosition, because the position aimed at is the centre of
    // the screen or view.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetLocalEulerAngles({});
    rt->SetLocalScale({scale, scale, 1});
    rt->SetPosition(position);
    rt->SetDrivenSize(true, size);
    placed_ = {true, parent, parent ? parent->PlacementStamp() : 0, position, rt->LocalPosition()};
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> order;
    for (Canvas* c : R().canvases)
        if (c->IsActiveAndEnabled() && c->DrawsOwnPass()) order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        auto key = [](const Canvas* c) {
            const Canvas& root = c->RootCanvas();
            // Camera canvases get 0 and so come before overlay ones. The mode is the root's, while
            // sort order and sequence are the canvas's own, so a nested canvas that overrides
            // sorting stays within its root's kind.
            return std::tuple(root.mode_ == RenderMode::ScreenSpaceOverlay ? 1 : 0, c->sortOrder_,
                              c->enableSeq_);
        };
        return key(a) < key(b);
    });
    return order;
}

void Canvas::ForceUpdateCanvases() {
    // A copy keeps the loop valid if a canvas is enabled or disabled during a rebuild.
    std::vector<Canvas*> canvases = R().canvases;
    for (Canvas* c : canvases) {
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        c->PlaceAsRoot();
        if (RectTransform* rt = c->GetRectTransform()) LayoutRebuilder::RebuildChanged(*rt);
    }
}

}  // namespace lf
