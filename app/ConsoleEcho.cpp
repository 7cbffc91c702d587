/*
 * Routes log lines to the terminal. Take prints or drops a line as it comes and, when quiet,
 * tallies warnings and errors in seen_; Finish turns those tallies into closing lines. Finish also
 * empties them, so a later Take counts afresh.
 */
#include "app/ConsoleEcho.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A text with its level before it, so the same text at two levels is two texts.
std::string Key(lf::LogType type, std::string_view message) {
    return std::string(lf::LogTypeName(type)) + '\n' + std::string(message);
}

// Relies on level names holding no line break: cutting at the first one then keeps a message's own
// line breaks.
std::string_view MessageOf(const std::string& key) {
    return std::string_view(key).substr(key.find('\n') + 1);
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
    std::string key = Key(type, message);
    auto at = seen_.find(key);
    if (at == seen_.end()) {
        err_ << '[' << lf::LogTypeName(type) << "] " << message << '\n';
        if (seen_.size() >= remembered_) {
            ++unremembered_;
            return;
        }
        // The size before the insertion is the text's rank: 0 for the first, 1 for the second. The
        // count starts at 0 because the increment below makes it 1.
        at = seen_.emplace(std::move(key), Seen{type, seen_.size(), 0}).first;
    }
    ++at->second.count;
}

void ConsoleEcho::Finish() {
    // Pointers into the map spare copying the texts; they hold until seen_ is cleared, so the
    // printing must come first.
    std::vector<const std::pair<const std::string, Seen>*> inOrder;
    inOrder.reserve(seen_.size());
    for (const auto& entry : seen_)
        if (entry.second.count > 1) inOrder.push_back(&entry);
    std::sort(inOrder.begin(), inOrder.end(),
              [](const auto* a, const auto* b) { return a->second.order < b->second.order; });
    for (const auto* entry : inOrder)
        err_ << '[' << lf::LogTypeName(entry->second.type) << "] " << MessageOf(entry->first) << " ("
             << entry->second.count << " times in this run)\n";
    if (unremembered_ > 0)
        err_ << "[Echo] " << unremembered_ << " lines past the first " << remembered_
             << " distinct texts, shown as they came and not counted\n";
    seen_.clear();
    unremembered_ = 0;
    out_.flush();
    err_.flush();
}
