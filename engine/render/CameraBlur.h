#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace lf {

// A blur of what a camera shows, with the parameters of a two-pass (one pass per axis) Gaussian blur
// material: `useBlur`, `iterations` (3), `blurSpread` (0.6) and `downSample` (2). The picture is reduced
// to (width / downSample, height / downSample), blurred `iterations` times with taps BlurSize(i) =
// blurSpread * i + 1 reduced pixels apart, and stretched back. Put it on a camera's object.
//
// Here it adds one DrawItem::Kind::Blur at the top of the world pass, so the board is blurred and every
// canvas is drawn sharp over it. The software backend (screenshots and the window) blurs its pixels;
// the null backend ignores the item. However many cameras carry an active blur (a board camera and an
// upper one, say), the world is blurred once, with the parameters of the first enabled. Without a Camera
// on its object, or with useBlur off, it adds nothing.
class CameraBlur : public Component, public Drawable {
  public:
    CameraBlur() = default;
    CameraBlur(const CameraBlur& other);

    bool useBlur = true;
    int iterations = 3;
    float blurSpread = 0.6f;
    int downSample = 2;
    // The material's name, for the record: nothing here loads shaders.
    std::string materialName = "Custom/Gaussian Blur";

    // The tap distance of iteration i.
    float BlurSize(int iteration) const { return blurSpread * static_cast<float>(iteration) + 1; }
    // The reduced size of a picture (whole division; downSample below 1 counts as 1).
    int ReducedWidth(int width) const { return width / (downSample < 1 ? 1 : downSample); }
    int ReducedHeight(int height) const { return height / (downSample < 1 ? 1 : downSample); }
    // Whether this one draws the frame's blur now.
    bool Active() const;

    void Submit(DrawList& list, const View& view) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lf
