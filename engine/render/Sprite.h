#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

// Pixels, RGBA with 8 bits a channel, rows top to bottom. A texture made in memory (a render texture)
// holds its pixels from the start. One read from a picture file knows its size from the file's header and
// decodes the pixels the first time something reads them, so that loading checks sprite rects without
// decoding art that nothing draws (the headless battle runner draws none of it).
class Texture {
  public:
    // Fills `rgba` with the picture's width x height x 4 bytes; false with `error` set when it cannot.
    using Decoder = std::function<bool(std::vector<uint8_t>& rgba, std::string& error)>;

    Texture() = default;
    // Pixels made in memory; `rgba` holds width x height x 4 bytes.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    // Pixels `decode` gives when first read. A failure is logged once as "<owner>: cannot decode <file>:
    // <why>", the line a failure at loading gives.
    static std::shared_ptr<Texture> Deferred(int width, int height, Decoder decode, std::string owner,
                                             std::string file);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width = 0;
    int height = 0;

    // The pixels, decoded on the first call (once: threads asking meanwhile wait for that decode); none when
    // they cannot be decoded or do not fill the size. Drawers then draw the sprite as a shape, as one
    // without art.
    const uint8_t* Pixels() const {
        if (deferral_ && !deferral_->done.load(std::memory_order_acquire)) DecodeOnce();
        return rgba_.empty() ? nullptr : rgba_.data();
    }
    // Whether the decode has run (well or not) or the pixels were made in memory, without decoding.
    bool Decoded() const { return !deferral_ || deferral_->done.load(std::memory_order_acquire); }
    // Replaces the pixels of a texture made in memory with as many bytes (a render texture's new frame).
    void Store(const std::vector<uint8_t>& rgba);

  private:
    struct Deferral {
        std::once_flag once;
        std::atomic<bool> done{false};
        Decoder decode;
        std::string owner;
        std::string file;
    };
    void DecodeOnce() const;
    void Decode() const;

    // Empty, or width x height x 4 bytes. A deferred texture's are written once, by the decode, before any
    // reader gets the pointer.
    mutable std::vector<uint8_t> rgba_;
    std::unique_ptr<Deferral> deferral_;
};

// A picture to draw: a rectangle of a texture, or only a name when the game has no art file for it (then
// backends draw a shape in a colour taken from the name, carrying the name).
struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;  // none without an art file
    Rect textureRect;                        // the pixels used, when there is a texture
    Vector2 size{100, 100};                  // size in pixels (the native size)
    Vector2 pivot{0.5f, 0.5f};               // 0..1 within the size
    float pixelsPerUnit = 100;
    // The nine-slice border in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    Vector2 WorldSize() const { return size / pixelsPerUnit; }
};

// A colour derived from a name, stable across runs: what a sprite without art is drawn in.
Color ColorFromName(const std::string& name);

}  // namespace lf
