/*
 * Turns the argument list into one checked SimOptions, or refuses it with a message in `error`.
 * Parse goes through the arguments once, left to right, judging each value on its own, and only
 * then checks how the options fit together. ParseStage and ParseLevels split their text at the
 * first dash and, like the numeric options, rely on Number to refuse anything that is not a number
 * from end to end. The later checks go by kind of run: help and the balance check return early,
 * climb and daily runs settle on one furthest stage, and the rest must name stages or ask for all.
 */
#include "app/sim/SimOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Succeeds only when from_chars stops exactly at the end of the text, so "12x", " 12" and "+12"
// are refused, as is a value too large for T. `out` may already hold the 12 of "12x" when this
// returns false, so callers must drop it on failure.
template <class T>
bool Number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<SimOptions::Stage> SimOptions::ParseStage(const std::string& text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    Stage s;
    // A leading dash leaves an empty first half, which Number refuses; in "1--5" the second half
    // reads as -5 and falls to the range check below.
    if (!Number(text.substr(0, dash), s.chapter) || !Number(text.substr(dash + 1), s.stage))
        return std::nullopt;
    if (s.chapter < 1 || s.chapter > 5 || s.stage < 1 || s.stage > 50) return std::nullopt;
    return s;
}

std::optional<std::vector<int>> SimOptions::ParseLevels(const std::string& text, int low, int high) {
    const std::size_t dash = text.find('-');
    int first = 0, last = 0;
    // A lone N is the range N-N. "-3" counts as having a dash, so its empty first half is refused.
    if (dash == std::string::npos) {
        if (!Number(text, first)) return std::nullopt;
        last = first;
    } else if (!Number(text.substr(0, dash), first) || !Number(text.substr(dash + 1), last)) {
        return std::nullopt;
    }
    // With first <= last, checking first against low and last against high bounds both ends. "3-5"
    // gives 3, 4, 5, and a successful result is never empty.
    if (first < low || last > high || first > last) return std::nullopt;
    std::vector<int> levels;
    for (int n = first; n <= last; ++n)
        levels.push_back(n);
    return levels;
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool stageGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves `i` onto it, so the loop's own step then
        // passes over it. The value is taken as it stands, even if it looks like an option. `a`
        // stays bound to the option's name, which the messages rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--all") {
            o.all = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--stage") {
            if (!value(v)) return std::nullopt;
            std::optional<Stage> s = ParseStage(v);
            if (!s) {
                error = "--stage: '" + v + "' is not a stage C-S (chapter 1-5, stage 1-50)";
                return std::nullopt;
            }
            // Repeated --stage options add up in the order given, duplicates included; for most
            // other options the last one wins.
            o.stages.push_back(*s);
            stageGiven = true;
        } else if (a == "--plan") {
            if (!value(v)) return std::nullopt;
            // Plan::Both has no word of its own: it remains only when --plan is not given.
            if (v == "auto")
                o.plan = Plan::Auto;
            else if (v == "half")
                o.plan = Plan::Half;
            else if (v == "none")
                o.plan = Plan::None;
            else {
                error = "--plan: '" + v + "' is not auto, half or none";
                return std::nullopt;
            }
        } else if (a == "--progress") {
            if (!value(v)) return std::nullopt;
            if (v == "expected")
                o.progress = Progress::Expected;
            else if (v == "none")
                o.progress = Progress::None;
            else {
                error = "--progress: '" + v + "' is neither expected nor none";
                return std::nullopt;
            }
        } else if (a == "--jobs") {
            if (!value(v)) return std::nullopt;
            // The default 0 cannot be asked for by number, since the range starts at 1.
            if (!Number(v, o.jobs) || o.jobs < 1 || o.jobs > 256) {
                error = "--jobs: '" + v + "' is not a number of jobs from 1 to 256";
                return std::nullopt;
            }
        } else if (a == "--balance") {
            o.balance = true;
        } else if (a == "--chart") {
            if (!value(o.chart)) return std::nullopt;
        } else if (a == "--hero") {
            if (!value(v)) return std::nullopt;
            // The two arrays are matched by position, so a new hero must go into both at the same
            // place, and into the loop's count. Names are compared with their case.
            const char* const names[] = {"Girl", "Hero2", "Hero3", "Hero4", "Hero5"};
            const HeroClass classes[] = {HeroClass::Girl, HeroClass::Hero2, HeroClass::Hero3,
                                         HeroClass::Hero4, HeroClass::Hero5};
            bool known = false;
            for (int i = 0; i < 5; ++i)
                if (v == names[i]) {
                    o.hero = classes[i];
                    known = true;
                }
            if (!known) {
                error = "--hero: '" + v + "' is not a hero (Girl, Hero2, Hero3, Hero4 or Hero5)";
                return std::nullopt;
            }
        } else if (a == "--hero-level") {
            if (!value(v)) return std::nullopt;
            if (!Number(v, o.heroLevel) || o.heroLevel < 1 || o.heroLevel > 50) {
                error = "--hero-level: '" + v + "' is not a level from 1 to 50";
                return std::nullopt;
            }
        } else if (a == "--speed") {
            if (!value(v)) return std::nullopt;
            // from_chars also reads "nan" and "inf" as floats. A NaN fails neither range
            // comparison, so without isfinite it would be accepted.
            if (!Number(v, o.speed) || !std::isfinite(o.speed) || o.speed < 0.1f || o.speed > 100) {
                error = "--speed: '" + v + "' is not a game speed from 0.1 to 100";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // The seed is unsigned, so Number itself refuses a minus sign and anything past the
            // 64-bit maximum; no range check is needed.
            if (!Number(v, o.seed)) {
                error = "--seed: '" + v + "' is not a whole number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max());
                return std::nullopt;
            }
        } else if (a == "--mode") {
            if (!value(v)) return std::nullopt;
            if (v == "challenge")
                o.mode = Mode::Challenge;
            else if (v == "climb")
                o.mode = Mode::Climb;
            else if (v == "daily")
                o.mode = Mode::Daily;
            else {
                error = "--mode: '" + v + "' is not challenge, climb or daily";
                return std::nullopt;
            }
        } else if (a == "--floor" || a == "--index") {
            if (!value(v)) return std::nullopt;
            const bool floor = a == "--floor";
            std::optional<std::vector<int>> levels = floor ? ParseLevels(v, 1, 9999) : ParseLevels(v, 0, 5);
            if (!levels) {
                error = a + ": '" + v + "' is not " +
                        (floor ? "a floor N or N-M from 1" : "an index N or N-M from 0 to 5");
                return std::nullopt;
            }
            // Floors and indexes share `levels`, and levelOption says which of the two they are.
            // Repeats of the same option append: "--floor 1-3 --floor 7" gives 1, 2, 3, 7.
            if (!o.levels.empty() && o.levelOption != a) {
                error = "--floor and --index exclude each other";
                return std::nullopt;
            }
            o.levelOption = a;
            o.levels.insert(o.levels.end(), levels->begin(), levels->end());
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else {
            error = "unknown option '" + a + "'\n" + kUsage;
            return std::nullopt;
        }
    }
    // Comes after the loop, so --help skips the checks on combinations but not a malformed or
    // unknown option.
    if (o.help) return o;
    if (o.balance) {
        // The check plays its own battles: only the jobs and the content folder are its to take.
        if (o.all || stageGiven || o.mode != Mode::Normal || !o.levels.empty() || o.plan != Plan::Both ||
            o.json || !o.chart.empty()) {
            error = "--balance plays every rule's battles itself; it takes only --jobs, --log and --assets";
            return std::nullopt;
        }
        return o;
    }
    // As climb and daily runs refuse --all below, this also keeps --chart away from them.
    if (!o.chart.empty() && !o.all) {
        error = "--chart draws every stage: it needs --all";
        return std::nullopt;
    }
    const bool ladder = o.mode == Mode::Climb || o.mode == Mode::Daily;
    // Outside climb and daily runs this value goes unused, because `!ladder` settles the next test
    // first. With --mode climb and --index 2, "--index" differs from "--floor" and is refused as
    // belonging to daily.
    const char* wanted = o.mode == Mode::Climb ? "--floor" : "--index";
    if (!o.levels.empty() && (!ladder || o.levelOption != wanted)) {
        error =
            o.levelOption + " belongs to " + (o.levelOption == "--floor" ? "--mode climb" : "--mode daily");
        return std::nullopt;
    }
    if (ladder) {
        if (o.all) {
            error = "--all plays the stages; a climb or daily battle is named by " + std::string(wanted);
            return std::nullopt;
        }
        if (o.levels.empty()) {
            error = std::string("--mode ") + (o.mode == Mode::Climb ? "climb" : "daily") + " needs " + wanted;
            return std::nullopt;
        }
        if (o.stages.size() > 1) {
            error = "one furthest stage (--stage C-S) for a climb or daily run";
            return std::nullopt;
        }
        // The default must itself pass the check below: stage 15 is past kFirstLadderStage, 6.
        if (o.stages.empty()) o.stages.push_back({1, 15});
        // The climb and daily pools begin at map 6: a furthest stage before 1-6 opens none of them.
        if (o.stages[0].chapter == 1 && o.stages[0].stage < kFirstLadderStage) {
            error = "--stage: a climb or daily battle needs a furthest stage of 1-" +
                    std::to_string(kFirstLadderStage) + " or later, where the first map of its pool opens";
            return std::nullopt;
        }
        // Returning here lets a climb or daily run go without --stage, which the checks below
        // would refuse.
        return o;
    }
    if (o.all && stageGiven) {
        error = "--all and --stage exclude each other";
        return std::nullopt;
    }
    if (!o.all && !stageGiven) {
        error = "name a stage (--stage C-S) or --all\n" + std::string(kUsage);
        return std::nullopt;
    }
    // The list is still empty here, since --all with --stage was refused above. It becomes 5 x 50
    // = 250 stages, chapter by chapter.
    if (o.all)
        for (int c = 1; c <= 5; ++c)
            for (int s = 1; s <= 50; ++s)
                o.stages.push_back({c, s});
    return o;
}
