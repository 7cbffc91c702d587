#include "app/sim/SimOptions.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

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
    if (!Number(text.substr(0, dash), s.chapter) || !Number(text.substr(dash + 1), s.stage))
        return std::nullopt;
    if (s.chapter < 1 || s.chapter > 5 || s.stage < 1 || s.stage > 50) return std::nullopt;
    return s;
}

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    SimOptions o;
    bool stageGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            o.stages.push_back(*s);
            stageGiven = true;
        } else if (a == "--plan") {
            if (!value(v)) return std::nullopt;
            if (v == "auto")
                o.plan = Plan::Auto;
            else if (v == "none")
                o.plan = Plan::None;
            else {
                error = "--plan: '" + v + "' is neither auto nor none";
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
            if (!Number(v, o.speed) || !std::isfinite(o.speed) || o.speed < 0.1f || o.speed > 100) {
                error = "--speed: '" + v + "' is not a game speed from 0.1 to 100";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!Number(v, o.seed)) {
                error = "--seed: '" + v + "' is not a whole number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max());
                return std::nullopt;
            }
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assetsDir = v;
        } else {
            error = "unknown option '" + a + "'\n" + kUsage;
            return std::nullopt;
        }
    }
    if (o.help) return o;
    if (o.all && stageGiven) {
        error = "--all and --stage exclude each other";
        return std::nullopt;
    }
    if (!o.all && !stageGiven) {
        error = "name a stage (--stage C-S) or --all\n" + std::string(kUsage);
        return std::nullopt;
    }
    if (o.all)
        for (int c = 1; c <= 5; ++c)
            for (int s = 1; s <= 50; ++s)
                o.stages.push_back({c, s});
    return o;
}
