#pragma once

#include <string>

#include "engine/render/CameraBlur.h"

// The two-pass blur over a camera's picture, drawn by the engine's camera blur; the field names are
// the game's. The settings are copied onto the engine's blur before each frame.
class GaussianBlur : public lf::CameraBlur {
  public:
    std::string GaussianBlurMat;
    bool UseBlur = true;

    GaussianBlur() = default;
    GaussianBlur(const GaussianBlur& other) = default;

  protected:
    void Start() override;
    void LateUpdate() override;
};
