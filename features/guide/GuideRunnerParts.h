#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "features/guide/GuidePlugin.h"

namespace lf {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace lf

// What the battle and the menu runners share: their template's common parts, the placement of a point in
// the runner's own element, the screen's edges there, the description's clamped place, the ending of a
// step's plug-in and the saving of a guide as done.
namespace GuideRunnerParts {

// The screen's edges in the runner's local coordinates (its element is centred on the screen).
struct Limits {
    float left = 0, right = 0, top = 0, bottom = 0;
};

lf::RectTransform* RectOf(lf::Transform& root, std::string_view path);
void Show(const lf::Ref<lf::RectTransform>& part, bool show);
// A screen point (pixels, y down) in the runner's local coordinates, through the canvas it sits in.
bool LocalOfScreen(const lf::Transform& runner, const lf::Canvas* canvas, lf::Vector2 screen,
                   lf::Vector2& local);
// The centre of an object in the runner's local coordinates; false for none.
bool LocalOfObject(const lf::Transform& runner, const lf::Canvas* canvas, const lf::GameObject* object,
                   lf::Vector2& local);
Limits MeasureLimits(const lf::Transform& runner, const lf::Canvas* canvas);
// The description panel's place beside the focus frame: 150 down from a frame above the middle, else 150
// up, kept whole on the screen (w and h: the description's size).
lf::Vector2 DescrPlace(lf::Vector2 focus, const Limits& limits, float w, float h);
// Ends the plug-in of a step of a plug-in type.
template <class Step, class Type>
void DisposePlugin(const Step& step, Type listener, Type ready, Type premise) {
    if (step.type == listener && step.gListener) step.gListener->Dispose();
    if (step.type == ready && step.gReady) step.gReady->Dispose();
    if (step.type == premise && step.gPremise) step.gPremise->Dispose();
}
// Saves the guide as done and writes the profile.
void SaveDone(const std::string& guideName);
// A runner template's root: the clear full-screen catcher with the hole, the focus frame and the
// description panel ("descrPanel/descrText/txtDescr").
lf::GameObject* BuildRoot(const std::string& name);

}  // namespace GuideRunnerParts
