/*
 * Turns command-line words into a checked DesktopOptions, and a table of option descriptions into
 * the help text. Parse walks the arguments once from left to right, reads numbers through
 * ReadNumber, looks up file and folder options with TextOption, and stops at the first mistake
 * with a message in `error`. Checks that compare one option with another wait until the walk is
 * over, since options may come in any order. Usage takes the Markdown table of Options, strips it
 * with Plain and folds it with Wrapped. Nothing here touches the disk: DefaultDataDir only builds
 * a path from the environment.
 */
#include "app/DesktopOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/text/DateTime.h"

namespace {

// TooLarge is kept apart from NotANumber so that a well-formed number that does not fit gets a
// message naming the limit.
enum class Read { Ok, NotANumber, TooLarge };

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// `ptr` short of `end` means leftovers. For an int, "12" is Ok, "12x" is NotANumber, "99999999999"
// is TooLarge and "99999999999x" is NotANumber again. A leading space or plus sign is refused, and
// so is a minus sign when T is unsigned.
template <class T>
Read ReadNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec == std::errc::result_out_of_range && ptr == end) return Read::TooLarge;
    return ec == std::errc{} && ptr == end ? Read::Ok : Read::NotANumber;
}

// A count of frames or a frame number: a whole number from 0 up to what an int holds.
bool ReadCount(const std::string& option, const std::string& text, int& out, const char* what,
               std::string& error) {
    switch (ReadNumber(text, out)) {
        case Read::Ok:
            if (out >= 0) return true;
            break;
        case Read::TooLarge:
            // A number too far below zero is out of range as well: "-99999999999" falls through to
            // the general message, since naming the upper limit would not explain it. front() has
            // a character to read because an empty text comes back as NotANumber.
            if (text.front() != '-') {
                error = option + " " + text + " is more than the program can count (at most " +
                        std::to_string(std::numeric_limits<int>::max()) + ")";
                return false;
            }
            break;
        case Read::NotANumber:
            break;
    }
    error = option + " takes " + what + ", 0 or more (not \"" + text + "\")";
    return false;
}

// The options that take a folder or a file name, and where each goes; null for any other.
std::string DesktopOptions::*TextOption(const std::string& arg) {
    // Pointers to members let Parse store each of these options with the same assignment; a new
    // row here is enough for Parse to accept another one.
    static const std::pair<const char*, std::string DesktopOptions::*> kTexts[] = {
        {"--data-dir", &DesktopOptions::dataDir},
        {"--assets", &DesktopOptions::assetsDir},
        {"--input-script", &DesktopOptions::inputScript},
        {"--screenshot", &DesktopOptions::screenshot},
    };
    for (const auto& [name, member] : kTexts)
        if (arg == name) return member;
    return nullptr;
}

// A cell of the README's table as the terminal shows it: no backticks, a bar as itself.
std::string Plain(std::string_view markdown) {
    std::string out;
    for (size_t i = 0; i < markdown.size(); ++i) {
        if (markdown[i] == '`') continue;
        // Only the backslash is dropped; the bar is copied on the next pass, so "CNS\|EN" comes
        // out as "CNS|EN". A backslash before anything else stays.
        if (markdown[i] == '\\' && i + 1 < markdown.size() && markdown[i + 1] == '|') continue;
        out += markdown[i];
    }
    return out;
}

// `text` broken between words into lines of at most `width` characters, each but the first behind
// `indent` spaces.
std::string Wrapped(const std::string& text, size_t width, size_t indent) {
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        // The 1 is the space that would join the word on. At width 10, "one two" (7) and "three"
        // (5) would need 13, so "three" starts a new line. A word longer than the width is not cut
        // but gets a line to itself.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n" + std::string(indent, ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return out + line;
}

}  // namespace

