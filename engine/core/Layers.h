#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lf {

// The 32 object layers with their names, and masks over them. Layers 0 ("Default"), 2 ("Ignore Raycast")
// and 5 ("UI") are named from the start; the game names its own with Define.
class LayerMask {
  public:
    static constexpr int Count = 32;

    static void Define(int layer, std::string name);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    static void Reset();
};

}  // namespace lf
