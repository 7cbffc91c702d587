#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/records/Award.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/ChestInfo.h"
#include "foundation/windows/UIBase.h"

class UIOpenBoxProp;
namespace lf {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf

// The chest window ShopBoxShow (3503), stacked: a chest already rolled and granted opens, its cards come
// out one at a time (the first by itself, the others at a tap), then lie spread three to a row, and a
// rewarded video once per opening grants the whole chest a second time. Arguments: the granted awards,
// the ChestInfo and the chest's source (BoxFrom). Every wait and card flight runs on real time; only the
// spread moves run on game time.
class UIBoxShow : public UIBase {
  public:
    static constexpr const char* kCardBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kCardName = "uiOpenBoxProp";
    static constexpr const char* kChestBundle = "ABPrefab/UI/UIShop";
    static constexpr float kFirstCardDelay = 0.5f;
    static constexpr float kRevealReady = 0.8f;
    static constexpr float kShowAllDelay = 0.8f;
    // Screens whose height / width is below this are laid out lower and tighter.
    static constexpr double kSquatRatio = 1.45;

    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Button> btnADForDouble;
    lf::Ref<lf::Button> btnGetPrize;
    lf::Ref<lf::Button> btnShowAllPrize;
    lf::Ref<lf::Text> txtDoublePrize;
    lf::Ref<lf::Text> txtGetPrize;
    lf::Ref<lf::Text> txtPropCount;
    lf::Ref<lf::Transform> transformBg;
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::Transform> transAwardParent;
    lf::Ref<lf::Animator> aniPropCard;
    lf::Ref<lf::Animator> boxAnimator;

    std::vector<Award> awardsList;
    std::deque<Award> awardQueue;
    ChestInfo info;
    BoxFrom boxFrom = BoxFrom::None;
    // Cards drawn so far, which is also the index of the next card.
    int index = 0;
    std::vector<lf::Ref<lf::GameObject>> rewardObjs;
    std::vector<lf::Ref<UIOpenBoxProp>> boxRewardsList;
    std::map<std::string, lf::Ref<lf::GameObject>> boxDic;
    std::string boxType = "0";
    lf::Ref<lf::GameObject> boxTemp;
    // The double offer may still be made in this opening.
    bool allowAD = true;
    std::string adPosition;
    Callback ac;

    void Init(Callback callback, std::vector<std::any> args) override;
    // Draws the next card; playChestClick plays the chest's own "Click" (the first card comes out without).
    void GetPrizeClick(bool playChestClick);
    lf::Routine ShowPrize();
    lf::Routine WhenQueueEmpty();
    lf::Routine AllPrizeShowControl();
    lf::Routine OnADForDoubleClick();
    void OnClose() override;

    // Where a drawn card lands, and where card i lies in the spread (three to a row).
    static lf::Vector3 CardTarget();
    static lf::Vector3 SpreadTarget(int i);
    static float SpreadScale();
    // The analytics words of the double offer: the source's and the chest level's.
    static std::string SourceWord(BoxFrom from);
    static std::string ChestWord(int chestLevel);

  protected:
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;
    void OnBeforeDestroy() override;

  private:
    void ShowChestModel();
    void FlyCard(UIOpenBoxProp& card, lf::Vector3 from, lf::Vector3 to);
    void DoubleClicked();
};
