/*
 * Lays out a fixed list of battles for each seed and speed, and judges the results handed back in
 * the same order. Judge first files each result under its seed, speed and rule set, then walks run
 * by run and collects offenders for each rule, and last turns each rule's offenders into one line,
 * failed or held. Battles without a result are passed over, so most rules hold when they have
 * nothing to judge; the climb from 1-15 does not, since it needs a lost floor to be found.
 */
#include "app/sim/BalanceCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

namespace {

using Set = BalanceCheck::Entry::Set;

// %g drops trailing zeros, so a run reads "seed 1, speed 3" and not "speed 3.000000". The cast of
// the seed makes it fit %llu on platforms where uint64_t is another type.
std::string RunName(uint64_t seed, float speed) {
    char text[64];
    std::snprintf(text, sizeof text, "seed %llu, speed %g", static_cast<unsigned long long>(seed),
                  static_cast<double>(speed));
    return text;
}

std::string StageName(int chapter, int stage) {
    return std::to_string(chapter) + "-" + std::to_string(stage);
}

// The results of one run (seed, speed) for one rule set, by (chapter, stage).
struct RunResults {
    // Both maps point into the results given to Judge and own nothing, so they must not outlive
    // that call.
    std::map<std::pair<int, int>, const BattleRunner::Result*> stages;
    std::map<std::pair<int, int>, const BattleRunner::Result*> climb;  // (furthest stage index, floor)
};

}  // namespace

const std::vector<uint64_t>& BalanceCheck::Seeds() {
    static const std::vector<uint64_t> seeds = {1, 2};
    return seeds;
}

const std::vector<float>& BalanceCheck::Speeds() {
    static const std::vector<float> speeds = {1, 3};
    return speeds;
}

const std::vector<int>& BalanceCheck::ClimbFloors() {
    // Built once, on the first call: 10, 20, 30 and so on up to 400, forty floors in rising order.
    // Judge relies on that order to find the first floor lost, and on the last entry to name the
    // highest floor played.
    static const std::vector<int> floors = [] {
        std::vector<int> f;
        for (int n = 10; n <= 400; n += 10)
            f.push_back(n);
        return f;
    }();
    return floors;
}

// Each run gets 840 battles: 250 by the plan, 250 with nothing built, 110 by half the plan (ten of
// chapter 1, all of chapters 4 and 5), 150 without progress (chapters 1, 4 and 5) and 80 climbs
// (two furthest stages by forty floors). Two seeds at two speeds make 3360.
std::vector<BalanceCheck::Entry> BalanceCheck::Battles() {
    std::vector<Entry> out;
    for (uint64_t seed : Seeds())
        for (float speed : Speeds()) {
            // Seed and speed are written twice: in the entry, where Judge groups by them, and in
            // the battle that is played. The two must agree, or a result would be judged under the
            // wrong run.
            auto add = [&](Set set, int c, int s, bool plan, bool half, bool progress) {
                Entry e;
                e.set = set;
                e.seed = seed;
                e.speed = speed;
                e.battle.chapter = c;
                e.battle.stage = s;
                e.battle.plan = plan;
                e.battle.halfPlan = half;
                e.battle.expectedProgress = progress;
                e.battle.seed = seed;
                e.battle.speed = speed;
                out.push_back(e);
            };
            for (int c = 1; c <= 5; ++c)
                for (int s = 1; s <= 50; ++s) {
                    add(Set::Plan, c, s, true, false, true);
                    add(Set::Nothing, c, s, false, false, true);
                    // Half the plan and the plan without progress are judged in chapters 1, 4 and
                    // 5 alone, so chapters 2 and 3 are not played that way. A new rule over those
                    // chapters needs its battles added here too.
                    const bool late = c >= 4;
                    if (late || (c == 1 && s <= 10)) add(Set::Half, c, s, true, true, true);
                    if (late || c == 1) add(Set::NoProgress, c, s, true, false, false);
                }
            for (auto [c, s] : {std::pair{1, 15}, std::pair{5, 50}})
                for (int floor : ClimbFloors()) {
                    add(Set::Climb, c, s, true, false, true);
                    // The helper knows nothing of climbs, so the entry it has just appended is
                    // completed in place; nothing may be added between the two steps.
                    out.back().battle.mode = BattleRunner::Mode::Climb;
                    out.back().battle.level = floor;
                }
        }
    return out;
}

