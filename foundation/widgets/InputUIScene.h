#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "foundation/widgets/PageControl.h"

// The touch catcher over a paged panel: it takes every gesture of its area and decides whether it is a
// tap on a button ("btn" in the name) under it, a vertical scroll of a list ("scr" in the name) under it,
// or a horizontal page flip of the pager.
class InputUIScene : public lf::Component,
                     public lf::IPointerDownHandler,
                     public lf::IPointerUpHandler,
                     public lf::IPointerClickHandler,
                     public lf::IBeginDragHandler,
                     public lf::IDragHandler,
                     public lf::IEndDragHandler {
  public:
    lf::Ref<PageControl> page;
    // Share of the screen width a slow drag must pass to flip the page.
    float changePageCheck = 0.9f;
    // Pixels of the last frame's horizontal movement that make a flick.
    float changePackDetla = 25;
    // Pixels between press and release beyond which a release clicks nothing.
    float dragCheck = 10;
    bool isCheckEvent = true;
    std::vector<lf::RaycastResult> list;
    lf::Ref<lf::ScrollRect> scr;
    lf::Ref<lf::Button> btn;

    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;
    void OnPointerClick(lf::PointerEventData& e) override;
    void OnBeginDrag(lf::PointerEventData& e) override;
    void OnDrag(lf::PointerEventData& e) override;
    void OnEndDrag(lf::PointerEventData& e) override;

    InputUIScene() = default;
    InputUIScene(const InputUIScene& other);
};
