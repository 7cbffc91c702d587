#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/widgets/Material.h"

// Scrolls its renderer's own material's main texture offset a fixed step per frame; an offset that
// leaves 0..2 wraps to 1.
class UVMove : public lf::Component {
  public:
    lf::Ref<lf::SpriteRenderer> render;
    Material mat;
    bool Run = true;
    bool horizontal = true;
    bool vertical = true;
    float horizontalSpeed = 0.01f;
    float verticalSpeed = 0.01f;

    UVMove() = default;
    UVMove(const UVMove& other);

  protected:
    void Start() override;
    void Update() override;
};
