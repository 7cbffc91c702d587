#include "engine/render/backend/SdlWindowRenderer.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

namespace lf {

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::Open(const std::string& title, int width, int height) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlWindowRenderer> r(new SdlWindowRenderer(width, height));
    // Each frame is drawn in bands of rows by several threads at once (the same bytes as one thread's).
    r->SetThreads(SoftwareRenderer::DefaultThreads());
    r->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (r->window_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, 0);
    if (r->renderer_)
        r->texture_ = SDL_CreateTexture(r->renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                        width, height);
    if (!r->texture_) {
        Debug::LogError(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    return r;
}

SdlWindowRenderer::~SdlWindowRenderer() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindowRenderer::Render(const DrawList& list, Color clear) {
    SoftwareRenderer::Render(list, clear);
    // ABGR8888 on a little-endian machine is the byte order R, G, B, A of the buffer.
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), width_ * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace lf
