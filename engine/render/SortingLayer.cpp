#include "engine/render/SortingLayer.h"

#include <map>

#include "engine/core/Engine.h"

namespace lf {
namespace {

std::map<std::string, int, std::less<>>& Layers() {
    static std::map<std::string, int, std::less<>> layers{{"Default", 0}};
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddResetHandler([] { SortingLayer::Reset(); });
    }
    return layers;
}

}  // namespace

void SortingLayer::Define(std::string name, int value) {
    Layers()[std::move(name)] = value;
}

int SortingLayer::ValueOf(std::string_view name) {
    auto& layers = Layers();
    auto it = layers.find(name);
    return it == layers.end() ? 0 : it->second;
}

bool SortingLayer::Exists(std::string_view name) {
    return Layers().contains(name);
}

void SortingLayer::Reset() {
    auto& layers = Layers();
    layers.clear();
    layers["Default"] = 0;
}

}  // namespace lf
