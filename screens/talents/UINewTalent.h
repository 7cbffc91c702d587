#pragma once

#include <array>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/windows/UIBase.h"

class TalentClassFolder;
namespace lf {
class Button;
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace lf

// The tower-talent wall, page key 1 of the main panel (first-level window 4): every tower's special talent
// as a tile, in three folders (unlocked, collected but locked, not collected), closed until the guide GG10
// or GG11 is done. A tap on a tile opens its tower's detail, where talents change; the wall only shows, and
// refreshes when a talent upgrade succeeds or the gold changes. It also carries the free random-talent draw,
// usable once every 8 hours of server time (the card flip, 2202).
class UINewTalent : public UIBase, public IMsgReceiver {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UINewTalent";
    static constexpr double kFreeDrawHours = 8;

    std::array<lf::Ref<TalentClassFolder>, 3> allTalents;
    std::array<lf::Ref<lf::RectTransform>, 3> rectTalentFolders;
    lf::Ref<lf::RectTransform> rectContent;
    lf::Ref<lf::Button> btnRandomTalent;
    lf::Ref<lf::Text> txtADDes, txtTitle, txtFresh;
    bool isInit = false;
    lf::DateTime dateTimeSpSell;
    lf::TimeSpan timeSpanSpSell;
    lf::RoutineHandle countDown;

    // The page shown (arguments ignored): open, filled, or locked with the three lock texts.
    void Init(Callback callback, std::vector<std::any> args) override;
    // Splits the talents, fills each folder with a non-empty list, lays the page out; nothing while the
    // wall is closed by the guides or the page is out of sight.
    void GetAllTalent(const QMsgDispatcher::ParamList& = {});
    // Folder heights by count (an empty folder hidden), then the content's height.
    void SetContent(int unlockCount, int collectCount, int lockedCount);
    // The height of `count` tiles in `grid`'s rows of four.
    static float GetContentHeight(int count, const lf::GridLayoutGroup& grid);
    // The free draw's button and texts, from the time of the last draw.
    void FreshADTalentShow();

    UINewTalent() = default;
    UINewTalent(const UINewTalent& other) : UIBase(other), IMsgReceiver(other) {}

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void RegisterMsgEvents() override;
    void OnBeforeDestroy() override;

  private:
    // 8 hours have passed since the last draw; the time left otherwise.
    bool FreeDrawReady();
    void SetReady();
    lf::Routine CountDown();
    void OnRandomTalent();
};
