/*
 * Places a level label over a followed transform and writes the tower's current level into it.
 * Init stores the camera, target and tower that RefreshNow reads; a part that is missing or gone
 * skips its step.
 */
#include "towers/core/TUI.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "towers/core/Tower.h"

void TUI::Init(lf::Camera* cam, lf::Transform* follow, Tower* tower) {
    mainCam = cam;
    tr = follow;
    targetT = tower;
}

void TUI::RefreshNow(float) {
    if (tr && mainCam) {
        const lf::Vector3 screen = mainCam->WorldToScreenPoint(tr->Position());
        // The screen point is converted into the parent's rectangle because SetLocalPosition
        // counts from the parent.
        if (auto* parent = dynamic_cast<lf::RectTransform*>(GetTransform().Parent())) {
            lf::Vector2 local;
            if (lf::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                             nullptr, local))
                GetTransform().SetLocalPosition({local.x, local.y, 0});
        }
    }
    if (txt && targetT) txt->SetText(std::to_string(targetT->Level));
}