std::vector<std::string> BalanceCheck::Judge(const std::vector<Entry>& entries,
                                             const std::vector<BattleRunner::Result>& results,
                                             const std::vector<bool>& bossStage,
                                             std::vector<std::string>& held) {
    // Results by run and rule set.
    std::map<std::tuple<uint64_t, float, Set>, RunResults> runs;
    // Entry and result belong together by index alone. With lists of unequal length the surplus is
    // left out.
    for (std::size_t i = 0; i < entries.size() && i < results.size(); ++i) {
        const Entry& e = entries[i];
        RunResults& run = runs[{e.seed, e.speed, e.set}];
        // For a climb, chapter and stage name the furthest stage, packed as chapter * 100 + stage:
        // 1-15 becomes 115 and 5-50 becomes 550, the keys firstLost is asked for further down.
        if (e.set == Set::Climb)
            run.climb[{e.battle.chapter * 100 + e.battle.stage, e.battle.level}] = &results[i];
        else
            run.stages[{e.battle.chapter, e.battle.stage}] = &results[i];
    }
    std::vector<std::string> failed;
    // A rule: the offenders it found in each run, or none.
    auto rule = [&](const std::string& name, const std::vector<std::string>& offenders) {
        // Each rule ends in exactly one of the two lists, so `held` and the returned lines
        // together cover every rule.
        if (offenders.empty()) {
            held.push_back("holds: " + name);
            return;
        }
        std::string line = "fails: " + name + ":";
        for (const std::string& o : offenders)
            line += " " + o + ";";
        // Each offender was added with a semicolon after it; the last one is dropped. The line is
        // never empty here, as it starts with the rule's name.
        line.pop_back();
        failed.push_back(line);
    };
    auto isBoss = [&](int c, int s) {
        // Flags lie chapter after chapter, fifty to each: stage 2-10 is (2 - 1) * 50 + 10 - 1 =
        // 59. A stage beyond the end of the list counts as no boss stage.
        const std::size_t n = static_cast<std::size_t>((c - 1) * 50 + s - 1);
        return n < bossStage.size() && bossStage[n];
    };

    std::vector<std::string> lost, notFull, median, noneLow, boss, halfFirst, halfLate, bareFirst, bareLate,
        climbEarly, climbLate, nothing;
    for (uint64_t seed : Seeds())
        for (float speed : Speeds()) {
            const std::string run = "(" + RunName(seed, speed) + ")";
            // Hides the parameter of the same name. Indexing the map creates an empty set where a
            // run has no entries, and references into a std::map stay valid through such
            // insertions, so `plan`, `half` and the others can be held side by side.
            auto results = [&](Set set) -> const RunResults& { return runs[{seed, speed, set}]; };
            // Gives the whole result of a stage, not just its HP, or null when the stage was not
            // played in this run.
            auto hp = [&](const RunResults& r, int c, int s) -> const BattleRunner::Result* {
                auto it = r.stages.find({c, s});
                return it == r.stages.end() ? nullptr : it->second;
            };
            const RunResults& plan = results(Set::Plan);
            for (int c = 1; c <= 5; ++c) {
                std::vector<int> last;
                for (int s = 1; s <= 50; ++s) {
                    const BattleRunner::Result* r = hp(plan, c, s);
                    if (!r) continue;
                    if (r->result != "win") lost.push_back(StageName(c, s) + " " + r->result + " " + run);
                    if (s <= 10 && r->hp < kFullHp)
                        notFull.push_back(StageName(c, s) + " hp " + std::to_string(r->hp) + " " + run);
                    // A lost stage counts as HP 0, so it pulls the median and the lowest value
                    // down; that it was lost at all is reported by the first rule.
                    if (s > 40) last.push_back(r->result == "win" ? r->hp : 0);
                }
                if (!last.empty()) {
                    std::vector<int> sorted = last;
                    std::sort(sorted.begin(), sorted.end());
                    // With all ten stages played, the median is the mean of the fifth and sixth
                    // values. Dividing by 2.0 keeps the half: 7 and 8 give 7.5, which is above 7
                    // and fails, where whole numbers would give 7 and pass.
                    const double med =
                        sorted.size() % 2 ? sorted[sorted.size() / 2]
                                          : (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2.0;
                    if (med > 7) {
                        char text[32];
                        std::snprintf(text, sizeof text, "%g", med);
                        median.push_back("chapter " + std::to_string(c) + " median hp " + text + " " + run);
                    }
                    // Sorted in rising order, the front is the lowest HP; if even that is above 4,
                    // no stage of the ten is at 4 or less.
                    if (sorted.front() > 4)
                        noneLow.push_back("chapter " + std::to_string(c) + " lowest hp " +
                                          std::to_string(sorted.front()) + " " + run);
                }
                // Each boss stage the hardest of its ten.
                for (int first = 1; first <= 50; first += 10) {
                    // The group runs from `first` to `first + 9`, such as 11 to 20. Another stage
                    // offends only with strictly less HP than the boss stage, so equal HP passes.
                    // A lost boss stage counts as 0, and no other can then be below it by being
                    // lost.
                    for (int s = first; s < first + 10; ++s) {
                        if (!isBoss(c, s)) continue;
                        const BattleRunner::Result* b = hp(plan, c, s);
                        if (!b) continue;
                        const int bossHp = b->result == "win" ? b->hp : 0;
                        for (int o = first; o < first + 10; ++o) {
                            const BattleRunner::Result* r = hp(plan, c, o);
                            if (o == s || !r) continue;
                            const int other = r->result == "win" ? r->hp : 0;
                            if (other < bossHp)
                                boss.push_back(StageName(c, s) + " hp " + std::to_string(bossHp) + " above " +
                                               StageName(c, o) + " hp " + std::to_string(other) + " " + run);
                        }
                    }
                }
            }
            // Most of a chapter lost: more than half of its stages played.
            auto mostLost = [&](const RunResults& r, int c, const char* what, std::vector<std::string>& out) {
                // Exactly half is not enough: 25 of 50 lost gives 50 <= 50 and offends, 26 gives
                // 52 and passes. Only stages with a result count as played, and a chapter with
                // none is not judged.
                int played = 0, defeats = 0;
                for (int s = 1; s <= 50; ++s)
                    if (const BattleRunner::Result* x = hp(r, c, s)) {
                        ++played;
                        defeats += x->result != "win";
                    }
                if (played > 0 && defeats * 2 <= played)
                    out.push_back("chapter " + std::to_string(c) + " " + what + " " +
                                  std::to_string(defeats) + " of " + std::to_string(played) + " lost " + run);
            };
            const RunResults& half = results(Set::Half);
            for (int s = 1; s <= 10; ++s)
                if (const BattleRunner::Result* r = hp(half, 1, s); r && r->result != "win")
                    halfFirst.push_back(StageName(1, s) + " " + r->result + " " + run);
            mostLost(half, 4, "by half the plan", halfLate);
            mostLost(half, 5, "by half the plan", halfLate);
            const RunResults& bare = results(Set::NoProgress);
            for (int s = 1; s <= 50; ++s)
                if (const BattleRunner::Result* r = hp(bare, 1, s); r && r->result != "win")
                    bareFirst.push_back(StageName(1, s) + " " + r->result + " " + run);
            mostLost(bare, 4, "without progress", bareLate);
            mostLost(bare, 5, "without progress", bareLate);
            // Asks for "defeat" itself and not just for anything but a win, so a battle that ended
            // in "error" does not pass as lost.
            for (const auto& [stage, r] : results(Set::Nothing).stages)
                if (r->result != "defeat")
                    nothing.push_back(StageName(stage.first, stage.second) + " " + r->result + " " + run);
            // The climb: the first floor lost of those played from each furthest stage.
            const RunResults& climb = results(Set::Climb);
            // Takes the first floor not won in rising order and skips floors without a result; 0
            // means that none of those played was lost. Floors lie ten apart, so 120 says that 110
            // was not lost if it was played, and nothing about 111 to 119.
            auto firstLost = [&](int furthest) {
                for (int floor : ClimbFloors()) {
                    auto it = climb.climb.find({furthest, floor});
                    if (it != climb.climb.end() && it->second->result != "win") return floor;
                }
                return 0;
            };
            const int early = firstLost(115), late = firstLost(550);
            // No lost floor offends just as one too high does: 190 passes, 200 and 0 do not.
            if (early == 0 || early >= 200)
                climbEarly.push_back(early == 0 ? "no floor up to " + std::to_string(ClimbFloors().back()) +
                                                      " lost " + run
                                                : "first lost floor " + std::to_string(early) + " " + run);
            // 0 for `late` means never lost, which is better than any floor and passes. Without an
            // early floor there is nothing to compare with, and the rule above has reported that
            // already. Equal floors offend.
            if (late != 0 && early != 0 && late <= early)
                climbLate.push_back("first lost floor " + std::to_string(late) + ", from 1-15 " +
                                    std::to_string(early) + " " + run);
        }
    // The order of these calls is the order of the lines in both lists.
    rule("every stage won by its plan with expected progress", lost);
    rule("stages 1-10 of each chapter won at full HP by the plan", notFull);
    rule("stages 41-50 of each chapter at a median HP of 7 or less by the plan", median);
    rule("one of stages 41-50 of each chapter at HP 4 or less by the plan", noneLow);
    rule("each boss stage the hardest of its ten by the plan", boss);
    rule("chapter 1's first ten won by half the plan", halfFirst);
    rule("most of chapters 4 and 5 lost by half the plan", halfLate);
    rule("chapter 1 won by the plan without progress", bareFirst);
    rule("most of chapters 4 and 5 lost by the plan without progress", bareLate);
    rule("the climb from 1-15 lost by some floor below 200", climbEarly);
    rule("the climb from 5-50 lost later than from 1-15", climbLate);
    rule("every stage lost with nothing built", nothing);
    return failed;
}
