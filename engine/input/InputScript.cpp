/*
 * Reads a text of timed pointer actions and plays it into Input as if a finger did them. Load and
 * Parse build the list of actions, skipping bad lines with a warning so that the rest still runs.
 * Input::Update calls Advance each frame, which first moves the drags under way and then issues
 * the actions that have come due. Issue injects presses, moves and releases, and leaves a drag in
 * drags_ for later frames. The entries before next_ have been issued.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"

namespace lf {
namespace {

// Splits at any white space, so the carriage return of a Windows line ending vanishes too.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// A finite number: "nan" and "inf", which the number reader takes, are no time and no position.
template <class T>
bool Number(const std::string& s, T& out) {
    // The number must fill the whole word: "12px" is refused, and so is "+5", as from_chars takes
    // no plus sign.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

bool Whole(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "3.5" fails because characters are left over, and a value too large for int fails through
    // ec.
    return ec == std::errc{} && p == s.data() + s.size();
}

// The rest of the line after the first `skip` words: an object path may hold spaces.
std::string Rest(std::string_view line, int skip) {
    // For "frame 10 tap-object Menu/Play Button" and a skip of 3 this gives "Menu/Play Button".
    // Blanks inside the path stay as written, those around it go.
    size_t i = 0;
    for (int w = 0; w < skip; ++w) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
    }
    std::string_view rest = line.substr(std::min(i, line.size()));
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
        rest.remove_prefix(1);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back())))
        rest.remove_suffix(1);
    return std::string(rest);
}

}  // namespace

std::shared_ptr<InputScript> InputScript::Parse(std::string_view text, std::string name) {
    auto script = std::make_shared<InputScript>();
    script->name_ = std::move(name);
    int lineNo = 0;
    size_t pos = 0;
    bool screenUnits = false;
    // The position may equal the size, so a last line without a newline is still read. After it
    // pos becomes size + 1, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        // A hash starts a comment anywhere in the line, so an object path cannot contain one.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        auto bad = [&](const std::string& why) {
            Debug::LogWarning(script->name_ + " line " + std::to_string(lineNo) + ": " + why +
                              "; line skipped");
        };
        // Holds for the lines below it until the next units line, and a wrong one leaves the
        // setting as it was. It is handled before the word count is checked, because it has just
        // two words.
        if (w[0] == "units") {
            if (w.size() == 2 && (w[1] == "screen" || w[1] == "reference"))
                screenUnits = w[1] == "screen";
            else
                bad("units takes screen or reference");
            continue;
        }
        Action a;
        a.line = lineNo;
        a.screenUnits = screenUnits;
        if (w.size() < 3) {
            bad("expected \"frame N\" or \"time S\" and an action");
            continue;
        }
        if (w[0] == "frame") {
            if (!Whole(w[1], a.frame) || a.frame < 0) {
                bad("frame takes a whole number");
                continue;
            }
        } else if (w[0] == "time") {
            a.byTime = true;
            if (!Number(w[1], a.time) || a.time < 0) {
                bad("time takes seconds");
                continue;
            }
        } else {
            bad("unknown timing \"" + w[0] + "\"");
            continue;
        }
        const std::string& verb = w[2];
        // The number of arguments after the verb. Each branch checks it before reading w[3] and
        // beyond.
        size_t n = w.size() - 3;
        // Reads two words without checking that they exist, so the test of n has to stand to the
        // left of each call.
        auto pointAt = [&](size_t first, Vector2& out) {
            return Number(w[first], out.x) && Number(w[first + 1], out.y);
        };
        bool ok = true;
        if (verb == "tap" || verb == "press" || verb == "move") {
            a.kind = verb == "tap"     ? Action::Kind::Tap
                     : verb == "press" ? Action::Kind::Press
                                       : Action::Kind::Move;
            ok = n == 2 && pointAt(3, a.from);
            a.hasPosition = true;
        } else if (verb == "release") {
            a.kind = Action::Kind::Release;
            if (n == 2) {
                ok = pointAt(3, a.from);
                a.hasPosition = true;
            } else {
                ok = n == 0;
            }
        } else if (verb == "drag") {
            a.kind = Action::Kind::Drag;
            // In "frame 5 drag 100 200 300 400 10" the start is (100, 200), the end (300, 400) and
            // the move takes 10 frames. Without the last number the Action's default for frames
            // stays. At least 1 is required, as Advance divides by it.
            ok = (n == 4 || n == 5) && pointAt(3, a.from) && pointAt(5, a.to);
            if (ok && n == 5) ok = Whole(w[7], a.frames) && a.frames >= 1;
            a.hasPosition = true;
        } else if (verb == "tap-object" || verb == "press-object") {
            a.kind = verb == "tap-object" ? Action::Kind::TapObject : Action::Kind::PressObject;
            // Taken from the line itself, since the split words have lost the spacing of the path.
            a.path = Rest(line, 3);
            ok = !a.path.empty();
        } else {
            bad("unknown action \"" + verb + "\"");
            continue;
        }
        if (!ok) {
            bad("wrong arguments for " + verb);
            continue;
        }
        script->actions_.push_back(std::move(a));
    }
    return script;
}

std::shared_ptr<InputScript> InputScript::Load(const std::string& path) {
    // A folder opens as a stream that reads nothing, which would pass for an empty script.
    std::error_code ec;
    // With ec given, a path that cannot be examined counts as no folder instead of throwing, and
    // the open below reports it.
    if (std::filesystem::is_directory(path, ec)) {
        Debug::LogError("Input script " + path + " is a folder, not a file");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Input script " + path + " cannot be read");
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

Vector2 InputScript::ToScreen(Vector2 r, bool screenUnits) {
    // Reference positions are on a 720 by 1280 screen and are stretched on each axis by itself:
    // (360, 640) on a 1080 by 1920 screen becomes (540, 960).
    if (screenUnits) return r;
    return {r.x * static_cast<float>(Screen::Width()) / 720.0f,
            r.y * static_cast<float>(Screen::Height()) / 1280.0f};
}

void InputScript::Advance() {
    // Drags under way move one step a frame and release the frame after they arrive.
    for (auto it = drags_.begin(); it != drags_.end();) {
        // Raised before use, so the first step already moves. A drag from x 100 to 500 in 4 frames
        // goes to 200, 300, 400 and 500, and the fifth call releases it at 500.
        it->step++;
        if (it->step <= it->frames) {
            Input::InjectPointerMove(ToScreen(
                Vector2::Lerp(it->from, it->to, static_cast<float>(it->step) / it->frames), it->screenUnits));
            ++it;
        } else {
            Input::InjectPointerUp(ToScreen(it->to, it->screenUnits));
            it = drags_.erase(it);
        }
    }
    // The frame and time are the program's, not counted from the script's start, so an action
    // whose moment has already passed is due at the first call.
    int frame = Time::FrameCount();
    double now = Time::UnscaledTimeAsDouble();
    // Frame actions and time actions are each in order; issue every one that is due.
    std::vector<size_t> due;
    // The search goes on past actions that are not due, because a time action may come due before
    // a frame action written above it.
    for (size_t i = next_; i < actions_.size(); ++i) {
        const Action& a = actions_[i];
        // The small margin lets a clock that falls just short of the time through rounding still
        // count.
        bool ready = a.byTime ? now + 1e-9 >= a.time : frame >= a.frame;
        if (ready) due.push_back(i);
    }
    if (due.empty()) return;
    // Keep the not-yet-due ones after the issued ones.
    std::vector<Action> issued, rest;
    // Both groups keep the script's order. With A at frame 100, B at 1 second and C at frame 50, a
    // call at frame 60 and 1 second turns A, B, C into B, C, A, and next_ moves on by 2.
    for (size_t i = next_; i < actions_.size(); ++i)
        (std::find(due.begin(), due.end(), i) != due.end() ? issued : rest).push_back(actions_[i]);
    actions_.resize(next_);
    actions_.insert(actions_.end(), issued.begin(), issued.end());
    actions_.insert(actions_.end(), rest.begin(), rest.end());
    // The list is in its final order by now and Issue does not change it, so the reference passed
    // in stays valid.
    for (size_t k = 0; k < issued.size(); ++k)
        Issue(actions_[next_ + k]);
    next_ += issued.size();
}

// The actions all use finger 0, the one tied to the left mouse button. A tap injects both its
// events at once and relies on Input to spread them over two frames.
void InputScript::Issue(const Action& a) {
    switch (a.kind) {
        case Action::Kind::Tap:
            Input::InjectPointerDown(ToScreen(a.from, a.screenUnits));
            Input::InjectPointerUp(ToScreen(a.from, a.screenUnits));
            break;
        case Action::Kind::Press:
            Input::InjectPointerDown(ToScreen(a.from, a.screenUnits));
            break;
        case Action::Kind::Move:
            Input::InjectPointerMove(ToScreen(a.from, a.screenUnits));
            break;
        case Action::Kind::Release:
            if (a.hasPosition)
                Input::InjectPointerUp(ToScreen(a.from, a.screenUnits));
            else
                Input::InjectPointerUp();
            break;
        case Action::Kind::Drag:
            Input::InjectPointerDown(ToScreen(a.from, a.screenUnits));
            // The press goes out now and step starts at 0. The drags were already moved in this
            // call, so the first move comes a frame later.
            drags_.push_back({a.from, a.to, a.frames, 0, a.screenUnits});
            break;
        case Action::Kind::TapObject:
        case Action::Kind::PressObject: {
            // Looked up when the action is due, so the object may be created after the script
            // starts. If it is not there, the action is logged and not tried again.
            GameObject* go = GameObject::Find(a.path);
            std::optional<Vector2> at = go ? RectTransformUtility::ScreenCenterOf(*go) : std::nullopt;
            if (!at) {
                Debug::LogError(name_ + " line " + std::to_string(a.line) + ": no active object at \"" +
                                a.path + "\"");
                break;
            }
            // The centre is already in screen pixels, so it does not go through ToScreen.
            Input::InjectPointerDown(*at);
            if (a.kind == Action::Kind::TapObject) Input::InjectPointerUp(*at);
            break;
        }
    }
}

}  // namespace lf
