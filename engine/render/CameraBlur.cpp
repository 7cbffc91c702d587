/*
 * Adds a blur item to the draw list on behalf of one enabled blur. OnEnable appends to a shared
 * list and registers for drawing, and OnDisable undoes both. Submit asks Active whether this blur
 * is the first in that list that applies; the item carries just parameters, which the backend
 * turns into pixels.
 */
#include "engine/render/CameraBlur.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/render/Camera.h"

namespace lf {
namespace {

// Blurs leave this list in OnDisable, so it never holds a destroyed one.
std::vector<CameraBlur*>& Blurs() {
    return EnabledList<CameraBlur>();
}

bool Applies(const CameraBlur& b) {
    const Camera* camera = b.GetComponent<Camera>();
    return b.useBlur && b.iterations > 0 && camera && camera->IsActiveAndEnabled() &&
           !camera->TargetTexture();
}

}  // namespace

CameraBlur::CameraBlur(const CameraBlur& other)
    : Component(other),
      Drawable(other),
      useBlur(other.useBlur),
      iterations(other.iterations),
      blurSpread(other.blurSpread),
      downSample(other.downSample),
      materialName(other.materialName) {}

bool CameraBlur::Active() const {
    // The search ends at the first blur that applies, even if it is another one, so a later one
    // stays silent until the earlier is disabled or stops applying.
    for (const CameraBlur* b : Blurs())
        if (Applies(*b)) return b == this;
    return false;
}

void CameraBlur::Submit(DrawList& list, const View&) {
    if (!Active()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Blur;
    // Pass stays 0, so these maximal keys sort the blur behind the world items it must soften.
    item.layer = INT_MAX;
    item.order = INT_MAX;
    item.blur.iterations = iterations;
    item.blur.spread = blurSpread;
    item.blur.downSample = std::max(1, downSample);
    list.Add(std::move(item));
}

void CameraBlur::OnEnable() {
    auto& list = Blurs();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    RenderSystem::Register(this);
}

void CameraBlur::OnDisable() {
    std::erase(Blurs(), this);
    RenderSystem::Unregister(this);
}

}  // namespace lf
