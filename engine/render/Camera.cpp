/*
 * Maps between world and screen points through a View built afresh from the camera's position and
 * size. Enabled cameras are kept in a shared list in the order they were enabled, and Main picks
 * from it. Nothing is cached, so a moved camera or resized screen shows in the next conversion.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/render/RenderTexture.h"

namespace lf {
namespace {

// Cameras leave this list in OnDisable, so it never holds a destroyed one.
std::vector<Camera*>& Cameras() {
    return EnabledList<Camera>();
}

}  // namespace

void Camera::SetOrthographicSize(float size) {
    // The negated comparison also rejects NaN.
    if (!(size > 0) || !std::isfinite(size)) {
        Debug::LogWarning("Camera: orthographic size must be positive; kept the old one");
        return;
    }
    orthoSize_ = size;
}

View Camera::GetView(int screenWidth, int screenHeight) const {
    View view;
    view.center = GetTransform().Position().XY();
    view.orthoSize = orthoSize_;
    // Width and height fall back separately, so one may be given without the other.
    view.screenWidth = screenWidth > 0 ? screenWidth : Screen::Width();
    view.screenHeight = screenHeight > 0 ? screenHeight : Screen::Height();
    return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 p = GetView().WorldToScreen(world.XY());
    return {p.x, p.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 p = GetView().ScreenToWorld(screen.XY());
    return {p.x, p.y, screen.z};
}

Camera* Camera::Main() {
    for (Camera* c : Cameras())
        if (!c->target_ && c->CompareTag("MainCamera")) return c;
    // Reached only when no tagged camera draws to the screen.
    for (Camera* c : Cameras())
        if (!c->target_) return c;
    return nullptr;
}

// This is the live list; enabling or disabling a camera while looping over it invalidates the
// loop.
const std::vector<Camera*>& Camera::AllCameras() {
    return Cameras();
}

void Camera::OnEnable() {
    auto& list = Cameras();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

}  // namespace lf
