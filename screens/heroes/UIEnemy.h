#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Text;
class Transform;
}  // namespace lf

// The enemy archive UIEnemy (2303): the ten bosses as figures made once per window object, with the
// animation of each boss's battle template. A boss met moves and a tap shows its name and description
// (3903); one not met is grey, frozen and locked. The counter reads the bosses met of the ten. A window
// kept from an earlier opening shows the bosses met when it was made.
class UIEnemy : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIEnemy";
    static constexpr std::array<const char*, 10> bossIDs = {"101", "102", "103", "201", "202",
                                                            "203", "301", "302", "303", "401"};

    lf::Ref<lf::Transform> transAni;
    lf::Ref<lf::Transform> transEnemyParent;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Text> mTxtBossCount;
    lf::Ref<lf::Text> mTxtTitle;
    lf::Ref<lf::Text> mTxtBack;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;
};
