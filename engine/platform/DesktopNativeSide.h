#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/NativeSide.h"

namespace lf {

// Plays the phone's part on the desktop: every rewarded video and interstitial is ready and a video
// finishes with its reward after a short real-time delay; the store sells the products it was given (or
// asked about) at the price their id's last field names in cents, and restores what was not consumed;
// "GetTime" answers from the local clock in 14 digits; analytics and attribution events are appended as
// JSON lines to "NativeEvents.jsonl" in the data folder. Every call that has an answer gets it.
//
// So that a long-used data folder does not grow without end, the events file is rotated when the side
// starts: once it has passed kRotateBytes it becomes "NativeEvents.jsonl.1" (replacing the one before)
// and a new file begins.
class DesktopNativeSide : public NativeSide {
  public:
    static constexpr const char* kEventsFile = "NativeEvents.jsonl";
    static constexpr const char* kRotatedEventsFile = "NativeEvents.jsonl.1";
    static constexpr unsigned long long kRotateBytes = 4ull << 20;

    DesktopNativeSide(std::string dataFolder, std::vector<std::string> products = {},
                      double videoSeconds = 1.5);

    void Call(const std::string& method, const std::optional<std::string>& argument) override;
    void Poll(double realTime) override;

    // "0.99" style price for a product id ending in a price code ("....200gems.099").
    static std::string PriceOf(const std::string& productId);
    // The local clock as yyyyMMddHHmmss.
    static std::string LocalTime14();

  private:
    void RotateEvents();
    void Answer(double delay, std::string method, std::string text);
    void AppendEvent(const std::string& method, const std::optional<std::string>& argument);
    bool Knows(const std::string& productId) const;

    std::string eventsPath_;
    std::vector<std::string> products_;
    double videoSeconds_;
    int transactions_ = 0;
    std::vector<std::pair<std::string, std::string>> owned_;  // (transaction, product) not consumed
    CallbackSchedule schedule_;
};

}  // namespace lf
