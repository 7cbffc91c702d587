#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace lf {

class RenderTexture;

// An orthographic camera looking down the board: `OrthographicSize` world units from the centre of the
// view to its top edge, centred on the camera's world position. Screen points are pixels with the origin
// at the top left and y growing downwards, as everywhere in drawing; z carries the world z through.
//
// A camera with a target texture draws into it (see RenderTexture) and never gives the screen's view.
// The culling mask picks the object layers it draws (all by default).
class Camera : public Component {
  public:
    Camera() = default;
    Camera(const Camera&) = default;

    float OrthographicSize() const { return orthoSize_; }
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // The view on a screen of the given size (the Screen's size when 0).
    View GetView(int screenWidth = 0, int screenHeight = 0) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The enabled camera tagged "MainCamera" that was enabled first, else the first enabled camera;
    // cameras drawing into a texture are left out; nullptr when none.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthoSize_ = 5;
    Color background_ = Color::Black();
    int depth_ = 0;
    uint32_t cullingMask_ = 0xffffffffu;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace lf
