/*
 * Draws a sprite, or a plain panel when there is none, as a single draw item. Populate narrows the
 * rectangle if the aspect is to be kept, maps it to the screen and adds the item to the context's
 * list, which the caller must supply.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace lf {

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!sprite_ || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sprite_->size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sprite_->size.y);
}

void Image::Populate(const GraphicDrawContext& context) {
    RectTransform* rt = GetRectTransform();
    if (!rt || !context.canvas) return;
    Rect r = rt->GetRect();
    // The checks for positive sizes guard the divisions below.
    if (preserveAspect_ && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0 && r.width > 0 &&
        r.height > 0 && (type_ == Type::Simple || type_ == Type::Filled)) {
        float aspect = sprite_->size.x / sprite_->size.y;
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            // The pivot decides where the freed room goes: a square sprite in a 200 x 100
            // rectangle becomes 100 wide and, with pivot 0.5, moves by 50.
            r.x += (r.width - w) * rt->Pivot().x;
            r.width = w;
        } else {
            float h = r.width / aspect;
            r.y += (r.height - h) * rt->Pivot().y;
            r.height = h;
        }
    }
    DrawItem item = BaseItem(context, sprite_ ? DrawItem::Kind::Sprite : DrawItem::Kind::Panel);
    // A fully transparent image adds nothing to the list.
    if (item.color.a <= 0) return;
    item.quad = QuadOf(r, *context.canvas);
    item.sprite = sprite_;
    item.grey = grey_;
    item.sliced = type_ == Type::Sliced;
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        item.fillAmount = fillAmount_;
        item.fillMethod = fillMethod_ == FillMethod::Horizontal ? DrawItem::FillMethod::Horizontal
                          : fillMethod_ == FillMethod::Vertical ? DrawItem::FillMethod::Vertical
                                                                : DrawItem::FillMethod::Radial360;
        item.fillOrigin = fillOrigin_;
        item.fillClockwise = fillClockwise_;
    }
    context.list->Add(std::move(item));
}

}  // namespace lf
