/*
 * Builds interface tweens from getter and setter lambdas over a raw element pointer and hands them
 * to Tweens::To, which registers them. The null check comes first in each method because the
 * lambdas later use the pointer with no check of their own; passing the element as target ties the
 * tween to its life. The start value is read by the getter at the tween's startup, not when the
 * method is called.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace lf {

TweenHandle UiTweens::ColorTo(Graphic* g, Color to, float duration) {
    if (!g) return {};
    return Tweens::To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, to, duration,
                             g);
}

TweenHandle UiTweens::FadeTo(Graphic* g, float alpha, float duration) {
    if (!g) return {};
    // Writes through SetAlpha, whereas ColorTo writes a whole colour with its alpha, so the two
    // running on one graphic both set the alpha.
    return Tweens::To<float>([g] { return g->GetColor().a; }, [g](float a) { g->SetAlpha(a); }, alpha,
                             duration, g);
}

TweenHandle UiTweens::FillAmountTo(Image* image, float to, float duration) {
    if (!image) return {};
    return Tweens::To<float>([image] { return image->FillAmount(); },
                             [image](float f) { image->SetFillAmount(f); }, to, duration, image);
}

TweenHandle UiTweens::FadeTo(CanvasGroup* group, float alpha, float duration) {
    if (!group) return {};
    return Tweens::To<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); },
                             alpha, duration, group);
}

TweenHandle UiTweens::AnchorPosTo(RectTransform* rect, Vector2 to, float duration, bool snapping) {
    if (!rect) return {};
    TweenHandle h =
        Tweens::To<Vector2>([rect] { return rect->AnchoredPosition(); },
                            [rect](Vector2 p) { rect->SetAnchoredPosition(p); }, to, duration, rect);
    // Set on the handle once the tween is registered; ValueTween then rounds x and y of each
    // value, so 10.4 is written as 10.
    if (snapping) h.SetSnapping(true);
    return h;
}

TweenHandle UiTweens::AnchorPosXTo(RectTransform* rect, float to, float duration) {
    if (!rect) return {};
    return Tweens::To<float>([rect] { return rect->AnchoredPosition().x; },
                             [rect](float x) {
                                 // y is read afresh at each step, so a tween of y can run
                                 // alongside without being overwritten.
                                 rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                             },
                             to, duration, rect);
}

TweenHandle UiTweens::AnchorPosYTo(RectTransform* rect, float to, float duration) {
    if (!rect) return {};
    return Tweens::To<float>([rect] { return rect->AnchoredPosition().y; },
                             [rect](float y) {
                                 // Keeps the current x in the same way.
                                 rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
                             },
                             to, duration, rect);
}

TweenHandle UiTweens::SizeDeltaTo(RectTransform* rect, Vector2 to, float duration) {
    if (!rect) return {};
    return Tweens::To<Vector2>([rect] { return rect->SizeDelta(); },
                               [rect](Vector2 s) { rect->SetSizeDelta(s); }, to, duration, rect);
}

}  // namespace lf
