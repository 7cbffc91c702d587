#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace lf {

class RectTransform;

// The root of an interface: its rectangle covers the screen at the reference resolution's scale.
//
// Screen-space overlay canvases are drawn over everything, with world units equal to screen pixels
// (y up). Screen-space camera canvases lie in the world on a camera's view (the main camera unless a
// view provider is set), so their elements' world positions are world positions; they are drawn after the
// world and before every overlay canvas. Within each kind, canvases draw in their sort order (ties: the
// order they were enabled). A canvas below another canvas draws with it, unless it overrides sorting.
//
// Scaling: the canvas unit is the reference pixel. With scale-with-screen the factor is
// 2^lerp(log2(w / refW), log2(h / refH), match), so match 0 follows the width and 1 the height.
// The canvas's object must be created with a RectTransform.
class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
    using ViewProvider = std::function<std::optional<View>()>;

    RenderMode GetRenderMode() const { return mode_; }
    void SetRenderMode(RenderMode mode) { mode_ = mode; }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }

    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }
    bool ScaleWithScreenSize() const { return scaleWithScreen_; }
    void SetScaleWithScreenSize(bool v) { scaleWithScreen_ = v; }
    void SetConstantScaleFactor(float f) { constantScale_ = f; }
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    // The camera a camera canvas lies on; none: the main camera.
    void SetCameraViewProvider(ViewProvider provider) { viewProvider_ = std::move(provider); }
    View CameraView() const;

    RectTransform* GetRectTransform() const;
    bool IsRootCanvas() const;
    // The canvas whose placement this one's elements follow (itself when it is a root).
    const Canvas& RootCanvas() const;
    // Whether it draws in its own pass: a root, or a nested canvas that overrides sorting.
    bool DrawsOwnPass() const { return IsRootCanvas() || overrideSorting_; }

    // Between the canvas's world plane and the screen (pixels, y down).
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;
    // `count` points at once, the root canvas and its view looked up once.
    void WorldToScreen(const Vector3* world, Vector2* screen, int count) const;

    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Canvases that draw their own pass, back to front.
    static std::vector<Canvas*> DrawOrder();
    // Places every root canvas on the screen and runs the layouts; the frame does it before the event
    // system and before drawing.
    static void ForceUpdateCanvases();

    // Places this root canvas's rectangle on the screen.
    void PlaceRoot();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // PlaceRoot once the canvas is known to be a root.
    void PlaceAsRoot();

    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
    Vector2 reference_{720, 1280};
    float match_ = 0;
    bool scaleWithScreen_ = true;
    float constantScale_ = 1;
    ViewProvider viewProvider_;
    uint64_t enableSeq_ = 0;
    // What the root's last placing started from and left: the parent and its placement stamp, the world
    // position aimed at and the local position that gave.
    struct Placed {
        bool valid = false;
        const Transform* parent = nullptr;
        uint32_t parentStamp = 0;
        Vector3 position, local;
    } placed_;
    // The scale factor and the screen size, reference and match it was worked out from.
    struct Scaled {
        bool valid = false;
        Vector2 screen, reference;
        float match = 0;
        float factor = 1;
    };
    mutable Scaled scaled_;
};

}  // namespace lf
