#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace lf {

// A drawing backend: null (tests), software into pixels (screenshots), or the SDL2 window.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draws a sorted list as one frame.
    virtual void Render(const DrawList& list, Color clear) = 0;
    // Writes the last frame as a PNG; false (with a log line) when the backend keeps no pixels or the
    // file cannot be written.
    virtual bool SavePng(const std::string& path) = 0;
};

// How world positions map to the screen for one camera: an orthographic view of `orthoSize` world units
// from the centre to the top edge.
struct View {
    Vector2 center;
    float orthoSize = 5;
    int screenWidth = 720;
    int screenHeight = 1280;

    float PixelsPerUnit() const { return screenHeight / (2 * orthoSize); }
    Vector2 WorldToScreen(Vector2 world) const {
        float ppu = PixelsPerUnit();
        return {(world.x - center.x) * ppu + screenWidth / 2.0f,
                screenHeight / 2.0f - (world.y - center.y) * ppu};
    }
    Vector2 ScreenToWorld(Vector2 screen) const {
        float ppu = PixelsPerUnit();
        return {(screen.x - screenWidth / 2.0f) / ppu + center.x,
                (screenHeight / 2.0f - screen.y) / ppu + center.y};
    }
};

// A component that draws into the world pass through a camera's view. Drawables add themselves to the
// render system when enabled and leave it when disabled.
class Drawable {
  public:
    Drawable() = default;
    // A copy has not joined the list, and an assignment keeps the drawable's own place in it.
    Drawable(const Drawable&) {}
    Drawable& operator=(const Drawable&) { return *this; }
    virtual ~Drawable() = default;
    virtual void Submit(DrawList& list, const View& view) = 0;

  private:
    friend class RenderSystem;
    // Where the render system's list held it when it joined; a drawable that left, or was left by an
    // engine reset, finds another there and counts as not held.
    size_t drawSlot_ = static_cast<size_t>(-1);
};

// The drawables of the world, in the order they were enabled.
class RenderSystem {
  public:
    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);
    static void Collect(DrawList& list, const View& view);
    // Only the drawables on objects whose layer is in `layerMask` (a camera's culling mask).
    static void Collect(DrawList& list, const View& view, uint32_t layerMask);
    static size_t Count();

  private:
    static bool Holds(const std::vector<Drawable*>& list, const Drawable* drawable);
    static void Compact();
};

}  // namespace lf
