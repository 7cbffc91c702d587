#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "foundation/records/TowerData.h"
#include "foundation/windows/UIBase.h"

class UnlockTowerShowData;

namespace lf {
class Button;
class SkeletonGraphic;
class Text;
}  // namespace lf

// The new-tower window (5012 FUIUnlockTower), opened by the battle set-up for a tower the player has not
// been shown: the tower's idle animation over turning light rays, its name with "unlocked" and its
// description. Its button closes it, calling the set-up's CallBackAction first (the set-up waits for that
// call). Without tower data (the tower's configuration is missing) it shows the bare "unlocked" line and
// no figure, and still calls back. The callback runs once per opening: a window destroyed before it was
// closed calls it then, so the set-up never waits for ever. Parts, found by name when it is created below
// "aniTrans": "transLightBg", "towerAnimation", "txtName", "txtDescr", "btn".
class TowerShowPanel : public UIBase {
  public:
    static constexpr float kLightTurnTime = 3;

    lf::Ref<lf::SkeletonGraphic> towerAnimation;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtDescr;
    lf::Ref<lf::Button> btn;
    lf::Ref<lf::Transform> transLightBg;
    std::function<void()> ac;
    lf::Ref<lf::Transform> aniTrans;
    std::shared_ptr<const TowerData> towerData;

    // args: [std::shared_ptr<UnlockTowerShowData>] (as the battle set-up passes it) or
    // [UnlockTowerShowData]. The callback is read from a shared record when the window closes, so a
    // caller that clears it afterwards is not called.
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnCreate() override;
    void RegisterClickEvents() override;
    // The close step: the callback (once), off the stack, the closing animation, then hidden.
    void OnClick();

  protected:
    void OnBeforeDestroy() override;

  private:
    std::shared_ptr<UnlockTowerShowData> shown_;
    void FindParts();
    void CallBack();
    void ShowTower();
};
