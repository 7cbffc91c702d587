#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace lf {

class Canvas;
class RectTransform;

// What a graphic needs to draw itself: its canvas (for the mapping to the screen), its pass, the alpha of
// its canvas groups and the clip of its masks (screen pixels).
struct GraphicDrawContext {
    const Canvas* canvas = nullptr;
    DrawList* list = nullptr;
    int pass = 0;
    float alpha = 1;
    bool clip = false;
    Rect clipRect;
};

// The base of everything drawn on a canvas: a colour, a tint set by controls, and whether it takes
// pointer hits (raycastTarget): a graphic that takes hits blocks what is behind it, even when transparent.
class Graphic : public Component {
  public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // A multiplier that controls (buttons, toggles) set for their states.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

    virtual void Populate(const GraphicDrawContext& context) = 0;
    // Whether the screen point falls on this graphic's rectangle.
    bool ContainsScreenPoint(Vector2 screen, const Canvas& canvas) const;

  protected:
    // The screen quad of a rectangle in this graphic's local space.
    ScreenQuad QuadOf(Rect local, const Canvas& canvas) const;
    // A draw item with the common fields set: pass, colour with alpha and tint, clip.
    DrawItem BaseItem(const GraphicDrawContext& context, DrawItem::Kind kind) const;
    // Screen pixels per local unit, measured along the local y axis.
    float PixelScale(const Canvas& canvas) const;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace lf
