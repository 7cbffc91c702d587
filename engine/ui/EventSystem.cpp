/*
 * Turns the touches of each frame into handler calls on interface objects. Process keeps one
 * PointerState per finger: Began creates and fills it through Press, later frames update it
 * through Hold, and Ended or Canceled finishes it through Release and erases it. The object chosen
 * at press time stays the target for up and drag calls even when the finger leaves it, while hover
 * and click look again at what lies under the finger. Settings and finger records share one module
 * State.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace lf {
namespace {

struct PointerState {
    PointerEventData data;
    Ref<GameObject> longPressTarget;
    // Latched until the next press: a finger that strays past the threshold and comes back can no
    // longer cause a long press.
    bool movedFar = false;
    std::vector<Ref<GameObject>> hovered;  // the element under the finger and its parents
};

struct State {
    bool enabled = true;
    float dragThreshold = 10;
    float longPress = 0.5f;
    std::map<int, PointerState> pointers;
};

State& S() { return ModuleState<State>(); }

// Relies on the raycast listing the front-most hit first; null when nothing is hit.
GameObject* FrontMost(Vector2 screen) {
    std::vector<RaycastResult> hits = UiSystem::Raycast(screen);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

// Compares the old and new parent chains so that only the difference gets calls. Moving from child
// B to child C of the same parent A sends exit to B and enter to C, and nothing to A. A null hit
// empties the chain and so exits everything.
void UpdateHover(PointerState& p, GameObject* hit) {
    std::vector<Ref<GameObject>> now;
    for (Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        now.emplace_back(&t->GetGameObject());
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(),
                           [go](const Ref<GameObject>& r) { return r.Get() == go; });
    };
    std::vector<Ref<GameObject>> before = p.hovered;
    // The new state is stored before any callback, so handlers see the current pointerEnter; the
    // loops run over local lists.
    p.hovered = now;
    p.data.pointerEnter = hit;
    for (const Ref<GameObject>& old : before)
        if (GameObject* go = old.Get(); go && !contains(now, go))
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    // The chain is stored child first, so walking it backwards enters parents before children,
    // while the exits above go child first.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (GameObject* go = it->Get(); go && !contains(before, go))
            ExecuteEvents::Execute<IPointerEnterHandler>(
                go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void Press(PointerState& p, const Touch& t) {
    PointerEventData& d = p.data;
    // Clears what the last press left, such as dragging and longPressed; the hover list lies
    // outside the data and survives for the comparison in UpdateHover.
    d = PointerEventData{};
    d.pointerId = t.fingerId;
    d.position = d.pressPosition = t.position;
    d.pressTime = Time::UnscaledTimeAsDouble();
    d.eligibleForClick = true;
    GameObject* hit = FrontMost(t.position);
    d.pointerCurrentRaycast = hit;
    d.pointerPressRaycast = hit;
    UpdateHover(p, hit);
    GameObject* taker = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Release clicks only when pointerPress equals the click taker, so an object with just a click
    // handler must be remembered here too.
    if (!taker) taker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    d.pointerPress = taker;
    d.rawPointerPress = hit;
    // Fixed for the whole press: dragging off the object does not change who receives the drag.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    p.longPressTarget = ExecuteEvents::GetEventHandler<ILongPressHandler>(hit);
    p.movedFar = false;
}

void Hold(PointerState& p, const Touch& t) {
    PointerEventData& d = p.data;
    // Must come before the position is overwritten, or the delta would be zero.
    d.delta = t.position - d.position;
    d.position = t.position;
    GameObject* hit = FrontMost(t.position);
    d.pointerCurrentRaycast = hit;
    UpdateHover(p, hit);
    // Measures the straight distance from the press point, not the length of the path.
    if (Vector2::Distance(d.position, d.pressPosition) >= EventSystem::PixelDragThreshold())
        p.movedFar = true;
    // Begins once per press; OnBeginDrag still sees dragging as false, since the flag is set after
    // it.
    if (GameObject* drag = d.pointerDrag.Get(); drag && !d.dragging && p.movedFar) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A button inside a scrolling list is let go here and loses its click. When one object
        // takes both press and drag it keeps the press, and a click can still follow the drag.
        if (d.pointerPress.Get() != drag) {
            if (GameObject* press = d.pointerPress.Get())
                ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // Also runs in the frame the drag began, so the movement that crossed the threshold is
    // delivered.
    if (d.dragging && d.delta != Vector2{})
        if (GameObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    // Fires once per press, and after the drag step so that a drag begun this frame rules it out.
    // The tiny addition keeps rounding from delaying a hold that has just reached the limit.
    if (!d.longPressed && !d.dragging && !p.movedFar && p.longPressTarget &&
        Time::UnscaledTimeAsDouble() - d.pressTime + 1e-9 >= EventSystem::LongPressTime()) {
        d.longPressed = true;
        d.eligibleForClick = false;
        ExecuteEvents::Execute<ILongPressHandler>(p.longPressTarget.Get(),
                                                  [&](ILongPressHandler& h) { h.OnLongPress(d); });
    }
}

// A canceled touch still gets pointer up, end drag and the exits, so handlers can undo their
// pressed state; only the click is withheld.
void Release(PointerState& p, const Touch& t, bool canceled) {
    PointerEventData& d = p.data;
    d.delta = t.position - d.position;
    d.position = t.position;
    GameObject* hit = FrontMost(t.position);
    d.pointerCurrentRaycast = hit;
    if (GameObject* press = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickTaker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // The test of pointerPress keeps null from matching null when nothing took the press.
    if (!canceled && d.eligibleForClick && d.pointerPress && d.pointerPress.Get() == clickTaker)
        ExecuteEvents::Execute<IPointerClickHandler>(clickTaker,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    UpdateHover(p, nullptr);
}

}  // namespace

bool EventSystem::Enabled() {
    return S().enabled;
}
void EventSystem::SetEnabled(bool enabled) {
    S().enabled = enabled;
}
float EventSystem::DragThreshold() {
    return S().dragThreshold;
}
void EventSystem::SetDragThreshold(float px) {
    S().dragThreshold = px;
}
// With a threshold of 10 on a screen 1920 pixels high, this gives 10 * 1920 / 1280 = 15 pixels.
float EventSystem::PixelDragThreshold() {
    return S().dragThreshold * static_cast<float>(Screen::Height()) / 1280.0f;
}
float EventSystem::LongPressTime() {
    return S().longPress;
}
void EventSystem::SetLongPressTime(float seconds) {
    S().longPress = seconds;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    return UiSystem::Raycast(screen);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    std::optional<Vector2> at;
    for (const Touch& t : Input::Touches())
        if (pointerId < 0 || t.fingerId == pointerId) {
            at = t.position;
            break;
        }
    // The mouse stands in only for a negative id; a given finger that is not touching yields
    // false.
    if (!at && pointerId < 0) at = Input::MousePosition();
    if (!at) return false;
    return !UiSystem::Raycast(*at).empty();
}

// The result points into the finger's record, so it must not be kept past the release of that
// finger.
const PointerEventData* EventSystem::Pointer(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
    State& s = S();
    // Drops the records without up, exit or end drag calls. A finger still down after enabling
    // again is ignored until its next Began.
    if (!s.enabled) {
        s.pointers.clear();
        return;
    }
    std::vector<Touch> touches = Input::Touches();
    for (const Touch& t : touches) {
        switch (t.phase) {
            case TouchPhase::Began:
                Press(s.pointers[t.fingerId], t);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (auto it = s.pointers.find(t.fingerId); it != s.pointers.end()) Hold(it->second, t);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (auto it = s.pointers.find(t.fingerId); it != s.pointers.end()) {
                    Release(it->second, t, t.phase == TouchPhase::Canceled);
                    s.pointers.erase(t.fingerId);
                }
                break;
        }
    }
}

}  // namespace lf
