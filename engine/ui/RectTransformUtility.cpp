/*
 * Converts points between the screen, the world and a rectangle's local space. The rectangle tests
 * go through ScreenPointToLocalPointInRectangle, so they share its failure result, while
 * ScreenCenterOf runs the other way, from an object to the screen, and picks the canvas or the
 * main view for it.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace lf {

Vector2 RectTransformUtility::WorldToScreenPoint(const View* camera, Vector3 world) {
    if (camera) return camera->WorldToScreen(world.XY());
    // The flip is its own inverse: on a screen 720 high, y 100 becomes 620, and ScreenToWorldPoint
    // turns 620 back into 100.
    return {world.x, static_cast<float>(Screen::Height()) - world.y};
}

Vector3 RectTransformUtility::ScreenToWorldPoint(const View* camera, Vector2 screen) {
    if (camera) return camera->ScreenToWorld(screen);
    return {screen.x, static_cast<float>(Screen::Height()) - screen.y, 0};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const View* camera, Vector2& local) {
    // `local` is written even when the result is false, so callers must check the result first.
    local = rect.InverseTransformPoint(ScreenToWorldPoint(camera, screen)).XY();
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                              const View* camera, Vector3& world) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    // Going back from local z 0 puts the point on the rectangle's own plane; on failure `world` is
    // left untouched.
    world = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                                        const View* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

std::optional<Vector2> RectTransformUtility::ScreenCenterOf(const GameObject& object) {
    if (object.IsTemplate()) return std::nullopt;
    const Transform& t = object.GetTransform();
    if (auto* rt = dynamic_cast<const RectTransform*>(&t)) {
        if (Canvas* canvas = object.GetComponentInParent<Canvas>()) {
            Canvas::ForceUpdateCanvases();  // an element made this frame has no place on the screen yet
            Vector2 c = rt->GetRect().Center();
            return canvas->WorldToScreen(rt->TransformPoint({c.x, c.y, 0}));
        }
    }
    // A rect transform with no canvas above it also ends here.
    return FrameRenderer::MainView().WorldToScreen(t.Position().XY());
}

}  // namespace lf
