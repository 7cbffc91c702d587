/*
 * Turns SDL events and injected input into a queue of raw events, and once a frame turns that
 * queue into the touches, buttons and keys the getters read. HandleSdlEvent and the Inject methods
 * end in Push, which changes no touch or button itself. Update then clears what lasted one frame,
 * lets the script add its events and hands the queue to Apply in order. Apply may refuse an event
 * until the next frame, and everything behind it then waits too, so the order of arrival is kept.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ModuleState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/ui/RectTransformUtility.h"

namespace lf {
namespace {

// One queued change. The field finger does double duty: for KeyDown and KeyUp it holds the key
// code, for Button it is 1 for a press and 0 for a release.
struct RawEvent {
    enum class Kind { Down, Move, Up, Cancel, Hover, KeyDown, KeyUp, Button };
    Kind kind;
    int finger = 0;
    Vector2 position;
    // False for a release that names no place: the touch then ends where it last was.
    bool hasPosition = true;
    int button = 0;  // Button: the mouse button (1 right, 2 middle); down when finger == 1
};

// What the getters read, plus the events still to come. The arrays downs and ups and the set
// keysDown hold for one frame, while buttons and keys last until a release. The list sdlFingers
// changes as SDL events arrive, ahead of the touches.
struct State {
    std::vector<Touch> touches;
    std::vector<RawEvent> queue;
    Vector2 mouse;
    bool buttons[3] = {false, false, false};
    bool downs[3] = {false, false, false};
    bool ups[3] = {false, false, false};
    std::set<int> keys;
    std::set<int> keysDown;
    std::shared_ptr<InputScript> script;
    std::vector<std::pair<int64_t, int>> sdlFingers;  // SDL finger id -> our finger id
};

State& S() { return ModuleState<State>(); }

// The pointer leads into the touches vector, so it must not be used after a touch is added or
// erased.
Touch* Find(int finger) {
    for (Touch& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

// False when the event has to wait for the next frame.
bool Apply(const RawEvent& e) {
    State& s = S();
    Touch* t = Find(e.finger);
    switch (e.kind) {
        case RawEvent::Kind::Down:
            // A second press of a finger still held is dropped. If the finger was lifted this
            // frame, the press waits, so that the ended touch is seen before a new one takes the
            // same id.
            if (t) return t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled ? true : false;
            s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began, 1});
            if (e.finger == 0) {
                s.mouse = e.position;
                s.buttons[0] = true;
                s.downs[0] = true;
            }
            return true;
        case RawEvent::Kind::Move:
            if (e.finger == 0) s.mouse = e.position;
            if (!t) return true;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            // Several moves in one frame add up: from x 10, moves to 14 and 20 leave a delta of
            // 10.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame stays Began even if it moves, or readers would miss
            // the press.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        case RawEvent::Kind::Up:
        case RawEvent::Kind::Cancel:
            if (!t) return true;
            // The release waits until Update has turned Began into Stationary, so a quick tap
            // still shows its press for a frame.
            if (t->phase == TouchPhase::Began) return false;
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
            if (e.hasPosition) {
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
            }
            t->phase = e.kind == RawEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            if (e.finger == 0) {
                // Taken from the touch, not the event, because the event may carry no position.
                s.mouse = t->position;
                s.buttons[0] = false;
                s.ups[0] = true;
            }
            return true;
        case RawEvent::Kind::Hover:
            s.mouse = e.position;
            return true;
        case RawEvent::Kind::KeyDown:
            // A key already held gives no new press. Keys do not wait as fingers do: pressed and
            // released in one frame, a key reads true from GetKeyDown and false from GetKey.
            if (!s.keys.count(e.finger)) s.keysDown.insert(e.finger);
            s.keys.insert(e.finger);
            return true;
        case RawEvent::Kind::KeyUp:
            s.keys.erase(e.finger);
            return true;
        case RawEvent::Kind::Button: {
            // Slot 0 belongs to finger 0, so button events are kept to slots 1 and 2.
            int b = std::clamp(e.button, 1, 2);
            bool down = e.finger == 1;
            if (down && s.downs[b] && !s.buttons[b]) return false;
            if (!down && s.downs[b]) return false;
            // The one-frame flag is set just on a real change, so a repeated press or release
            // leaves no second edge.
            if (down != s.buttons[b]) (down ? s.downs[b] : s.ups[b]) = true;
            s.buttons[b] = down;
            return true;
        }
    }
    return true;
}

// Installing here makes sure the frame hook that empties the queue exists as soon as there is
// something in it.
void Push(RawEvent e) {
    Input::Install();
    S().queue.push_back(e);
}

// Gives a new SDL finger the smallest free number from 1 up, since 0 is the mouse: with 1 and 3
// taken it gets 2. Without create, an unknown finger gives -1.
int FingerFor(int64_t sdlId, bool create) {
    auto& map = S().sdlFingers;
    for (auto& [id, finger] : map)
        if (id == sdlId) return finger;
    if (!create) return -1;
    int next = 1;
    while (std::any_of(map.begin(), map.end(), [next](const auto& p) { return p.second == next; }))
        ++next;
    map.push_back({sdlId, next});
    return next;
}

}  // namespace

void Input::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    S();
    Engine::AddHook(
        FramePhase::Input, [] { Update(); }, 0);
}

int Input::TouchCount() {
    return static_cast<int>(S().touches.size());
}

// A bad index is logged and gives a default Touch, which reads as finger 0 in phase Began, so
// check TouchCount first.
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of range");
        return {};
    }
    return t[index];
}

// This is the live list: the next Update changes it, so copy what has to outlast the frame.
const std::vector<Touch>& Input::Touches() {
    return S().touches;
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().buttons[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().downs[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().ups[b];
}
Vector2 Input::MousePosition() {
    return S().mouse;
}
bool Input::GetKey(int keycode) {
    return S().keys.count(keycode) > 0;
}
bool Input::GetKeyDown(int keycode) {
    return S().keysDown.count(keycode) > 0;
}

void Input::HandleSdlEvent(const SDL_Event& ev) {
    // SDL gives finger positions as fractions of the window: 0.5 on a width of 720 becomes 360.
    auto finger = [&](float nx, float ny) {
        return Vector2{nx * static_cast<float>(Screen::Width()), ny * static_cast<float>(Screen::Height())};
    };
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The same finger also arrives as a finger event and would be counted twice.
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            Vector2 p{static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)};
            if (ev.button.button == SDL_BUTTON_LEFT)
                Push({down ? RawEvent::Kind::Down : RawEvent::Kind::Up, 0, p});
            else if (ev.button.button == SDL_BUTTON_RIGHT || ev.button.button == SDL_BUTTON_MIDDLE)
                Push({RawEvent::Kind::Button, down ? 1 : 0, p, true,
                      ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2});
            break;
        }
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            Push({Find(0) ? RawEvent::Kind::Move : RawEvent::Kind::Hover,
                  0,
                  {static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)}});
            break;
        case SDL_FINGERDOWN:
            Push({RawEvent::Kind::Down, FingerFor(ev.tfinger.fingerId, true),
                  finger(ev.tfinger.x, ev.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            if (int f = FingerFor(ev.tfinger.fingerId, false); f > 0)
                Push({RawEvent::Kind::Move, f, finger(ev.tfinger.x, ev.tfinger.y)});
            break;
        case SDL_FINGERUP:
            if (int f = FingerFor(ev.tfinger.fingerId, false); f > 0) {
                Push({RawEvent::Kind::Up, f, finger(ev.tfinger.x, ev.tfinger.y)});
                // The number is freed while its release is still queued. A new finger may get it
                // at once, as Apply holds that press back until the old touch is gone.
                std::erase_if(S().sdlFingers, [&](const auto& p) { return p.first == ev.tfinger.fingerId; });
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (ev.key.repeat) break;
            InjectKey(ev.key.keysym.sym, ev.type == SDL_KEYDOWN);
            break;
        default:
            break;
    }
}

void Input::InjectPointerDown(Vector2 p, int finger) {
    Push({RawEvent::Kind::Down, finger, p});
}
void Input::InjectPointerMove(Vector2 p, int finger) {
    Push({RawEvent::Kind::Move, finger, p});
}
void Input::InjectPointerUp(Vector2 p, int finger) {
    Push({RawEvent::Kind::Up, finger, p});
}
void Input::InjectPointerUp(int finger) {
    Push({RawEvent::Kind::Up, finger, {}, false});
}
void Input::InjectKey(int keycode, bool down) {
    Push({down ? RawEvent::Kind::KeyDown : RawEvent::Kind::KeyUp, keycode, {}, false});
}

// The centre is worked out now, so an object that moves before the events are taken in is not
// followed.
bool Input::TapObject(std::string_view path) {
    GameObject* go = GameObject::Find(path);
    std::optional<Vector2> at = go ? RectTransformUtility::ScreenCenterOf(*go) : std::nullopt;
    if (!at) {
        Debug::LogError("Input: no active object to tap at \"" + std::string(path) + "\"");
        return false;
    }
    InjectPointerDown(*at, 0);
    InjectPointerUp(*at, 0);
    return true;
}

void Input::SetScript(std::shared_ptr<InputScript> script) {
    Install();
    S().script = std::move(script);
}

InputScript* Input::Script() {
    return S().script.get();
}

// When loading fails, a script already running goes on.
bool Input::LoadScript(const std::string& path) {
    std::shared_ptr<InputScript> script = InputScript::Load(path);
    if (!script) return false;
    SetScript(std::move(script));
    return true;
}

void Input::Update() {
    State& s = S();
    // Fingers lifted last frame are gone; the rest stand still until they move.
    std::erase_if(s.touches, [](const Touch& t) {
        // Ended touches have been visible for a full frame by now. Removing them before the queue
        // is read lets a waiting press of the same finger through.
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (int b = 0; b < 3; ++b)
        s.downs[b] = s.ups[b] = false;
    s.keysDown.clear();
    // The local copy keeps the script alive should it be replaced while it advances. It runs
    // before the queue is read, so its events can count in this same frame.
    if (auto script = s.script) script->Advance();
    size_t taken = 0;
    // A press, release and press of one finger queued together take three frames, one event each.
    for (; taken < s.queue.size(); ++taken)
        if (!Apply(s.queue[taken])) break;
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(taken));
}

}  // namespace lf