const std::vector<DesktopOptions::Described>& DesktopOptions::Options() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<Described> kOptions = {
        {"`--headless`",
         "no window: run frame by frame on a fixed frame time (real time advances by it too); without "
         "`--frames` it says once that it runs until stopped"},
        {"`--frames N`", "stop after N frames (0 to 2147483647; default: until the window is closed)"},
        {"`--fixed-dt S`",
         "seconds per frame, above 0 and at most 1 (default 1/45); in a window only when given, so that a "
         "windowed run repeats a headless one"},
        {"`--seed N`", "seed of the game's random numbers"},
        {"`--data-dir DIR`",
         "the data folder (default `$XDG_DATA_HOME/lanternfield`, else `~/.local/share/lanternfield`), made "
         "when missing"},
        {"`--assets DIR`",
         "the content folder, holding \"GameRes\" (default: the `assets/` beside the program, in its folder "
         "or "
         "up to two above, so the repository's for a build in `build/`)"},
        {"`--input-script FILE`",
         "timed taps for headless runs (`engine/input/README.md`); positions in 720 x 1280 reference pixels, "
         "or in screen pixels (540 x 960, a screenshot's) below a line \"units screen\""},
        {"`--screenshot FILE`",
         "write one frame as a 540 x 960 PNG (compressed, the same bytes for the same run): the `--at-frame` "
         "one, else the last of `--frames`, else the first; a headless run draws that frame only"},
        {"`--at-frame N`", "the frame `--screenshot` writes, counted from 1; at most `--frames`"},
        {"`--language CNS\\|EN`", "the text table to use"},
        {"`--test-mode`",
         "lets the start screen's hidden top-left button switch test mode on at its 25th tap; without it the "
         "taps do nothing"},
        {"`--store ask\\|buy\\|decline\\|silent`",
         "how the desktop's store answers a purchase: a sheet with the product, its price, Buy and Cancel "
         "(`ask`, the default in a window), sold (`buy`, the default headless), cancelled (`decline`) or "
         "never answered (`silent`; the game gives up after two minutes)"},
        {"`--videos ask\\|reward\\|skip\\|none`",
         "how rewarded videos and interstitials answer: a sheet counting its seconds with a close button, "
         "closed early giving no reward (`ask`, the default in a window), watched to the end (`reward`, "
         "the default headless), closed early (`skip`) or none ready (`none`)"},
        {"`--clock YYYY-MM-DDTHH:MM:SS`",
         "the server time the desktop's native side answers the game's time request with (default: the "
         "local clock), so that a run can start on any day or just before midnight; it runs on from there "
         "with the frames"},
        {"`--verbose`",
         "every log line on the terminal; without it only warnings and errors, each text once, with a count "
         "at the end for those repeated (the whole log is in \"Log.txt\" either way)"},
        {"`--help`", "every option with its meaning, and the exit status"},
    };
    return kOptions;
}

std::string DesktopOptions::Usage() {
    constexpr size_t kColumn = 24, kWidth = 100;
    std::string usage =
        std::string(kUsage) +
        "The game in a 540 x 960 window, or headless. SIGINT or SIGTERM ends a run as a closed "
        "window does.\n\n";
    for (const Described& d : Options()) {
        std::string option = "  " + Plain(d.option);
        // At least two spaces part an option from its meaning. "  --frames N" is 12 long and gets
        // 12 spaces; "  --clock YYYY-MM-DDTHH:MM:SS" is 29 long, so its meaning starts on the next
        // line, at the same column.
        option += option.size() + 1 < kColumn ? std::string(kColumn - option.size(), ' ')
                                              : "\n" + std::string(kColumn, ' ');
        // Wrapped does not count the indent as part of the width, so the column is taken off
        // first: 100 - 24 leaves 76 characters of text.
        usage += option + Wrapped(Plain(d.meaning), kWidth - kColumn, kColumn) + "\n";
    }
    return usage + "\n" + Wrapped(kExitStatus, kWidth, 0) + "\n";
}

