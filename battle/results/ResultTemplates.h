#pragma once

// The battle's windows built in code and registered with the asset store under the registry's bundle
// and name ("ABPrefab/UI/" + name): the victory window "FUIVictory_Normal" with its card draw, the
// defeat window "FUIDefeat_Normal", the climb's "FUIVictory_Climb" and "FUIDefeat_Climb", the settings
// window "FUISetting" and the new-tower window "FUIUnlockTower". The store drops builders at every engine
// reset, so the program registers them at start (through BattleTemplates) and tests before they open
// the windows.
#include <memory>

namespace lf {
class AnimatorController;
class GameObject;
}  // namespace lf

class ResultTemplates {
  public:
    static void RegisterAll();

    // The award cards' looks behind their triggers ("idle", "selectOpen", "unSelectOpen", "enter"), shared
    // by every card draw built in code.
    static std::shared_ptr<const lf::AnimatorController> CardController();
    // An animator on real time playing `controller`, off until its window switches it on.
    static void AddAnimator(lf::GameObject* go, std::shared_ptr<const lf::AnimatorController> controller);
};
