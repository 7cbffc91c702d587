#include "app/ConsoleEcho.h"

#include <utility>

namespace {

std::string Key(lf::LogType type, std::string_view message) {
    return std::string(lf::LogTypeName(type)) + '\n' + std::string(message);
}

}  // namespace

void ConsoleEcho::Take(lf::LogType type, std::string_view message) {
    if (type == lf::LogType::Log) {
        if (verbose_) out_ << message << '\n';
        return;
    }
    if (verbose_) {
        err_ << '[' << lf::LogTypeName(type) << "] " << message << '\n';
        return;
    }
    auto [at, added] = index_.try_emplace(Key(type, message), seen_.size());
    if (added) {
        seen_.push_back({type, std::string(message), 0});
        err_ << '[' << lf::LogTypeName(type) << "] " << message << '\n';
    }
    ++seen_[at->second].count;
}

void ConsoleEcho::Finish() {
    for (const Seen& s : seen_)
        if (s.count > 1)
            err_ << '[' << lf::LogTypeName(s.type) << "] " << s.message << " (" << s.count
                 << " times in this run)\n";
    seen_.clear();
    index_.clear();
    out_.flush();
    err_.flush();
}
