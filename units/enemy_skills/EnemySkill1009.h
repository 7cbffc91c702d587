#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Vector3Int.h"
#include "foundation/records/EnemySkill.h"
#include "units/enemy_skills/EnemySkillBehaviour.h"

// Treasure on death (a death hook): a unit that dies (not forced) shows the cast effect and leaves a
// treasure barrier on the first free seat (a seat without a tower) near the cell it died on, searched in a
// fixed order (kSearch: the four neighbours, then two cells out, then the diagonals; never the cell
// itself). The cell is the hit position rounded half to even. The barrier's energy and HP levels are the
// entries of the kind's level (the level of the first unit of the kind that took the skill this battle).
class EnemySkill1009 : public EnemySkillBehaviour {
  public:
    struct Values : EnemySkill {
        static constexpr const char* kAssetType = "EnemySkill1009";
        static Values Read(const lf::JsonReader& reader);
        int LevelCount() const override;
        // The treasure barrier's energy level (MapFour) and HP level (MapFive) by skill level.
        std::vector<int> EnergyGradeList;
        std::vector<int> HPGradeList;
    };

    // The cells searched, as offsets from the cell of death, in order.
    static constexpr std::array<lf::Vector3Int, 12> kSearch{{{0, 1, 0},
                                                             {1, 0, 0},
                                                             {0, -1, 0},
                                                             {-1, 0, 0},
                                                             {0, 2, 0},
                                                             {2, 0, 0},
                                                             {0, -2, 0},
                                                             {-2, 0, 0},
                                                             {1, 1, 0},
                                                             {1, -1, 0},
                                                             {-1, -1, 0},
                                                             {-1, 1, 0}}};

    EnemySkill1009() = default;
    EnemySkill1009(const EnemySkill1009& other) : EnemySkillBehaviour(other) {}

    std::map<std::string, int> sklLvDict;

    void Init(Enemy* unit, int level) override;
    void ResetValue() override;
    void WhenDead(Enemy* unit);
    // The cell a unit at `position` died on: x and y rounded half to even, depth 0.
    static lf::Vector3Int CellOf(lf::Vector3 position);
};
