#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/BattleRunner.h"

// The balance check (`lanternfield-sim --balance`): the battles of every rule at each seed and speed, and
// the rules over their results. A rule is judged within each run (one seed at one speed):
//   - by the plan with expected progress: every stage won; stages 1-10 of each chapter at full HP; stages
//     41-50 of each chapter at a median HP of 7 or less, one of them at 4 or less; each boss stage the
//     hardest of its ten (no other stage of its ten left with less HP);
//   - by half the plan with expected progress: stages 1-10 of chapter 1 won; most of chapter 4 and most of
//     chapter 5 lost (each more than half);
//   - by the plan without progress: chapter 1 won; most of chapter 4 and most of chapter 5 lost;
//   - the climb with expected progress: from the furthest stage 1-15 some floor below 200 lost; from 5-50
//     the first floor lost (of those played) later than from 1-15, or none;
//   - with nothing built: every stage lost.
class BalanceCheck {
  public:
    // One battle of the check, with the run and the rule set it belongs to.
    struct Entry {
        enum class Set { Plan, Half, NoProgress, Nothing, Climb };
        Set set = Set::Plan;
        uint64_t seed = 1;
        float speed = 1;
        BattleRunner::Battle battle;
    };

    static constexpr int kFullHp = 10;  // the hero's base HP: a stage where nothing got through
    static const std::vector<uint64_t>& Seeds();
    static const std::vector<float>& Speeds();
    // The climb floors played from each furthest stage.
    static const std::vector<int>& ClimbFloors();

    // Every battle of the check, in a stable order.
    static std::vector<Entry> Battles();
    // The rules over the results (beside `entries`): one line per rule that fails, naming the stages, seeds
    // and speeds; none when all hold. `held` gets one line per rule that holds. `bossStage` (the tuning
    // asset's flags over all 250 stages) says which stage of each ten is its boss stage.
    static std::vector<std::string> Judge(const std::vector<Entry>& entries,
                                          const std::vector<BattleRunner::Result>& results,
                                          const std::vector<bool>& bossStage, std::vector<std::string>& held);
};
