/*
 * Applies the order once to the SpriteRenderer on the same object; without one nothing happens.
 */
#include "foundation/widgets/SortingOrderEditor.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

using namespace lf;

void SortingOrderEditor::Start() {
    if (SpriteRenderer* r = GetGameObject().GetComponent<SpriteRenderer>()) r->SetSortingOrder(sortingOrder);
}