std::optional<DesktopOptions> DesktopOptions::Parse(const std::vector<std::string>& args,
                                                    std::string& error) {
    DesktopOptions o;
    error.clear();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The option's value: the next argument, unless there is none or it is the next option.
        std::string v;
        // Taking a value moves `i` on, so the loop does not read it again as an option; `arg`
        // still refers to the option itself, for the messages. A single dash is let through, so
        // "--frames -3" reaches ReadCount and is told the range.
        auto value = [&]() {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].starts_with("--")) {
                error = arg + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--frames") {
            // When the value is missing, ReadCount is not reached and the message from value()
            // stands.
            if (!value() || !ReadCount(arg, v, o.frames, "a whole number of frames", error))
                return std::nullopt;
        } else if (arg == "--at-frame") {
            if (!value() || !ReadCount(arg, v, o.screenshotFrame, "a frame number", error))
                return std::nullopt;
        } else if (arg == "--fixed-dt") {
            if (!value()) return std::nullopt;
            // The range is written as a negated "inside" test so that "nan", which from_chars
            // reads as a double, is refused too: every comparison with it is false.
            if (ReadNumber(v, o.fixedDt) != Read::Ok || !(o.fixedDt > 0 && o.fixedDt <= 1)) {
                error = "--fixed-dt takes seconds per frame, above 0 and at most 1 (not \"" + v + "\")";
                return std::nullopt;
            }
            o.fixedDtGiven = true;
        } else if (arg == "--seed") {
            if (!value()) return std::nullopt;
            // The seed is unsigned, so "-1" comes back as NotANumber and gets the "0 or more"
            // message, while 18446744073709551616, one past the limit, is TooLarge.
            Read read = ReadNumber(v, o.seed);
            if (read == Read::TooLarge) {
                error = "--seed " + v + " is more than the program can count (at most " +
                        std::to_string(std::numeric_limits<uint64_t>::max()) + ")";
                return std::nullopt;
            }
            if (read != Read::Ok) {
                error = "--seed takes a whole number, 0 or more (not \"" + v + "\")";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (std::string DesktopOptions::*text = TextOption(arg)) {
            if (!value()) return std::nullopt;
            o.*text = v;
        } else if (arg == "--language") {
            if (!value()) return std::nullopt;
            if (v != "CNS" && v != "EN") {
                error = "--language takes CNS or EN (not \"" + v + "\")";
                return std::nullopt;
            }
            o.language = v;
        } else if (arg == "--store" || arg == "--videos") {
            if (!value()) return std::nullopt;
            const bool store = arg == "--store";
            const std::vector<std::string> allowed =
                store ? std::vector<std::string>{"ask", "buy", "decline", "silent"}
                      : std::vector<std::string>{"ask", "reward", "skip", "none"};
            if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) {
                error = store ? "--store takes ask, buy, decline or silent (not \"" + v + "\")"
                              : "--videos takes ask, reward, skip or none (not \"" + v + "\")";
                return std::nullopt;
            }
            (store ? o.store : o.videos) = v;
        } else if (arg == "--clock") {
            if (!value()) return std::nullopt;
            int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
            char tail = 0;
            // The length and the count of 6 work together. "2024-1-02T03:04:05" has 18 characters
            // and fails on length; with an "x" at its end it has 19, but then `tail` is filled too
            // and sscanf returns 7.
            if (v.size() != 19 ||
                std::sscanf(v.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                            &second, &tail) != 6 ||
                !lf::DateTime::TryFromParts(year, month, day, hour, minute, second)) {
                error = "--clock takes a time as YYYY-MM-DDTHH:MM:SS (not \"" + v + "\")";
                return std::nullopt;
            }
            // Cuts the digits out from between the separators: "2025-03-09T23:59:50" becomes
            // "20250309235950".
            o.clock = v.substr(0, 4) + v.substr(5, 2) + v.substr(8, 2) + v.substr(11, 2) + v.substr(14, 2) +
                      v.substr(17, 2);
        } else if (arg == "--test-mode") {
            o.testMode = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns at once, so arguments after the help option are not looked at and the checks
            // below do not apply. A mistake before it has already been reported.
            o.help = true;
            return o;
        } else {
            std::string usage = kUsage;
            usage.pop_back();  // the message's own line end follows
            error = "unknown option " + arg + "\n" + usage;
            return std::nullopt;
        }
    }
    // Refused now rather than found out at the end of the run.
    if (o.screenshotFrame >= 0 && o.screenshot.empty()) {
        error = "--at-frame " + std::to_string(o.screenshotFrame) +
                " needs --screenshot FILE: it names the frame the screenshot is taken of";
        return std::nullopt;
    }
    // Only an explicit 0 is refused here; -1 means no limit, and such a run does reach a frame to
    // draw.
    if (!o.screenshot.empty() && o.frames == 0) {
        error = "--frames 0 runs no frame to take the screenshot of";
        return std::nullopt;
    }
    // Only a given --at-frame can fail this, as ShotFrame otherwise returns `frames` itself. With
    // --frames 5, --at-frame 6 is refused and --at-frame 0 passes, counting as frame 1.
    if (!o.screenshot.empty() && o.frames > 0 && o.ShotFrame() > o.frames) {
        error = "--at-frame " + std::to_string(o.screenshotFrame) +
                " is beyond the last frame of the run (--frames " + std::to_string(o.frames) + ")";
        return std::nullopt;
    }
    return o;
}

std::string DesktopOptions::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset. Without HOME the path starts at ".",
    // the current folder.
    std::filesystem::path base =
        xdg && *xdg ? xdg : std::filesystem::path(home ? home : ".") / ".local/share";
    return (base / "lanternfield").string();
}

int DesktopOptions::ShotFrame() const {
    // Tested against 0 because -1 marks the option as not given; max turns a given 0 into 1, the
    // first frame.
    if (screenshotFrame >= 0) return std::max(1, screenshotFrame);
    return frames > 0 ? frames : 1;
}
