/*
 * Turns named calls into callbacks that come back later, and keeps a small store on disk so that
 * purchases outlive the run. Call picks a branch by method name; a branch that replies by itself
 * uses Answer, which dates the reply on the unscaled clock and puts it in the schedule, and Poll
 * releases what has fallen due. In the Ask modes a DesktopSheet holds the reply until the player
 * taps or the countdown ends. Buying and consuming change the lists in memory first and then save
 * them whole, while analytics calls go straight to the events file.
 */
#include "engine/platform/DesktopNativeSide.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DesktopSheet.h"

namespace lf {

DesktopNativeSide::DesktopNativeSide(std::string dataFolder, std::vector<std::string> products,
                                     double videoSeconds)
    : eventsPath_((std::filesystem::path(dataFolder) / kEventsFile).string()),
      products_(std::move(products)),
      videoSeconds_(videoSeconds),
      storePath_((std::filesystem::path(dataFolder) / kStoreFile).string()) {
    // The events file is rotated before anything can be appended to it, and the store is read
    // before the first call can ask what is owned.
    RotateEvents();
    LoadStore();
}

// Holds for calls made from now on: replies already scheduled keep their old answer, and a
// purchase sheet already open still sells or cancels as the player taps.
void DesktopNativeSide::SetAnswers(StoreAnswer store, VideoAnswer videos) {
    storeAnswer_ = store;
    videoAnswer_ = videos;
}

void DesktopNativeSide::SetConsumables(std::vector<std::string> productIds) {
    // Replaces the previous set. Purchases already recorded stay in the list they were put in,
    // even if their product changes kind here.
    consumables_ = std::set<std::string>(productIds.begin(), productIds.end());
}

bool DesktopNativeSide::IsConsumable(const std::string& productId) const {
    return consumables_.count(productId) > 0;
}

bool DesktopNativeSide::Owns(const std::string& productId) const {
    return std::find(owned_.begin(), owned_.end(), productId) != owned_.end();
}

// Each field is checked on its own, so a missing or mistyped one keeps its default while the
// others still load.
void DesktopNativeSide::LoadStore() {
    std::ifstream in(storePath_);
    if (!in) return;  // nothing bought yet
    // With exceptions turned off, broken text parses to a discarded value, which then fails the
    // object test below.
    nlohmann::json store = nlohmann::json::parse(in, nullptr, false);
    if (!store.is_object()) {
        Debug::LogWarning("Native side: " + storePath_ + " is not a JSON object; the store starts empty");
        return;
    }
    // The count goes on from the last run so that new transaction ids do not repeat old ones; a
    // negative count is raised to 0.
    if (store.contains("transactions") && store["transactions"].is_number_integer())
        transactions_ = std::max(0, store["transactions"].get<int>());
    // Owns filters out repeats while keeping the order: a, b, a loads as a, b.
    if (store.contains("owned") && store["owned"].is_array())
        for (const nlohmann::json& id : store["owned"])
            if (id.is_string() && !Owns(id.get<std::string>())) owned_.push_back(id.get<std::string>());
    if (store.contains("unconsumed") && store["unconsumed"].is_array())
        for (const nlohmann::json& entry : store["unconsumed"]) {
            if (!entry.is_object() || !entry.contains("transaction") || !entry.contains("product") ||
                !entry["transaction"].is_string() || !entry["product"].is_string()) {
                Debug::LogWarning("Native side: an entry of \"unconsumed\" in " + storePath_ +
                                  " is not a transaction and a product; it is dropped");
                continue;
            }
            unconsumed_.emplace_back(entry["transaction"].get<std::string>(),
                                     entry["product"].get<std::string>());
        }
}

void DesktopNativeSide::SaveStore() const {
    nlohmann::json unconsumed = nlohmann::json::array();
    for (const auto& [transaction, product] : unconsumed_)
        unconsumed.push_back({{"transaction", transaction}, {"product", product}});
    const nlohmann::json store = {
        {"transactions", transactions_}, {"owned", owned_}, {"unconsumed", unconsumed}};
    // Written aside and renamed, so a run cut off while writing keeps the last store.
    const std::string temporary = storePath_ + ".tmp";
    {
        // The stream lives only in this block, so its text is flushed and the file closed before
        // the rename below.
        std::ofstream out(temporary, std::ios::trunc);
        if (!out) {
            Debug::LogWarning("Native side: cannot write " + temporary +
                              "; the store is kept in memory only");
            return;
        }
        out << store.dump(2) << '\n';
    }
    std::error_code ec;
    // The error code form logs a failed rename instead of throwing, and the purchase still stands
    // in memory.
    std::filesystem::rename(temporary, storePath_, ec);
    if (ec) Debug::LogWarning("Native side: cannot replace " + storePath_ + " (" + ec.message() + ")");
}

void DesktopNativeSide::Buy(const std::string& productId) {
    // A consumable skips this test, so it can be sold again before the last one is consumed. For
    // an owned product the reply uses up no transaction number and leaves the file alone.
    if (!IsConsumable(productId) && Owns(productId)) {
        Answer(0, "AndroidAlreadyOwned", productId);
        return;
    }
    // With the count at 4 the id becomes "desktop.5". ConsumeInstan later finds the purchase by
    // this exact text.
    const std::string transaction = "desktop." + std::to_string(++transactions_);
    // Paid: kept before the answer, so a run that ends before it gets the product again at its next start.
    if (IsConsumable(productId))
        unconsumed_.emplace_back(transaction, productId);
    else
        owned_.push_back(productId);
    // The file is written whole, so both the new count and the new list entry must be in place by
    // now.
    SaveStore();
    Answer(videoSeconds_ / 2, "PurchaseOK", productId + "|" + transaction);
}

void DesktopNativeSide::RotateEvents() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A missing file sets the error code and counts as nothing to rotate. A file of exactly
    // 4194304 bytes stays; one byte more moves it.
    const uintmax_t size = fs::file_size(eventsPath_, ec);
    if (ec || size <= kRotateBytes) return;
    fs::path rotated = fs::path(eventsPath_).parent_path() / kRotatedEventsFile;
    fs::rename(eventsPath_, rotated, ec);
    if (ec)
        Debug::LogWarning("Native side: cannot rotate " + eventsPath_ + " (" + ec.message() +
                          "); events go on being appended to it");
    else
        Debug::Log("Native side: " + eventsPath_ + " passed " + std::to_string(kRotateBytes >> 20) +
                   " MB; its events are now in " + rotated.string());
}

