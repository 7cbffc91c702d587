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

namespace lf {

DesktopNativeSide::DesktopNativeSide(std::string dataFolder, std::vector<std::string> products,
                                     double videoSeconds)
    : eventsPath_((std::filesystem::path(dataFolder) / kEventsFile).string()),
      products_(std::move(products)),
      videoSeconds_(videoSeconds) {
    RotateEvents();
}

void DesktopNativeSide::RotateEvents() {
    namespace fs = std::filesystem;
    std::error_code ec;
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

void DesktopNativeSide::Answer(double delay, std::string method, std::string text) {
    schedule_.Add(Time::UnscaledTimeAsDouble() + delay, std::move(method), std::move(text));
}

std::string DesktopNativeSide::PriceOf(const std::string& productId) {
    size_t dot = productId.rfind('.');
    std::string_view code =
        dot == std::string::npos ? std::string_view{} : std::string_view(productId).substr(dot + 1);
    int cents = 0;
    auto [ptr, ec] = std::from_chars(code.data(), code.data() + code.size(), cents);
    if (code.empty() || ec != std::errc{} || ptr != code.data() + code.size() || cents < 0) cents = 99;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "$%d.%02d", cents / 100, cents % 100);
    return buffer;
}

std::string DesktopNativeSide::LocalTime14() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M%S", &local);
    return buffer;
}

bool DesktopNativeSide::Knows(const std::string& productId) const {
    return std::find(products_.begin(), products_.end(), productId) != products_.end();
}

static std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string::npos) bar = text.size();
        if (bar > start) fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return fields;
}

void DesktopNativeSide::AppendEvent(const std::string& method, const std::optional<std::string>& argument) {
    nlohmann::json line = {
        {"call", method}, {"frame", Time::FrameCount()}, {"realTime", Time::UnscaledTimeAsDouble()}};
    if (argument) {
        nlohmann::json parsed = nlohmann::json::parse(*argument, nullptr, false);
        line["argument"] = parsed.is_discarded() ? nlohmann::json(*argument) : parsed;
    }
    std::ofstream out(eventsPath_, std::ios::app);
    if (!out) {
        Debug::LogWarning("Native side: cannot write " + eventsPath_);
        return;
    }
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void DesktopNativeSide::Call(const std::string& method, const std::optional<std::string>& argument) {
    const std::string arg = argument.value_or("");
    if (method == "HasVideo") {
        Answer(0, "OnHasVideoResult", "True");
    } else if (method == "ShowVideoAd") {
        Answer(videoSeconds_, "OnVideoRewardCallBack", "");
        Answer(videoSeconds_, "OnVideoCompleted", "");
    } else if (method == "HasInterstitial") {
        Answer(0, "HasInterstitialADResult", "True");
    } else if (method == "GetIAPInfo") {
        std::vector<std::string> asked = SplitBar(arg);
        if (products_.empty()) products_ = asked;
        std::string answer;
        for (const std::string& id : asked)
            answer += PriceOf(id) + "|";
        Answer(0, "OnGetInfoOK", answer + "USD");
    } else if (method == "PurchaseBuy") {
        if (!Knows(arg)) {
            Answer(0, "PurchaseFailed", "unknown product " + arg);
        } else {
            std::string transaction = "desktop." + std::to_string(++transactions_);
            owned_.emplace_back(transaction, arg);
            Answer(videoSeconds_ / 2, "PurchaseOK", arg + "|" + transaction);
        }
    } else if (method == "ConsumeInstan") {
        std::erase_if(owned_, [&](const auto& entry) { return entry.first == arg; });
    } else if (method == "ReStore") {
        std::string answer;
        for (const auto& [transaction, product] : owned_)
            answer += (answer.empty() ? "" : "|") + product;
        Answer(0, "ReStoreOK", answer);
    } else if (method == "GetTime") {
        Answer(0, "OnGetLoginTimeCompleted", LocalTime14());
    } else if (method == "LogControl") {
        Answer(0, "LogControl", "True");
    } else if (method == "SimpleEvent" || method == "LevelStart" || method == "LevelEnd" ||
               method == "LevelFail") {
        AppendEvent(method, argument);
    } else if (method == "AdjustEvent") {
        AppendEvent(method, argument);
        Answer(0, "ShowADJustEnd", arg);
    } else if (method == "InitSDK" || method == "ShowInterstitial" || method == "GiveAlreadyOwned" ||
               method == "KidProtect" || method == "JoinGroup") {
        // Nothing to answer: the phone does these quietly.
    } else {
        Debug::LogWarning("Native side: unknown call " + method);
    }
}

}  // namespace lf
