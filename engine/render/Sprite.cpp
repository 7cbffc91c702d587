#include "engine/render/Sprite.h"

namespace lf {

Color ColorFromName(const std::string& name) {
    // FNV-1a, then a hue on a pleasant, not too dark wheel.
    uint32_t h = 2166136261u;
    for (unsigned char ch : name)
        h = (h ^ ch) * 16777619u;
    float hue = static_cast<float>(h % 360);
    float s = 0.55f, v = 0.85f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 60)
        r = c, g = x;
    else if (hue < 120)
        r = x, g = c;
    else if (hue < 180)
        g = c, b = x;
    else if (hue < 240)
        g = x, b = c;
    else if (hue < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

}  // namespace lf
