/*
 * Fades the image on its own object, turning touches off first and on again at completion if the
 * image still exists.
 */
#include "foundation/widgets/ColorFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/UiTweens.h"

using namespace lf;

void ColorFade::Start() {
    tempImg = GetGameObject().GetComponent<Image>();
    if (!tempImg) return;
    tempImg->SetRaycastTarget(false);
    Ref<Image> img = tempImg;
    UiTweens::FadeTo(img.Get(), IsToDark ? 1.0f : 0.0f, 0.8f).OnComplete([img] {
        if (img) img->SetRaycastTarget(true);
    });
}
