/*
 * Maps layer names to sorting values in one table for the whole process, with the last answer kept
 * in front of it. Define and Reset change the table, so both drop that answer and the next ValueOf
 * looks its name up again.
 */
#include "engine/render/SortingLayer.h"

#include <map>

#include "engine/core/Engine.h"

namespace lf {
namespace {

// The last name asked and its value: every drawable asks each frame, most of them for the same layer.
struct Last {
    std::string name;
    int value = 0;
    bool valid = false;
};

Last& LastAsked() {
    static Last last;
    return last;
}

std::map<std::string, int, std::less<>>& Layers() {
    static std::map<std::string, int, std::less<>> layers{{"Default", 0}};
    static bool hooked = false;
    if (!hooked) {
        // The handler is added once, on the table's first use, however often Layers is called.
        hooked = true;
        Engine::AddResetHandler([] { SortingLayer::Reset(); });
    }
    return layers;
}

}  // namespace

void SortingLayer::Define(std::string name, int value) {
    Layers()[std::move(name)] = value;
    LastAsked().valid = false;
}

int SortingLayer::ValueOf(std::string_view name) {
    Last& last = LastAsked();
    if (last.valid && last.name == name) return last.value;
    auto& layers = Layers();
    auto it = layers.find(name);
    // An unknown name is kept with 0 as well, so asking for it again skips the map.
    last = {std::string(name), it == layers.end() ? 0 : it->second, true};
    return last.value;
}

bool SortingLayer::Exists(std::string_view name) {
    return Layers().contains(name);
}

void SortingLayer::Reset() {
    auto& layers = Layers();
    layers.clear();
    layers["Default"] = 0;
    LastAsked().valid = false;
}

}  // namespace lf
