/*
 * Start picks a random horizontal offset, then Update moves each enabled axis through Step while
 * Run is set.
 */
#include "foundation/widgets/UVMove.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

using namespace lf;

// Leaves render unset; Start fetches the renderer of the copy's own object.
UVMove::UVMove(const UVMove& other)
    : Component(other),
      mat(other.mat),
      Run(other.Run),
      horizontal(other.horizontal),
      vertical(other.vertical),
      horizontalSpeed(other.horizontalSpeed),
      verticalSpeed(other.verticalSpeed) {}

void UVMove::Start() {
    render = GetGameObject().GetComponent<SpriteRenderer>();
    mat.mainTextureOffset.x = Random::Range(0.0f, 1.0f);
}

namespace {
float Step(float v, float speed) {
    // The test precedes the step: 1.995 becomes 2.005, and the next frame returns 1.
    return (v > 2 || v < 0) ? 1 : v + speed;
}
}  // namespace

void UVMove::Update() {
    if (!Run) return;
    if (horizontal) mat.mainTextureOffset.x = Step(mat.mainTextureOffset.x, horizontalSpeed);
    if (vertical) mat.mainTextureOffset.y = Step(mat.mainTextureOffset.y, verticalSpeed);
}
