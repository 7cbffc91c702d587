/*
 * Keeps a log of calls and answers them through a schedule. Call runs the responder of the
 * method's rule and queues the results, and Poll sends those whose time has come. Send bypasses
 * the schedule and hands its callback straight to Native.
 */
#include "engine/platform/ScriptedNativeSide.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace lf {

void ScriptedNativeSide::Call(const std::string& method, const std::optional<std::string>& argument) {
    // Recorded before the rule lookup, so calls that have no rule count too.
    calls_.push_back({method, argument, Time::FrameCount(), Time::UnscaledTimeAsDouble()});
    auto it = rules_.find(method);
    if (it == rules_.end()) return;
    // A delay of 0 is queued as well and waits for a Poll; a call at 12.0 with delay 0.5 is due at
    // 12.5.
    double at = Time::UnscaledTimeAsDouble() + it->second.delay;
    for (auto& [callback, text] : it->second.responder(argument))
        due_.Add(at, callback, text);
}

void ScriptedNativeSide::Poll(double realTime) {
    due_.SendDue(realTime);
}

void ScriptedNativeSide::Respond(const std::string& method, Responder responder, double delay) {
    // Replaces an earlier rule for the method; answers already in due_ stay queued.
    rules_[method] = {std::move(responder), delay};
}

void ScriptedNativeSide::Respond(const std::string& method, std::string callback, std::string text,
                                 double delay) {
    Respond(
        method,
        [callback, text](const std::optional<std::string>&) {
            return std::vector{std::pair{callback, text}};
        },
        delay);
}

void ScriptedNativeSide::Send(std::string callback, std::string text) {
    Native::SendCallback(std::move(callback), std::move(text));
}

void ScriptedNativeSide::SendAt(double realTime, std::string callback, std::string text) {
    due_.Add(realTime, std::move(callback), std::move(text));
}

int ScriptedNativeSide::CountOf(const std::string& method) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const Record& r) { return r.method == method; }));
}

}  // namespace lf
