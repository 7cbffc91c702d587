#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/BattlePassType.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf
class BattlePassConfig;

// The pass button of the chapter carousel: the shown chapter's pass with its level, its progress bar
// towards the next level, its red dot, and a tap that opens the pass window 2310 when the chapter is open.
// Showing it turns the pass's points into levels (UpLevel); the carousel shows it through the hook
// GameHooks::BattlePassEntryInit on its object "battlePassEntry", under which it builds its parts.
class BattlePassEntry : public lf::Component, public IMsgReceiver {
  public:
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::Image> imgLevelBg;
    lf::Ref<lf::Text> txtPass;
    lf::Ref<lf::Image> imgPass;
    lf::Ref<lf::Text> txtTempLevel;
    lf::Ref<lf::Image> imgFg;
    lf::Ref<lf::Text> txtProgress;
    lf::Ref<lf::Image> imgResources;
    lf::Ref<lf::GameObject> imgRed;
    lf::Ref<lf::GameObject> objCanGet;
    lf::Ref<lf::Text> txtNes;
    lf::Ref<lf::Button> btnChapterBP;
    int currChapter = 1;
    std::shared_ptr<const BattlePassConfig> currentConfig;

    // The entry on the carousel's object: its parts are built and the component added on the first call.
    static BattlePassEntry* Attach(lf::GameObject& object);

    // Shows the real chapter `currentChapter` (1 to 5): art, levels from points, red dot, level and bar.
    void Init(int currentChapter);
    void CaculateBPLevel();
    void ShowBPRed(const QMsgDispatcher::ParamList& param = {});
    void SetBaseShow(const QMsgDispatcher::ParamList& param = {});

    // The level rule: while the pass is below its row count and its points reach the current row's
    // threshold, the threshold is spent and the level rises by one; the profile is written once when a
    // level was gained. Returns the levels gained.
    static int UpLevel(BattlePassType pass, const BattlePassConfig& table);
    // Whether the pass window may open for a real chapter: chapters up to the furthest one, the next one
    // once the furthest chapter's stage 50 is cleared, or any in test mode.
    static bool GetChapterLimit(int realChapter);

    BattlePassType Pass() const { return static_cast<BattlePassType>(currChapter); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void ChangeBG();
    void RunUpLevel();
    void SetFullLevelStatus();
    void OnClick();
};
