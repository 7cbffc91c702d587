#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "features/battlepass/BattlePassConfig.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/PrefabBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Outline;
class Text;
}  // namespace lf
class uiPropNormalItemChapter;
class uiPropSuperItemChapter;

// One level row of the chapter pass window's list: the level number, the paid cell on the left, the free
// cell on the right, the marks of a reached row, and on the row of the current level (while the pass is
// not full) the button that buys the next level for the row's price in diamonds. The first row's object
// is named "Guide", the others "passItem". Every redraw reads the profile.
class uiBattlePassItemChapter : public PrefabBase, public IMsgReceiver {
  public:
    lf::Ref<uiPropSuperItemChapter> propLeft;
    lf::Ref<uiPropNormalItemChapter> propRight;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::GameObject> objLimit;
    lf::Ref<lf::Text> txtStar;
    std::vector<lf::Ref<lf::Image>> objDes;
    lf::Ref<lf::Button> btnCurrentStar;
    lf::Ref<lf::Image> imgLine;
    lf::Ref<lf::Image> imgResource;
    lf::Ref<lf::Image> imgTeng;
    lf::Ref<lf::Image> imgBg;
    std::vector<lf::Ref<lf::Outline>> outLines;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;
    BattlePassReward defaultReward;
    BattlePassReward currentReward;

    // The outline colour of each pass, by pass value minus 1.
    static lf::Color OutLineColor(int passIndex);

    // The list's data item: a BattlePassReward.
    void Init(const std::any& data) override;
    void OnRenderer();
    void WhenBattlePassLevelUp(const QMsgDispatcher::ParamList& param = {});
    void BaseShow(const BattlePassReward& reward);
    void SetBgShow(const BattlePassReward& reward);
    // The level-up button: the next level for this row's levelUpNeed diamonds; the points stay.
    void OnCurrentStarClick();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void FindParts();
};
