/*
 * Copies the material name once at start, the switch every frame.
 */
#include "foundation/widgets/GaussianBlur.h"

void GaussianBlur::Start() {
    GaussianBlurMat = "Custom/Gaussian Blur";
    materialName = GaussianBlurMat;
}

void GaussianBlur::LateUpdate() {
    useBlur = UseBlur;
}