void DesktopNativeSide::Poll(double realTime) {
    schedule_.SendDue(realTime);
}

// The due time is fixed here, so even a delay of 0 waits for a later Poll and the caller gets no
// callback before its call returns. Unscaled time keeps replies coming while the game's time scale
// is 0.
void DesktopNativeSide::Answer(double delay, std::string method, std::string text) {
    schedule_.Add(Time::UnscaledTimeAsDouble() + delay, std::move(method), std::move(text));
}

// Reads the digits after the last dot as cents: an id ending in ".099" gives 99 and "$0.99", one
// ending in ".1299" gives "$12.99".
std::string DesktopNativeSide::PriceOf(const std::string& productId) {
    size_t dot = productId.rfind('.');
    std::string_view code =
        dot == std::string::npos ? std::string_view{} : std::string_view(productId).substr(dot + 1);
    int cents = 0;
    auto [ptr, ec] = std::from_chars(code.data(), code.data() + code.size(), cents);
    // The whole field must be a number: no dot, an empty field, trailing letters as in "12a", an
    // overflow or a negative value all fall back to 99 cents.
    if (code.empty() || ec != std::errc{} || ptr != code.data() + code.size() || cents < 0) cents = 99;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "$%d.%02d", cents / 100, cents % 100);
    return buffer;
}

std::string DesktopNativeSide::LocalTime14() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // Fourteen digits and the terminator take 15 of the 16 bytes.
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M%S", &local);
    return buffer;
}

bool DesktopNativeSide::Knows(const std::string& productId) const {
    return std::find(products_.begin(), products_.end(), productId) != products_.end();
}

// Splits at the bars and drops empty fields, so "a||b|" gives a and b, and an empty text gives no
// fields.
static std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        // The last field may have no bar after it. It then ends with the text, and start moves
        // past the size, which ends the loop.
        if (bar == std::string::npos) bar = text.size();
        if (bar > start) fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return fields;
}

