#pragma once

#include <memory>
#include <vector>

#include "battle/stage/StageAutoTower.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

namespace lf {
class Button;
class GameObject;
class Text;
}  // namespace lf

// The battle's auto-build button: a press builds and upgrades towers for the player by the stage's plan
// (`StageAutoTower`, the asset "AutoPlant" of the stage's bundle): group 1 is built, then upgraded, then
// group 2, and group 3 only once both are full. Every build and upgrade goes through the roster's
// automatic operations, which charge energy as the player's own do. The button is locked until the
// player is past chapter 1 stage 3, and works `AutoPlantDefaultCount` times a battle (unlimited with the
// battle's pass).
//
// A component on the button's object, added by `AutoBuildControl`; Instance() is the button of the running
// battle, set when it wakes and cleared when it goes. Clocks: every step of a plan waits 0.1 s of real
// time, the availability check runs every second of real time, so a plan runs on while the game is paused
// or sped up. A stage without its plan shows the button locked and logs it.
class UIAutoBuild : public lf::Component, public IMsgReceiver {
  public:
    using SeatMap = StageAutoTower::SeatMap;

    static UIAutoBuild* Instance();

    UIAutoBuild() = default;
    UIAutoBuild(const UIAutoBuild& other);

    // ---- Fields ----
    lf::Ref<lf::Text> txtAutoCruit;
    lf::Ref<lf::Text> txtLeftCount;
    lf::Ref<lf::Button> btnAutoBuild;
    lf::Ref<lf::Button> btnLeftCount;
    lf::Ref<lf::GameObject> objLock;
    // The stage's plan; none when the stage has no plan asset.
    std::shared_ptr<const StageAutoTower> autoTower;
    bool lv_1Build = false;
    bool lv_1Up = false;
    bool lv_2Build = false;
    bool lv_2Up = false;
    bool lv_3Build = false;
    bool lv_3Up = false;
    // A plan is running.
    bool inBuild = false;
    // Uses left in this battle (below 0 unseen with a pass).
    int defaultCount = 0;

    // The press.
    void AutoTower();
    // The plan (the fifth hero's variant first marks its free seat).
    virtual lf::Routine NormalStrategy();
    // Starts the plan as a press would, past the lock and the use count: false (nothing started) while a
    // plan runs or when the stage has no plan. The battle runner drives the plan through this.
    bool StartPlan();

    void OnGetBattlePass(const QMsgDispatcher::ParamList& params);
    void SetBtnState(bool enable);
    // The player's furthest progress is past chapter 1 stage 3.
    static bool CheckAutoBuildOpen();
    // The pass that counts: any chapter's in climb and daily battles, else the battle's chapter's.
    static bool CheckHaveAnyBP();
    // Whether a press would do something now.
    bool CheckOperation();
    // The first empty seat of the group (in the seat table) can be built now.
    bool CheckTowerBuild(const SeatMap& group);
    // The first seat of the group holding a tower can be upgraded now (only that one is tested).
    bool CheckTowerUp(const SeatMap& group);
    // No seat of the group in the seat table is empty or holds a tower below level 3.
    bool CheckBuildAndUpFull(const SeatMap& group);
    void SetCountShow();
    // A fair shuffle in place (every order equally likely), on the game's random numbers.
    static void ListRandom(std::vector<lf::Vector3Int>& list);

    // Building and upgrading one group (index 1 to 3); each sets its group's step flag when done.
    lf::Routine BuildTower(const SeatMap* group, int index);
    lf::Routine UpTower(const SeatMap* group, int index);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Runs for the whole battle once the feature is open: the button follows CheckOperation every second
    // of real time while no plan runs.
    lf::Routine Availability();

  private:
    bool messageRegistered_ = false;
};
