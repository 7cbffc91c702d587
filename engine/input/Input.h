#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace lf {

class InputScript;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger this frame. Positions are screen pixels, origin top left, y down (the draw list's space).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// Touches, mouse and keys as of this frame. Events (from SDL, from an input script or from tests) queue
// up and are taken in at FramePhase::Input; a finger changes state at most once a frame, so a press and
// a release that arrive together are seen in two frames. The left mouse button is also finger 0, so
// code that reads touches works with the mouse; SDL's touch-emulated mouse events are ignored.
class Input {
  public:
    // Joins the frame (once; the interface and the desktop program call it).
    static void Install();

    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MousePosition();

    // Keys by SDL key code.
    static bool GetKey(int keycode);
    static bool GetKeyDown(int keycode);

    // Feeding.
    static void HandleSdlEvent(const SDL_Event& event);
    static void InjectPointerDown(Vector2 screen, int finger = 0);
    static void InjectPointerMove(Vector2 screen, int finger = 0);
    static void InjectPointerUp(Vector2 screen, int finger = 0);
    static void InjectPointerUp(int finger = 0);
    static void InjectKey(int keycode, bool down);

    // Taps the active object at `path` (a root path as GameObject::Find takes it): a press at its screen
    // centre in the next frame taken in, the release in the one after. False (with a log line) when there
    // is no such object.
    static bool TapObject(std::string_view path);

    // The script run from the next frame on (replacing one running); none stops it.
    static void SetScript(std::shared_ptr<InputScript> script);
    static InputScript* Script();
    // Loads and starts a script file; false (with a log line) when it cannot be read.
    static bool LoadScript(const std::string& path);

    // Takes in this frame's events; the Input phase calls it.
    static void Update();
};

}  // namespace lf
