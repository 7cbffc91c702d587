#pragma once

#include <any>
#include <string>
#include <vector>

#include "tests/units/UnitsFixture.h"

class Hero;
class ItemToucher;
class StageManager;

namespace lf::test {

// The props' part of a battle on the units' fixture: a battle controller past its first round, the hero
// (whose prop clock the props use), the props' assets and templates ("ItemSkill01" to "ItemSkill03" with
// the numbers below, the bomb and the apple, the shared effects), a battle window manager whose emergency
// purchase window (5011) records what it is opened with, and three prop buttons built with the parts the
// battle interface gives them.
class ItemSkillFixture : public UnitsFixture {
  protected:
    // Energy 150; bomb: boss 800, barrier 300, radius 1.5; apple: boss 500, flight 2 s, stun 3 s.
    static constexpr float kEnergy = 150, kBombBoss = 800, kBombBarrier = 300, kBombRadius = 1.5f;
    static constexpr float kAppleBoss = 500, kFlight = 2, kStun = 3;
    static constexpr float kCoolDown = 20;

    void SetUp() override;

    // The asset of prop n (1 to 3) with its fields; `extra` replaces or adds fields.
    void WriteProp(int n, const nlohmann::json& extra = {});
    // A button with the parts of the battle interface's prop buttons.
    ItemToucher* MakeButton(const std::string& name);

    StageManager* stage = nullptr;
    Hero* hero = nullptr;
    // What the emergency purchase window was opened with, once per opening.
    std::vector<std::vector<std::any>> buyWindowOpenings;
};

}  // namespace lf::test
