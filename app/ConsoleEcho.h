#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

// What of the engine's log the terminal shows. Quiet by default: warnings and errors only, on the error
// stream, each distinct text once, when it first comes; messages stay in the file log. At the end of the
// run, one line for each text that came more than once says how often it came. Verbose: every line as it
// comes, messages on the standard output, warnings and errors on the error stream.
class ConsoleEcho {
  public:
    ConsoleEcho(bool verbose, std::ostream& out, std::ostream& err)
        : verbose_(verbose), out_(out), err_(err) {}

    // One line of the log.
    void Take(lf::LogType type, std::string_view message);
    // The counts of the texts that came again (quiet only); then both streams are flushed.
    void Finish();

  private:
    struct Seen {
        lf::LogType type;
        std::string message;
        size_t count = 0;
    };

    bool verbose_;
    std::ostream& out_;
    std::ostream& err_;
    // The warnings and errors shown, in the order they first came, and where each is by its text.
    std::vector<Seen> seen_;
    std::unordered_map<std::string, size_t> index_;
};
