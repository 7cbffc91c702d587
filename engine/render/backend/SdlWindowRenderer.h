#pragma once

#include <memory>
#include <string>

#include "engine/render/backend/SoftwareRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace lf {

// The desktop window: each frame is drawn by the software rasteriser and shown through an SDL2 texture, so
// the window shows exactly what a headless screenshot of the same frame holds.
class SdlWindowRenderer : public SoftwareRenderer {
  public:
    // Opens a window of `width` x `height` pixels; nullptr (with a log line) when there is no display.
    static std::unique_ptr<SdlWindowRenderer> Open(const std::string& title, int width, int height);
    ~SdlWindowRenderer() override;
    SdlWindowRenderer(const SdlWindowRenderer&) = delete;
    SdlWindowRenderer& operator=(const SdlWindowRenderer&) = delete;

    void Render(const DrawList& list, Color clear) override;
    SDL_Window* Window() const { return window_; }

  private:
    SdlWindowRenderer(int width, int height) : SoftwareRenderer(width, height) {}

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace lf