// Adds one JSON object per line, opening and closing the file each time so that events already
// written do not depend on how the run ends.
void DesktopNativeSide::AppendEvent(const std::string& method, const std::optional<std::string>& argument) {
    nlohmann::json line = {
        {"call", method}, {"frame", Time::FrameCount()}, {"realTime", Time::UnscaledTimeAsDouble()}};
    if (argument) {
        nlohmann::json parsed = nlohmann::json::parse(*argument, nullptr, false);
        // An argument that is itself JSON is nested as a value; other text, the empty one
        // included, is kept as a plain string.
        line["argument"] = parsed.is_discarded() ? nlohmann::json(*argument) : parsed;
    }
    std::ofstream out(eventsPath_, std::ios::app);
    if (!out) {
        Debug::LogWarning("Native side: cannot write " + eventsPath_);
        return;
    }
    // Bytes that are not valid UTF-8 are replaced, as the default handler would throw on them. The
    // indent of -1 keeps the object on one line.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

// An absent argument is read as empty text in the branches, but AppendEvent gets the original so
// that its line can leave the field out.
void DesktopNativeSide::Call(const std::string& method, const std::optional<std::string>& argument) {
    const std::string arg = argument.value_or("");
    if (method == "HasVideo") {
        Answer(0, "OnHasVideoResult", videoAnswer_ == VideoAnswer::None ? "False" : "True");
    } else if (method == "ShowVideoAd") {
        if (videoAnswer_ == VideoAnswer::Ask) {
            // The sheet answers once the player has watched or closed it.
            DesktopSheet::ShowVideo("Rewarded video", videoSeconds_, [](bool watched) {
                if (watched) Native::SendCallback("OnVideoRewardCallBack", "");
                Native::SendCallback("OnVideoCompleted", "");
            });
            return;
        }
        // Watched to the end gives the reward; closed early or no video, none (the video still ends).
        if (videoAnswer_ == VideoAnswer::Reward) Answer(videoSeconds_, "OnVideoRewardCallBack", "");
        // The reward was added first, so it is delivered before the completion due at the same
        // time. With 1.5 seconds, a rewarded video completes after 1.5 s and a skipped or missing
        // one after 0.5 s.
        Answer(videoAnswer_ == VideoAnswer::Reward ? videoSeconds_ : videoSeconds_ / 3, "OnVideoCompleted",
               "");
    } else if (method == "HasInterstitial") {
        Answer(0, "HasInterstitialADResult", videoAnswer_ == VideoAnswer::None ? "False" : "True");
    } else if (method == "GetIAPInfo") {
        std::vector<std::string> asked = SplitBar(arg);
        // With no products given at construction, the first request that names some sets the list
        // PurchaseBuy checks; later requests do not extend it.
        if (products_.empty()) products_ = asked;
        std::string answer;
        for (const std::string& id : asked)
            answer += PriceOf(id) + "|";
        // Prices follow the order asked, each closed by a bar, with the currency last:
        // "$0.99|$4.99|USD".
        Answer(0, "OnGetInfoOK", answer + "USD");
    } else if (method == "PurchaseBuy") {
        // This test comes before the answer mode, so an unknown product is refused even when the
        // store is Silent.
        if (!Knows(arg))
            Answer(0, "PurchaseFailed", "unknown product " + arg);
        else if (storeAnswer_ == StoreAnswer::Decline)
            Answer(videoSeconds_ / 2, "PurchaseFailed", "the player cancelled");
        else if (storeAnswer_ == StoreAnswer::Buy)
            Buy(arg);
        else if (storeAnswer_ == StoreAnswer::Ask)
            // The side is looked up when the player answers: it may have been replaced meanwhile.
            DesktopSheet::ShowPurchase(arg, PriceOf(arg), [arg](bool buy) {
                // With no side installed, or one of another kind, the player's tap changes nothing
                // and sends no callback.
                auto* side = dynamic_cast<DesktopNativeSide*>(Native::Side());
                if (!side) return;
                if (buy)
                    side->Buy(arg);
                else
                    side->Answer(0, "PurchaseFailed", "the player cancelled");
            });
        // Silent: the store never answers.
    } else if (method == "ConsumeInstan") {
        // The argument is a transaction id, not a product. An id that matches nothing, such as one
        // consumed before, leaves the file unwritten.
        if (std::erase_if(unconsumed_, [&](const auto& entry) { return entry.first == arg; }) > 0)
            SaveStore();
    } else if (method == "ReStore") {
        // With nothing owned the reply still comes, with empty text. Consumables bought as such
        // are not listed, as Buy keeps them in unconsumed_.
        if (storeAnswer_ != StoreAnswer::Silent) {
            std::string answer;
            for (const std::string& product : owned_)
                answer += (answer.empty() ? "" : "|") + product;
            Answer(0, "ReStoreOK", answer);
        }
    } else if (method == "InitSDK") {
        // Paid purchases not consumed yet are delivered again.
        for (const auto& [transaction, product] : unconsumed_)
            Answer(0, "OnSupplyAgain", product + "|" + transaction);
    } else if (method == "GetTime") {
        Answer(0, "OnGetLoginTimeCompleted", serverTime_.empty() ? LocalTime14() : serverTime_);
    } else if (method == "LogControl") {
        Answer(0, "LogControl", "True");
    } else if (method == "SimpleEvent" || method == "LevelStart" || method == "LevelEnd" ||
               method == "LevelFail" || method == "ToAppStore") {
        AppendEvent(method, argument);
    } else if (method == "AdjustEvent") {
        AppendEvent(method, argument);
        Answer(0, "ShowADJustEnd", arg);
    } else if (method == "ShowInterstitial" && videoAnswer_ == VideoAnswer::Ask) {
        // An interstitial gives nothing; its sheet counts down and may be closed at any time.
        DesktopSheet::ShowVideo("Interstitial", videoSeconds_, [](bool) {});
    } else if (method == "ShowInterstitial" || method == "GiveAlreadyOwned" || method == "KidProtect" ||
               method == "JoinGroup") {
        // Nothing to answer: the phone does these quietly.
    } else {
        // No callback follows an unknown name, so a caller waiting for one gets only this log
        // line.
        Debug::LogWarning("Native side: unknown call " + method);
    }
}

}  // namespace lf
