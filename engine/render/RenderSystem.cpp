#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace lf {
namespace {

// Drawables unregister themselves on disable, so the list never holds a destroyed one.
std::vector<Drawable*>& Drawables() {
    static std::vector<Drawable*> drawables;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddResetHandler([] { drawables.clear(); });
    }
    return drawables;
}

}  // namespace

void RenderSystem::Register(Drawable* drawable) {
    auto& list = Drawables();
    if (std::find(list.begin(), list.end(), drawable) == list.end()) list.push_back(drawable);
}

void RenderSystem::Unregister(Drawable* drawable) {
    std::erase(Drawables(), drawable);
}

void RenderSystem::Collect(DrawList& list, const View& view) {
    std::vector<Drawable*> copy = Drawables();
    for (Drawable* d : copy)
        d->Submit(list, view);
}

size_t RenderSystem::Count() {
    return Drawables().size();
}

}  // namespace lf
