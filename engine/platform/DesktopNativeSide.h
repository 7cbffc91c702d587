#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/NativeSide.h"

namespace lf {

// Plays the phone's part on the desktop: rewarded videos and interstitials answer as the video answer
// says (reward: ready, and a video finishes with its reward after a short real-time delay; skip: closed
// early, no reward; none: no video is ready); the store answers as the store answer says (buy: sold at
// the price its id's last field names in cents; decline: the player cancels; silent: no answer at all).
// "NativeStore.json" in the data folder keeps what the player owns and what was paid but not consumed:
// an owned product bought again answers already owned, a restore lists what is owned, and a paid purchase
// not consumed yet comes again ("OnSupplyAgain") after "InitSDK", as a phone's store does after a crash;
// "GetTime" answers from the local clock in 14 digits; analytics and attribution events, and the rating's
// trip to the store page ("ToAppStore"), are appended as JSON lines to "NativeEvents.jsonl" in the data
// folder. Every call that has an answer gets it.
//
// So that a long-used data folder does not grow without end, the events file is rotated when the side
// starts: once it has passed kRotateBytes it becomes "NativeEvents.jsonl.1" (replacing the one before)
// and a new file begins.
class DesktopNativeSide : public NativeSide {
  public:
    static constexpr const char* kEventsFile = "NativeEvents.jsonl";
    static constexpr const char* kRotatedEventsFile = "NativeEvents.jsonl.1";
    static constexpr unsigned long long kRotateBytes = 4ull << 20;
    static constexpr const char* kStoreFile = "NativeStore.json";

    // Ask: a sheet on the screen asks the player (DesktopSheet).
    enum class StoreAnswer { Ask, Buy, Decline, Silent };
    enum class VideoAnswer { Ask, Reward, Skip, None };

    DesktopNativeSide(std::string dataFolder, std::vector<std::string> products = {},
                      double videoSeconds = 1.5);

    void Call(const std::string& method, const std::optional<std::string>& argument) override;
    void Poll(double realTime) override;

    void SetAnswers(StoreAnswer store, VideoAnswer videos);
    StoreAnswer GetStoreAnswer() const { return storeAnswer_; }
    VideoAnswer GetVideoAnswer() const { return videoAnswer_; }
    // The products the game consumes after granting them (sold again and again); every other product is
    // owned once bought.
    void SetConsumables(std::vector<std::string> productIds);

    // "0.99" style price for a product id ending in a price code ("....200gems.099").
    static std::string PriceOf(const std::string& productId);
    // The server time the time request is answered with, as yyyyMMddHHmmss; empty: the local clock.
    void SetServerTime(std::string time14) { serverTime_ = std::move(time14); }
    // The local clock as yyyyMMddHHmmss.
    static std::string LocalTime14();

  private:
    std::string serverTime_;
    void RotateEvents();
    void Answer(double delay, std::string method, std::string text);
    void AppendEvent(const std::string& method, const std::optional<std::string>& argument);
    bool Knows(const std::string& productId) const;
    bool IsConsumable(const std::string& productId) const;
    bool Owns(const std::string& productId) const;
    void Buy(const std::string& productId);
    // The store file, read once at the start (a file that cannot be used is logged and taken as empty)
    // and written after every change.
    void LoadStore();
    void SaveStore() const;

    std::string eventsPath_;
    std::vector<std::string> products_;
    double videoSeconds_;
    std::string storePath_;
    StoreAnswer storeAnswer_ = StoreAnswer::Buy;
    VideoAnswer videoAnswer_ = VideoAnswer::Reward;
    std::set<std::string> consumables_;
    int transactions_ = 0;
    std::vector<std::string> owned_;  // products owned, in buying order
    std::vector<std::pair<std::string, std::string>>
        unconsumed_;  // (transaction, product) paid, not consumed
    CallbackSchedule schedule_;
};

}  // namespace lf
