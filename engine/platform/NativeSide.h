#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// The phone's native side as the game sees it: named calls with at most one text argument, and named
// callbacks with one text that come back later. Implementations: DesktopNativeSide (plays the phone's
// part) and ScriptedNativeSide (for tests).
class NativeSide {
  public:
    virtual ~NativeSide() = default;
    // A call by method name; `argument` is absent for calls that take none.
    virtual void Call(const std::string& method, const std::optional<std::string>& argument) = 0;
    // Called once a frame before callbacks are delivered, with the real seconds since start, so that
    // answers due by then can be sent.
    virtual void Poll(double realTime) { (void)realTime; }
};

// Callbacks a native side has promised for a later real time, sent in the order they fall due (the order
// of adding among equals).
class CallbackSchedule {
  public:
    void Add(double realTime, std::string method, std::string text);
    void SendDue(double realTime);
    bool Empty() const { return due_.empty(); }

  private:
    struct Due {
        double at;
        uint64_t order;
        std::string method;
        std::string text;
    };
    std::vector<Due> due_;
    uint64_t next_ = 0;
};

// The receiving end of callbacks: a component of the object named "SDKInterface".
class NativeReceiver {
  public:
    virtual ~NativeReceiver() = default;
    virtual void OnNativeCallback(std::string_view method, const std::string& text) = 0;
};

// The bridge between the game and the installed native side. Callbacks are queued and delivered between
// frames (at the start of the next frame, on the main thread), one after another, to every NativeReceiver
// on the active object "SDKInterface"; a callback that finds no receiver is logged and dropped.
class Native {
  public:
    static constexpr const char* kReceiverObject = "SDKInterface";

    // Installs the native side (the engine owns it); none by default, as when the app has no activity.
    static void Install(std::unique_ptr<NativeSide> side);
    static NativeSide* Side();
    // True when a native side is installed (the phone's activity is there).
    static bool Available() { return Side() != nullptr; }

    // Makes the call; false (with a log line) when no native side is installed.
    static bool Call(const std::string& method, const std::optional<std::string>& argument = std::string());
    // Queues a callback for delivery between frames. Native sides use this to answer.
    static void SendCallback(std::string method, std::string text);
    // Delivers what is queued now; the engine does it at the start of each frame.
    static void DeliverCallbacks();
    static size_t PendingCallbacks();
};

}  // namespace lf
