#pragma once

#include <string>

#include "engine/core/Math.h"

namespace lf {
class JsonReader;
}

// A material asset: the shader that an interface image is drawn through. The canvas knows one shader of
// its own, the grey one; an image given a grey material draws greyed.
class Material {
  public:
    static Material Read(const lf::JsonReader& reader);

    std::string shader;
    // Where the main texture starts, in texture widths (a scrolling texture moves it).
    lf::Vector2 mainTextureOffset;

    bool IsGrey() const { return shader == "UI/Grey"; }
};
