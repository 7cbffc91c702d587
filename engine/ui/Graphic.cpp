/*
 * Gives drawn components their shared geometry and draw fields. Points pass between local, world
 * and screen space through the object's transform and the canvas, and BaseItem fills what each
 * draw item has in common.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace lf {

RectTransform* Graphic::GetRectTransform() const {
    return GetTransform().AsRectTransform();
}

// A disabled canvas is passed over and the search goes on upward; null when no enabled one is
// found.
Canvas* Graphic::GetCanvas() const {
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (t->GetGameObject().GetComponent<Canvas>())  // kept answer: no list for an object without one
            for (Canvas* c : t->GetGameObject().GetComponents<Canvas>())
                if (c->Enabled()) return c;
    return nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const Canvas& canvas) const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return false;
    // Testing in local space keeps the check right for a rotated or scaled rectangle.
    Vector3 local = rt->InverseTransformPoint(canvas.ScreenToWorld(screen));
    return rt->GetRect().Contains(local.XY());
}

ScreenQuad Graphic::QuadOf(Rect r, const Canvas& canvas) const {
    const Transform& t = GetTransform();
    ScreenQuad q;
    Vector3 world[4] = {
        {r.XMin(), r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.YMin(), 0}, {r.XMin(), r.YMin(), 0}};
    for (Vector3& p : world)
        p = t.TransformPoint(p);
    canvas.WorldToScreen(world, q.corners, 4);
    return q;
}

// Maps two points one local unit apart, so the object's own scale counts as well: landing 2 pixels
// apart gives 2.
float Graphic::PixelScale(const Canvas& canvas) const {
    const Transform& t = GetTransform();
    const Vector3 world[2] = {t.TransformPoint({0, 0, 0}), t.TransformPoint({0, 1, 0})};
    Vector2 screen[2];
    canvas.WorldToScreen(world, screen, 2);
    return Vector2::Distance(screen[0], screen[1]);
}

DrawItem Graphic::BaseItem(const GraphicDrawContext& context, DrawItem::Kind kind) const {
    DrawItem item;
    item.kind = kind;
    item.pass = context.pass;
    item.color = color_ * tint_;
    item.color.a *= context.alpha;
    item.clip = context.clip;
    item.clipRect = context.clipRect;
    return item;
}

}  // namespace lf
