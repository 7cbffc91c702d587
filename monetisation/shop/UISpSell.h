#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "profile/OutletIfo.h"

class UISpSellProp;
namespace lf {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace lf

// Whether the sale's cells exist.
enum class LoadState { UnLoad = 0, Loading = 1, LoadComplete = 2 };

// The shop's special sale: six goods drawn at random (the first free for a rewarded video, the others
// for gold or diamonds), kept in the profile with the time of the draw (ShopSpSell) and drawn again once
// 8 hours have passed. A countdown ticks once a second of game time; a rewarded video moves the draw's
// time back 8 hours, so the next tick draws. The cells are made once, one a frame, and set up again in
// place at every later draw.
class UISpSell : public lf::Component {
  public:
    static constexpr double kFreshHours = 8;
    static constexpr const char* kPosition = "特卖场加速";
    static constexpr const char* kPositionType = "加速";
    static constexpr const char* kCellTemplate = "btnSpSell";
    static constexpr int kCells = 6;

    lf::Ref<lf::Transform> transSpSellParent;
    lf::Ref<lf::Text> txtFresh;
    lf::Ref<lf::Button> btnSpSellCool;
    lf::Ref<lf::Text> txtSpSell;
    lf::Ref<lf::Text> txtCountZero;
    lf::Ref<lf::Text> txtReduceTime;
    bool playTxtFreshAni = false;
    lf::RoutineHandle coroutineTimeFresh;
    lf::Ref<lf::GameObject> preSpSell;
    std::vector<lf::Ref<lf::GameObject>> objSpSellLst;
    std::vector<lf::Ref<UISpSellProp>> scriptSpSellList;
    std::map<int, OutletIfo> specialSellInfoDic;
    LoadState loadState = LoadState::UnLoad;
    lf::DateTime dateTimeSpSell;
    lf::TimeSpan timeSpanSpSell;

    // Draws anew when due, builds or refreshes the cells and starts the countdown.
    void Init();
    // Reports the renew button and the first unsold video cell as shown.
    void ShowADPointer();
    void OnFreshClick();

    // The place of cell i: two rows of three.
    static lf::Vector3 CellPosition(int i);

  protected:
    void Awake() override;

  private:
    void FindParts();
    void GetSpSellInfo();
    void ReportFreshShown();
    lf::Routine BuildCells();
    lf::Routine TimeFresh();
    lf::Routine FreshByVideo();
    bool bound_ = false;
};
