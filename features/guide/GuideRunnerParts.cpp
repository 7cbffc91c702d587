/*
 * Builds a guide runner's template and works out positions in the runner's local coordinates. An
 * object's place goes through its screen centre to LocalOfScreen, which also turns a screen corner
 * into the limits that DescrPlace clamps against. Lookups and conversions report failure by null
 * or false, so a caller can skip the move when a target is gone.
 */
#include "features/guide/GuideRunnerParts.h"

#include <algorithm>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

namespace GuideRunnerParts {

lf::RectTransform* RectOf(lf::Transform& root, std::string_view path) {
    lf::Transform* t = root.Find(path);
    return t ? dynamic_cast<lf::RectTransform*>(t) : nullptr;
}

void Show(const lf::Ref<lf::RectTransform>& part, bool show) {
    if (lf::RectTransform* r = part.Get()) r->GetGameObject().SetActive(show);
}

bool LocalOfScreen(const lf::Transform& runner, const lf::Canvas* canvas, lf::Vector2 screen,
                   lf::Vector2& local) {
    auto* rect = dynamic_cast<const lf::RectTransform*>(&runner);
    if (!rect) return false;
    // A camera-space canvas needs its camera's view for the conversion; the other modes pass null.
    if (canvas && canvas->GetRenderMode() == lf::Canvas::RenderMode::ScreenSpaceCamera) {
        const lf::View view = canvas->CameraView();
        return lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, &view, local);
    }
    return lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, local);
}

bool LocalOfObject(const lf::Transform& runner, const lf::Canvas* canvas, const lf::GameObject* object,
                   lf::Vector2& local) {
    if (!object) return false;
    const std::optional<lf::Vector2> screen = lf::RectTransformUtility::ScreenCenterOf(*object);
    return screen && LocalOfScreen(runner, canvas, *screen, local);
}

Limits MeasureLimits(const lf::Transform& runner, const lf::Canvas* canvas) {
    Limits limits;
    lf::Canvas::ForceUpdateCanvases();
    lf::Vector2 corner;
    // The point (0, height) is the bottom left corner. On a centred element it might give (-960,
    // -540), and mirroring makes right 960 and top 540. If the conversion fails, the four limits
    // stay 0.
    if (LocalOfScreen(runner, canvas, {0, static_cast<float>(lf::Screen::Height())}, corner)) {
        limits.left = corner.x;
        limits.right = -corner.x;
        limits.top = -corner.y;
        limits.bottom = corner.y;
    }
    return limits;
}

lf::Vector2 DescrPlace(lf::Vector2 focus, const Limits& limits, float w, float h) {
    lf::Vector2 at = focus;
    at.y += at.y > 0 ? -150.f : 150.f;
    const float hw = w / 2, hh = h / 2;
    // With limits of -960 and 960 and w 520, x stays within -700 and 700. The inner max keeps the
    // upper bound from falling below the lower one on a narrow screen, where std::clamp would be
    // undefined.
    at.x = std::clamp(at.x, limits.left + hw, std::max(limits.left + hw, limits.right - hw));
    at.y = std::clamp(at.y, limits.bottom + hh, std::max(limits.bottom + hh, limits.top - hh));
    return at;
}

void SaveDone(const std::string& guideName) {
    SaveData::SaveGuideInfo(guideName);
    SaveData::Write();
}

lf::GameObject* BuildRoot(const std::string& name) {
    using Parts = TemplateParts;
    using namespace WindowColors;
    lf::GameObject* root = Parts::Root(name);
    // The full-screen catcher: clear, but it takes every tap.
    Parts::Panel(root, {0, 0, 0, 0});
    lf::GameObject* hole = Parts::Child(root, "hole", {0, 0}, {250, 250});
    // Raycasts are off on the decorations so that they don't stand in the hits for a tap.
    Parts::Panel(hole, {1, 1, 1, 0.12f})->SetRaycastTarget(false);
    hole->SetActive(false);
    lf::GameObject* focus = Parts::Child(root, "focus", {0, 0}, {180, 180});
    Parts::Panel(focus, {1, 0.85f, 0.2f, 0.45f})->SetRaycastTarget(false);
    focus->SetActive(false);
    lf::GameObject* descr = Parts::Child(root, "descrPanel", {0, -150}, {560, 150});
    Parts::Panel(descr, kPanel)->SetRaycastTarget(false);
    lf::GameObject* descrText = Parts::Child(descr, "descrText", {0, 0}, {520, 130});
    Parts::Label(descrText, "txtDescr", {0, 0}, {520, 130}, 28, kInk);
    descr->SetActive(false);
    return root;
}

}  // namespace GuideRunnerParts
