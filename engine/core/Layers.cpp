/*
 * Keeps one process-wide table of layer names and answers lookups in both directions. Each public
 * call reaches the table through Names(), which fills in the built-in names on first use, so
 * callers need no set-up step. GetMask is built on NameToLayer and turns the layer numbers it
 * finds into bits.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace lf {
namespace {

std::array<std::string, LayerMask::Count>& Names() {
    static std::array<std::string, LayerMask::Count> names;
    static bool initialised = false;
    // The flag is set before Reset is called because Reset calls Names() itself; in the other
    // order the two would call each other without end.
    if (!initialised) {
        initialised = true;
        LayerMask::Reset();
    }
    return names;
}

}  // namespace

void LayerMask::Reset() {
    auto& names = Names();
    names.fill({});
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

void LayerMask::Define(int layer, std::string name) {
    if (layer < 0 || layer >= Count) {
        Debug::LogError("LayerMask::Define: layer " + std::to_string(layer) + " out of range");
        return;
    }
    Names()[layer] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < Count; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    // The result is a reference, so the out-of-range answer needs a string that outlives the call.
    if (layer < 0 || layer >= Count) return none;
    return Names()[layer];
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // The unsigned 1 keeps the shift valid up to layer 31. "Default" and "UI" under their
        // built-in numbers give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace lf
