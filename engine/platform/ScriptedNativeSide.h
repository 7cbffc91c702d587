#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/NativeSide.h"

namespace lf {

// A native side for tests: records every call and answers only as the test tells it: at once, after a
// delay of real time, never, or with whatever text (malformed ones included).
class ScriptedNativeSide : public NativeSide {
  public:
    struct Record {
        std::string method;
        std::optional<std::string> argument;
        int frame;
        double realTime;
    };
    // Given the call's argument, the callbacks (method, text) to send.
    using Responder =
        std::function<std::vector<std::pair<std::string, std::string>>(const std::optional<std::string>&)>;

    void Call(const std::string& method, const std::optional<std::string>& argument) override;
    void Poll(double realTime) override;

    // Every later call of `method` is answered by `responder`, after `delay` seconds of real time.
    void Respond(const std::string& method, Responder responder, double delay = 0);
    // Every later call of `method` is answered with one callback.
    void Respond(const std::string& method, std::string callback, std::string text, double delay = 0);
    // Sends a callback now (delivered between frames), asked for or not.
    void Send(std::string callback, std::string text);
    // Sends a callback once the real clock reaches `realTime`.
    void SendAt(double realTime, std::string callback, std::string text);

    const std::vector<Record>& Calls() const { return calls_; }
    int CountOf(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }

  private:
    struct Rule {
        Responder responder;
        double delay;
    };
    std::vector<Record> calls_;
    std::map<std::string, Rule> rules_;
    CallbackSchedule due_;
};

}  // namespace lf
