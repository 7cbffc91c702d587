#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace lf {

class Graphic;
class Image;
class CanvasGroup;
class RectTransform;

// Tween shortcuts for the interface, each a few lines over Tweens::To with the element as the target:
// a destroyed element stops its tweens quietly, and Tweens::Kill(element) finds them. Colours and fades
// work on any graphic (images, texts, skeleton figures). A null element gives an empty handle.
class UiTweens {
  public:
    static TweenHandle ColorTo(Graphic* graphic, Color to, float duration);
    static TweenHandle FadeTo(Graphic* graphic, float alpha, float duration);
    static TweenHandle FillAmountTo(Image* image, float to, float duration);
    static TweenHandle FadeTo(CanvasGroup* group, float alpha, float duration);
    static TweenHandle AnchorPosTo(RectTransform* rect, Vector2 to, float duration, bool snapping = false);
    static TweenHandle AnchorPosXTo(RectTransform* rect, float to, float duration);
    static TweenHandle AnchorPosYTo(RectTransform* rect, float to, float duration);
    static TweenHandle SizeDeltaTo(RectTransform* rect, Vector2 to, float duration);
};

}  // namespace lf
