#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

// Drawables unregister themselves on disable, so the list never holds a destroyed one. A drawable that
// leaves leaves a hole (pooled objects come and go every frame, and an erase would move the whole list);
// the holes are closed before the list is read, and once they are half of it.
struct Drawables {
    std::vector<Drawable*> list;
    size_t holes = 0;
};

Drawables& D() {
    return ModuleState<Drawables>();
}

}  // namespace

bool RenderSystem::Holds(const std::vector<Drawable*>& list, const Drawable* drawable) {
    return drawable->drawSlot_ < list.size() && list[drawable->drawSlot_] == drawable;
}

void RenderSystem::Compact() {
    Drawables& d = D();
    if (d.holes == 0) return;
    size_t n = 0;
    for (Drawable* x : d.list)
        if (x) {
            x->drawSlot_ = n;
            d.list[n++] = x;
        }
    d.list.resize(n);
    d.holes = 0;
}

void RenderSystem::Register(Drawable* drawable) {
    Drawables& d = D();
    if (Holds(d.list, drawable)) return;
    drawable->drawSlot_ = d.list.size();
    d.list.push_back(drawable);
}

void RenderSystem::Unregister(Drawable* drawable) {
    Drawables& d = D();
    if (!Holds(d.list, drawable)) return;
    d.list[drawable->drawSlot_] = nullptr;
    drawable->drawSlot_ = static_cast<size_t>(-1);
    if (++d.holes > 64 && d.holes * 2 > d.list.size()) Compact();
}

void RenderSystem::Collect(DrawList& list, const View& view) {
    Compact();
    std::vector<Drawable*> copy = D().list;
    for (Drawable* d : copy)
        d->Submit(list, view);
}

void RenderSystem::Collect(DrawList& list, const View& view, uint32_t layerMask) {
    Compact();
    std::vector<Drawable*> copy = D().list;
    // A mask of every layer lets every drawable through: no layer need be looked up.
    if (layerMask == 0xffffffffu) {
        for (Drawable* d : copy)
            d->Submit(list, view);
        return;
    }
    for (Drawable* d : copy) {
        const auto* c = dynamic_cast<const Component*>(d);
        int layer = c ? c->GetGameObject().Layer() : 0;
        if (layer >= 0 && layer < 32 && !(layerMask & (1u << layer))) continue;
        d->Submit(list, view);
    }
}

size_t RenderSystem::Count() {
    return D().list.size() - D().holes;
}

}  // namespace lf
