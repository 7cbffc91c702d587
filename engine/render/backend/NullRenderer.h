#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace lf {

// A backend that keeps no pixels: it counts frames and remembers how many items the last one had.
class NullRenderer : public Renderer {
  public:
    NullRenderer(int width, int height) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Render(const DrawList& list, Color clear) override;
    bool SavePng(const std::string& path) override;

    int Frames() const { return frames_; }
    size_t LastItemCount() const { return lastItems_; }

  private:
    int width_;
    int height_;
    int frames_ = 0;
    size_t lastItems_ = 0;
};

}  // namespace lf
