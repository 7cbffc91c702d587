#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace lf

// One stage button of a stage map ("LevelPrefab_1" of "ABPrefab/UI/UIGame"): the shown stage number or
// the boss mark, the saved stars, barrier and challenge marks, and on the next stage to play a frame
// pulsing on real time. A tap on an open stage opens the pre-battle window (2311) with the stage's
// configuration; a stage beyond the player's progress answers "UI_UIStageText_LACK_PROGRESS". Its parts
// are its children, found when it wakes: "btnEnter", "txtSequence", "stars/star0".., "objBarrierClean",
// "objDownload", "imgChalenge", "objBoss", "transSelect", "imgBg".
class UILevelItem : public lf::Component {
  public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseTime = 1;
    // Stages past this number need a download while the developer switch chapterOrStageLoad is on.
    static constexpr int kDownloadFrom = 20;

    lf::Ref<lf::Button> btnEnter;
    lf::Ref<lf::Text> txtSequence;
    std::vector<lf::Ref<lf::Image>> starShow;
    lf::Ref<lf::GameObject> objBarrierClean, objDownload;
    lf::Ref<lf::Image> imgChalenge;
    lf::Ref<lf::GameObject> objBoss;
    lf::Ref<lf::Transform> transSelect;
    lf::Ref<lf::Image> imgBg;
    std::array<std::shared_ptr<const lf::Sprite>, 2> starsRes;
    bool needDownload = false;
    int currChapter = 0;
    int currStage = 0;

    // Shows the button for a real chapter and stage, with the empty and full star sprites.
    void Init(int chapter, int stage, std::array<std::shared_ptr<const lf::Sprite>, 2> stars);
    void SetBaseShow();
    void EnterClick();
    void EnterLevel();

    // The stage to play next after the furthest cleared one.
    static bool IsNextStage(int chapter, int stage);
    // Whether the player's progress opens the stage (test mode opens all).
    static bool IsOpen(int chapter, int stage);

    UILevelItem() = default;
    UILevelItem(const UILevelItem& other) : lf::Component(other) {}

  protected:
    void Awake() override;

  private:
    void FindParts();
    lf::TweenHandle pulse_;
};
