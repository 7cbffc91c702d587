#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/widgets/Dir.h"

namespace lf {
class Button;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
class Transform;
}  // namespace lf
class uiImgChapter;

// The chapter carousel of the game page, the player's way into battle: one shown chapter at a time as a
// large animation with its name and progress, arrows sliding to the neighbours (0.2 s of real time), the
// select button opening the chapter's stage map (3307 for the first chapter's halves, 3302 for the
// others; opened by id), quick start opening the pre-battle window for the next stage, the next stage's
// label, the chapter's pass entry (through the optional hook BattlePassEntryInit) and six chapter marks.
// Built with the game page, that is on every entry into the menu, when it also chooses the chapter to
// show after the battle that just ended (in memory; the profile is written only by Save). Its parts are
// found below its object when it wakes (see the game page template).
class UIChangeChapterNew : public lf::Component {
  public:
    static constexpr float kSlideTime = 0.2f;
    static constexpr const char* kMarkBundle = "ABPrefab/UI/UIGame";
    static constexpr const char* kMarkName = "imgChapter";

    lf::Ref<lf::GameObject> battlePassEntry;
    lf::Ref<lf::Text> txtChapterName, txtProgress;
    lf::Ref<lf::SkeletonGraphic> aniCurr, aniPrepare;
    lf::Ref<lf::Button> btnSelectChapter;
    lf::Ref<lf::Text> txtNowStage;
    std::array<lf::Ref<lf::Button>, 2> btnChangeChapter;  // [0] left, [1] right
    lf::Ref<lf::Button> btnQuickStart;
    std::array<lf::Ref<lf::RectTransform>, 3> aniPos;  // centre, left side, right side
    lf::Ref<lf::Transform> transLandParent;
    int currShowRealChapter = -1;
    int currShowRealFristChapterStatus = -1;
    std::vector<lf::Ref<uiImgChapter>> imgChapterList;

    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnSelectChapterClick();
    void OnQuickStartClick();
    int GetCurrShowChapter() const;
    static bool CheckCanSlip(int showChapter, Dir dir);
    void Save();
    bool CheckCanSave() const;
    void ChangeStatus(int showChapter);
    void ChangeCurrAndPrepare();

  protected:
    void Awake() override;

  private:
    void FindParts();
    void InitChapter();
    void InitShow();
    void SetStartStageShow();
    void SetButtonState(int showChapter);
    void SetMoveAfterMsg(int showChapter);
    void SetArt(lf::SkeletonGraphic* view, int showChapter);
    void Slide(int from, int to, int arrow, int prepareStart, int currEnd);
    void InitPassEntry();
    lf::Routine CreateLandImg();
};
