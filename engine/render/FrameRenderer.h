#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace lf {

// The draw phase of the frame. At FramePhase::Draw it collects the world's drawables through the main
// camera's view, then every pass source (the interface canvases, back to front), sorts the one draw list
// and hands it to the active backend. Without a backend nothing is collected or drawn.
//
// The main camera: a provider returns the view of the scene's main camera, or none when there is no
// camera: the provider given to SetMainViewProvider when there is one (and it gives a view), else the
// view of Camera::Main(), else the default view: orthographic size 6.4 centred at (0, 0) on the screen's
// size.
class FrameRenderer {
  public:
    using ViewProvider = std::function<std::optional<View>()>;
    // A pass source adds its items to the list; it is given the main view.
    using PassSource = std::function<void(DrawList& list, const View& mainView)>;

    static void SetBackend(std::shared_ptr<Renderer> backend);
    static Renderer* Backend();

    static void SetMainViewProvider(ViewProvider provider);
    static View MainView();
    static View DefaultView();

    // Sources are code, not state: they stay across engine resets. Added once by the modules that draw
    // after the world (the interface). Sources run in the order of `order`, then of adding.
    static void AddPassSource(PassSource source, int order = 0);

    static void SetClearColor(Color color);
    static Color ClearColor();

    // Builds and draws one frame now (the Draw hook calls it): first every camera with a target texture
    // into its texture, then the screen. The world pass takes the drawables of the main camera's culling
    // mask (all without a main camera).
    static void RenderFrame();
    // Draws every enabled camera that has a target texture into it.
    static void RenderTargets();
    // The list of the last frame drawn, sorted; for tests.
    static const DrawList& LastList();
    static int FramesRendered();
};

}  // namespace lf
