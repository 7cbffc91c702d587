/*
 * Adds speed to the local z angle and keeps x and y.
 */
#include "foundation/widgets/TweenRotate.h"

#include "engine/core/Transform.h"

using namespace lf;

void TweenRotate::Update() {
    Vector3 e = GetTransform().LocalEulerAngles();
    GetTransform().SetLocalEulerAngles({e.x, e.y, e.z + speed});
}
