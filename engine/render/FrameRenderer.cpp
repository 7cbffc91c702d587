/*
 * Builds the frame's draw list and hands it to the backend. What a frame needs is split in two:
 * S() holds the backend, clear colour, list and frame count, which an engine reset replaces with
 * defaults, while C() holds the view provider and pass sources, which survive it. The first call
 * of C() also installs the reset handler and the Draw hook that runs RenderFrame.
 */
#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/backend/SoftwareRenderer.h"

namespace lf {
namespace {

struct Source {
    int order;
    FrameRenderer::PassSource fn;
};

struct State {
    std::shared_ptr<Renderer> backend;
    Color clear{0.11f, 0.12f, 0.16f, 1};
    DrawList list;
    int frames = 0;
};

struct Code {
    FrameRenderer::ViewProvider provider;
    std::vector<Source> sources;
    bool hooked = false;
};

State& S() {
    static State state;
    return state;
}

Code& C() {
    static Code code;
    if (!code.hooked) {
        // The flag makes the handler and the hook go in once, however often C() is called.
        code.hooked = true;
        Engine::AddResetHandler([] { S() = State{}; });
        Engine::AddHook(
            FramePhase::Draw, [] { FrameRenderer::RenderFrame(); }, 1000);
    }
    return code;
}

}  // namespace

void FrameRenderer::SetBackend(std::shared_ptr<Renderer> backend) {
    // Called for its side effect: without it, setting a backend alone would not install the Draw
    // hook.
    C();
    S().backend = std::move(backend);
}

Renderer* FrameRenderer::Backend() {
    return S().backend.get();
}

void FrameRenderer::SetMainViewProvider(ViewProvider provider) {
    C().provider = std::move(provider);
}

View FrameRenderer::DefaultView() {
    View v;
    v.center = {0, 0};
    v.orthoSize = 6.4f;
    v.screenWidth = Screen::Width();
    v.screenHeight = Screen::Height();
    return v;
}

View FrameRenderer::MainView() {
    if (const auto& p = C().provider)
        if (std::optional<View> v = p()) return *v;
    if (Camera* camera = Camera::Main()) return camera->GetView();
    return DefaultView();
}

void FrameRenderer::AddPassSource(PassSource source, int order) {
    auto& sources = C().sources;
    // upper_bound finds the place after equal orders: with orders 0, 5, 5 a new 5 goes in at index
    // 3, so ties run in the order of adding.
    auto at = std::upper_bound(sources.begin(), sources.end(), order,
                               [](int o, const Source& s) { return o < s.order; });
    sources.insert(at, Source{order, std::move(source)});
}

void FrameRenderer::SetClearColor(Color color) {
    S().clear = color;
}
Color FrameRenderer::ClearColor() {
    return S().clear;
}

void FrameRenderer::RenderFrame() {
    Code& code = C();
    State& s = S();
    if (!s.backend) return;
    // Textures are filled before the screen's list is built, so the screen pass can show this
    // frame's pictures.
    RenderTargets();
    s.list.Clear();
    View view = MainView();
    Camera* main = Camera::Main();
    RenderSystem::Collect(s.list, view, main ? main->CullingMask() : 0xffffffffu);
    // Running a copy keeps the loop valid if a source calls AddPassSource; the newcomer first runs
    // next frame.
    std::vector<Source> sources = code.sources;
    for (auto& src : sources)
        src.fn(s.list, view);
    s.list.Sort();
    s.backend->Render(s.list, s.clear);
    s.frames++;
}

void FrameRenderer::RenderTargets() {
    std::vector<Camera*> cameras = Camera::AllCameras();
    for (Camera* camera : cameras) {
        std::shared_ptr<RenderTexture> target = camera->TargetTexture();
        if (!target) continue;
        // A list of its own for each camera leaves S().list, which LastList returns, untouched.
        DrawList list;
        RenderSystem::Collect(list, camera->GetView(target->Width(), target->Height()),
                              camera->CullingMask());
        list.Sort();
        SoftwareRenderer pixels(target->Width(), target->Height());
        pixels.Render(list, camera->BackgroundColor());
        target->Store(pixels.Pixels());
    }
}

const DrawList& FrameRenderer::LastList() {
    return S().list;
}
int FrameRenderer::FramesRendered() {
    return S().frames;
}

}  // namespace lf
