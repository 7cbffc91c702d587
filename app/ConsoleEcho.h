#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"

// What of the engine's log the terminal shows. Quiet by default: warnings and errors only, on the error
// stream, each distinct text once, when it first comes; messages stay in the file log. At the end of the
// run, one line for each text that came more than once says how often it came. Only the first `remembered`
// distinct texts are kept, so a long run whose warnings vary stays small: a text past them is shown each
// time it comes, and one closing line counts those lines together. Verbose: every line as it comes,
// messages on the standard output, warnings and errors on the error stream.
class ConsoleEcho {
  public:
    ConsoleEcho(bool verbose, std::ostream& out, std::ostream& err, size_t remembered = 1000)
        : verbose_(verbose), remembered_(remembered), out_(out), err_(err) {}

    // One line of the log.
    void Take(lf::LogType type, std::string_view message);
    // The counts of the texts that came again, then the count of the lines past the remembered texts (quiet
    // only); then both streams are flushed.
    void Finish();

  private:
    struct Seen {
        lf::LogType type;
        size_t order = 0;
        size_t count = 0;
    };

    bool verbose_;
    size_t remembered_;
    std::ostream& out_;
    std::ostream& err_;
    // The warnings and errors shown, by their level and text, with the order they first came in.
    std::unordered_map<std::string, Seen> seen_;
    // The lines whose texts came after the remembered ones were full.
    size_t unremembered_ = 0;
};
