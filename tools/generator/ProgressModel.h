#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"

struct GlobalConfig;

// The player's expected progress at each stage: what the rewards of the stages before it buy under the
// game's own prices, replayed by a model of the menus. The model plays every stage once, in order, and
// after each first clear spends its gold greedily on the cheapest upgrade it can afford, again and again:
// the hero's next level (its gold, with the stars that level asks for), the hero's next star (hero pieces
// and gold), or the next wall level of the special talent of an unlocked tower (ten progress steps and the
// star-up: pieces and gold). Rewards are counted at their expected value: the clear gold, the gold the
// kills drop, the guide's fixed first-clear gold, and the four random draws of the stage's reward table by
// their weights (hero pieces shared by the five heroes, special-talent pieces by the unlocked towers).
// Towers unlock by progress as the battle's victory recount unlocks them (the tuning asset's unlock
// table), each with its special talent at wall level 1.
class ProgressModel {
  public:
    // The prices the menus ask, from the hero and talent tables.
    struct Prices {
        std::vector<int> heroLevelGold;           // entry L - 1: gold from level L to L + 1
        std::vector<int> heroLevelStars;          // entry L - 1: stars the hero needs to go up from L
        std::vector<std::string> heroLevelAward;  // entry L - 2: the award code for reaching level L
        std::vector<float> heroLevelAwardValue;
        struct Star {
            int pieces = 0;
            int gold = 0;
        };
        std::vector<Star> heroStars;  // entry s - 2: the step to star s
        struct TalentLevel {
            int stepGold = 0;  // one of the ten progress steps
            int starGold = 0;  // the star-up (gold; 0 when it asks for another currency)
            int pieces = 0;
            bool payable = true;  // false when the star-up asks for a currency the model does not earn
        };
        std::vector<TalentLevel> specialTalent;        // entry l - 1: reaching wall level l (rarity lv2)
        std::map<std::string, std::string> specialOf;  // tower id -> its special talent id
        // The tuning asset's tower unlocks, in its order.
        std::vector<std::string> unlockTower;
        std::vector<int> unlockChapter, unlockStage;
        int maxHeroLevel = 50;
        int maxTalentLevel = 5;
        int heroes = 5;  // the heroes a hero piece may go to

        // The prices of the content the asset store points at; `error` says what is missing.
        static Prices FromContent(std::string& error);
    };

    // What one stage's first clear pays, at expected values.
    struct Income {
        double gold = 0;
        double heroPieces = 0;    // for all heroes together
        double talentPieces = 0;  // special-talent pieces, for all unlocked towers together
        // From a generated StageConfig: its clear gold, its kills' gold, the guide's fixed gold and its
        // random reward table (`draws` draws).
        static Income OfStage(const lf::Json& stageConfig, int draws = 4);
    };

    // The progress a stage is played with.
    struct Step {
        int chapter = 1;
        int stage = 1;
        int heroLevel = 1;
        int heroStar = 1;
        int gold = 0;                        // left unspent before the stage
        std::vector<std::string> towers;     // unlocked, in unlock order
        std::map<std::string, int> talents;  // special talent id -> wall level
    };

    // The progress before each stage in order: entry k is what stages 0 .. k - 1 bought, starting from a
    // new player (level 1, star 1, the starting towers). `stages` lists (chapter, stage) beside `incomes`.
    static std::vector<Step> Replay(const Prices& prices, const std::vector<std::pair<int, int>>& stages,
                                    const std::vector<Income>& incomes);

    // The table as the generator writes it ("ABStage" "ExpectedProgress") and as the runner reads it.
    static lf::Json ToJson(const std::vector<Step>& steps);
};

// The table of expected progress as an asset: one entry a stage, in stage order.
struct ExpectedProgress {
    static constexpr const char* kAssetType = "ExpectedProgress";
    static constexpr const char* kBundle = "ABStage";
    static constexpr const char* kAssetName = "ExpectedProgress";
    struct Talent {
        std::string id;
        int level = 0;
        static Talent Read(const lf::JsonReader& reader);
    };
    struct Stage {
        int chapter = 1;
        int stage = 1;
        int heroLevel = 1;
        int heroStar = 1;
        int gold = 0;
        std::vector<std::string> towers;
        std::vector<Talent> talents;
        static Stage Read(const lf::JsonReader& reader);
    };
    std::vector<Stage> stages;
    static ExpectedProgress Read(const lf::JsonReader& reader);
    // The entry of a stage, or none.
    const Stage* Find(int chapter, int stage) const;
};
