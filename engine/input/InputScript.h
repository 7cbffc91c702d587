#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace lf {

// Timed pointer actions for headless runs, one a line:
//
//   # a comment
//   frame 3 tap 360 640              press at (360, 640) in frame 3, release in frame 4
//   frame 10 press 100 200
//   frame 12 move 100 400
//   frame 14 release                 (or: release X Y)
//   time 1.5 drag 360 900 360 300 8  press, move there over 8 frames, release the frame after
//   time 2 tap-object UIRoot(Clone)/Canvas/btnStart
//   frame 20 press-object Canvas/Panel/btnHold
//   units screen                     the positions of the lines below are screen pixels
//
// "frame N" is the frame whose number (Time::FrameCount, the first frame is 1) is N; "time S" is the
// first frame at which S seconds of real time have passed. Positions are reference pixels (720 x 1280,
// origin top left, y down), scaled to the screen, until a line "units screen" says that those below it
// are the screen's own pixels (those of a screenshot); "units reference" goes back. Objects are found by
// root path among active objects when their action is due, and pressed at their screen centre. Bad lines
// (times and positions that are not finite numbers among them) are logged with their line number and
// skipped.
class InputScript {
  public:
    struct Action {
        enum class Kind { Tap, Press, Move, Release, Drag, TapObject, PressObject };
        Kind kind = Kind::Tap;
        bool byTime = false;
        int frame = 0;
        double time = 0;
        Vector2 from;
        Vector2 to;
        bool hasPosition = false;
        int frames = 10;
        std::string path;
        int line = 0;
        // The positions are screen pixels rather than reference pixels.
        bool screenUnits = false;
    };

    static std::shared_ptr<InputScript> Parse(std::string_view text, std::string name = "input script");
    // None (with a log line) when the file cannot be read or is a folder.
    static std::shared_ptr<InputScript> Load(const std::string& path);

    const std::vector<Action>& Actions() const { return actions_; }
    // Every action issued and every drag finished.
    bool Finished() const { return next_ >= actions_.size() && drags_.empty(); }

    // Issues the actions due this frame; Input::Update calls it.
    void Advance();

  private:
    struct Drag {
        Vector2 from, to;
        int frames = 1;
        int step = 0;
        bool screenUnits = false;
    };
    void Issue(const Action& a);
    static Vector2 ToScreen(Vector2 position, bool screenUnits);

    std::string name_;
    std::vector<Action> actions_;
    size_t next_ = 0;
    std::vector<Drag> drags_;
};

}  // namespace lf
