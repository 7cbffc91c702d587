#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "features/battlepass/BattlePassConfig.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class Text;
class Transform;
}  // namespace lf
class MyScrowView;
class UIHeadBar;
class uiBattlePassShowChapter;

// The chapter pass window (2310), opened from the carousel's pass entry with the real chapter: one row
// per level (uiBattlePassItemChapter), the next-reward panel, the detail button (3308) and the head bar.
// Buying the pass in the detail window redraws the rows (WhenBattlePassUnlock).
class UIChapterBP : public UIBase, public IMsgReceiver {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIChapterBP";
    static constexpr const char* kTemplate = "UIChapterBP";
    static constexpr const char* kRowPool = "ABPrefab/UI/UIBattlePassChapter/uiBattlePassItemChapter";
    // Seconds of real time of the list's scroll to a row, and to the top at an opening.
    static constexpr float kSkipSeconds = 0.5f;
    static constexpr float kOpenSeconds = 0.2f;

    lf::Ref<MyScrowView> listRend;
    lf::Ref<uiBattlePassShowChapter> battlePassShow;
    lf::Ref<UIHeadBar> headBar;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Text> txtBattlePass;
    lf::Ref<lf::Text> txtFree;
    lf::Ref<lf::Transform> transAni;
    lf::Ref<lf::Transform> topPin;
    lf::Ref<lf::Button> btnDetail;
    lf::Ref<lf::Image> imgTopBg, imgBp, imgFree, imgBigBg, imgDes;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;
    int currChapter = 1;
    BattlePassType bpType = BattlePassType::bp01;

    // The window last created; none before.
    static UIChapterBP* Instance() { return State().instance.Get(); }

    void OnCreate() override;
    void RegisterClickEvents() override;
    void RegisterMsgEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnBeforeDestroy() override;

    void BattlePassFresh(const QMsgDispatcher::ParamList& param = {});
    void SkipToTarget(int index);
    void FreshShow(int showIndex);
    void ContentDisppear();
    void SetChapterShow(BattlePassType bpt);
    void OnDetailClick();

  private:
    void FindParts();
    // Scrolls the list so that row `index` is at the top (as far as the list goes), on real time.
    void ScrollTo(int index, float seconds);

    struct RunState {
        lf::Ref<UIChapterBP> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
