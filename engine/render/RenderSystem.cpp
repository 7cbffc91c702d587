#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

// Drawables unregister themselves on disable, so the list never holds a destroyed one.
struct Drawables {
    std::vector<Drawable*> list;
};

std::vector<Drawable*>& List() {
    return ModuleState<Drawables>().list;
}

}  // namespace

void RenderSystem::Register(Drawable* drawable) {
    auto& list = List();
    if (std::find(list.begin(), list.end(), drawable) == list.end()) list.push_back(drawable);
}

void RenderSystem::Unregister(Drawable* drawable) {
    std::erase(List(), drawable);
}

void RenderSystem::Collect(DrawList& list, const View& view) {
    std::vector<Drawable*> copy = List();
    for (Drawable* d : copy)
        d->Submit(list, view);
}

void RenderSystem::Collect(DrawList& list, const View& view, uint32_t layerMask) {
    std::vector<Drawable*> copy = List();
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
    return List().size();
}

}  // namespace lf
