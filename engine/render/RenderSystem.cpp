#include <algorithm>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

// Drawables unregister themselves on disable, so the list never holds a destroyed one.
struct Drawables {
    std::vector<Drawable*> list;
};

std::vector<Drawable*>& List() { return ModuleState<Drawables>().list; }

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

size_t RenderSystem::Count() {
    return List().size();
}

}  // namespace lf
