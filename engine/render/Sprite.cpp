#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace lf {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width(width), height(height), rgba_(std::move(rgba)) {
    if (width <= 0 || height <= 0 || rgba_.size() != static_cast<size_t>(width) * height * 4) rgba_.clear();
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Decoder decode, std::string owner,
                                           std::string file) {
    auto texture = std::make_shared<Texture>(width, height, std::vector<uint8_t>{});
    texture->deferral_ = std::make_unique<Deferral>();
    texture->deferral_->decode = std::move(decode);
    texture->deferral_->owner = std::move(owner);
    texture->deferral_->file = std::move(file);
    return texture;
}

void Texture::DecodeOnce() const {
    std::call_once(deferral_->once, [this] { Decode(); });
}

void Texture::Decode() const {
    std::vector<uint8_t> rgba;
    std::string error;
    if (!deferral_->decode(rgba, error)) {
        rgba.clear();
    } else if (rgba.size() != static_cast<size_t>(width) * height * 4) {
        // The file changed since its header was read: the rects were checked against another size.
        error = "the pixels do not fill the " + std::to_string(width) + " x " + std::to_string(height) +
                " of its header";
        rgba.clear();
    }
    if (rgba.empty()) {
        // Pictures may be first read by drawing threads; the log is not theirs to share unguarded.
        static std::mutex logMutex;
        std::lock_guard<std::mutex> lock(logMutex);
        Debug::LogError(deferral_->owner + ": cannot decode " + deferral_->file + ": " + error);
    }
    rgba_ = std::move(rgba);
    deferral_->decode = nullptr;  // the file is not read again
    deferral_->done.store(true, std::memory_order_release);
}

void Texture::Store(const std::vector<uint8_t>& rgba) {
    if (deferral_ || rgba.size() != static_cast<size_t>(width) * height * 4) return;
    rgba_ = rgba;
}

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
