#pragma once

#include <string>
#include <string_view>

namespace lf {

// Named sorting layers of the world: a renderer's layer value orders it before its sorting order.
// "Default" has value 0; the game defines its own with Define (a larger value draws in front).
// Unknown names read as "Default".
class SortingLayer {
  public:
    static void Define(std::string name, int value);
    static int ValueOf(std::string_view name);
    static bool Exists(std::string_view name);
    static void Reset();
};

}  // namespace lf
