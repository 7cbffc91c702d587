/*
 * Routes one touch to a button, a list or the pager. The press looks through everything under the
 * finger and remembers the first matching button and list; the start of a drag then decides by
 * direction whether the list keeps the gesture, and without a list the drag moves the pager. A
 * near click or the drag's end forgets both targets.
 */
#include "foundation/widgets/InputUIScene.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

using namespace lf;

InputUIScene::InputUIScene(const InputUIScene& other)
    : Component(other),
      changePageCheck(other.changePageCheck),
      changePackDetla(other.changePackDetla),
      dragCheck(other.dragCheck),
      isCheckEvent(other.isCheckEvent) {}

void InputUIScene::OnPointerDown(PointerEventData& e) {
    scr = nullptr;
    btn = nullptr;
    list = EventSystem::RaycastAll(e.position);
    if (!isCheckEvent) return;
    for (const RaycastResult& hit : list) {
        GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        const std::string& name = go->Name();
        if (!btn && name.find("btn") != std::string::npos) {
            if (Button* b = go->GetComponent<Button>()) {
                btn = b;
                b->OnPointerDown(e);
                b->OnPointerEnter(e);
            }
        } else if (!scr && name.find("scr") != std::string::npos && name.find("btn") == std::string::npos) {
            if (ScrollRect* s = go->GetComponent<ScrollRect>()) {
                scr = s;
                s->SetInertia(true);
            }
        }
        if (btn && scr) break;
    }
}

void InputUIScene::OnPointerUp(PointerEventData& e) {
    if (btn) btn->OnPointerUp(e);
}

void InputUIScene::OnPointerClick(PointerEventData& e) {
    // A farther release clicks nothing and keeps the list: its drag end comes after the click.
    if ((e.position - e.pressPosition).Magnitude() >= dragCheck) return;
    if (btn) btn->OnPointerClick(e);
    if (scr) scr->SetInertia(false);
    scr = nullptr;
    btn = nullptr;
}

void InputUIScene::OnBeginDrag(PointerEventData& e) {
    if (!scr) return;
    Vector2 d = e.position - e.pressPosition;
    // A tie counts as horizontal: (5, 5) drops the list, and the rest of the drag goes to the
    // pager.
    if (std::fabs(d.x) < std::fabs(d.y))
        scr->OnBeginDrag(e);
    else
        scr = nullptr;
}

void InputUIScene::OnDrag(PointerEventData& e) {
    if (scr) {
        scr->OnDrag(e);
        return;
    }
    float dx = e.position.x - e.pressPosition.x;
    if (dx != 0 && page)
        page->SetSkewing(dx > 0 ? Dir::Right : Dir::Left,
                         std::fabs(dx) / static_cast<float>(Screen::Width()));
}

void InputUIScene::OnEndDrag(PointerEventData& e) {
    if (scr) {
        scr->OnEndDrag(e);
    } else if (page) {
        float dx = e.position.x - e.pressPosition.x;
        // The flick is tested first and uses its own direction: 200 pixels right overall with a
        // last step of -30 still moves Left.
        if (std::fabs(e.delta.x) > changePackDetla)
            page->Move(e.delta.x > 0 ? Dir::Right : Dir::Left);
        else if (std::fabs(dx) / static_cast<float>(Screen::Width()) > changePageCheck)
            page->Move(dx > 0 ? Dir::Right : Dir::Left);
        else
            page->SetSkewing(Dir::None, 0);
    }
    scr = nullptr;
    btn = nullptr;
}
