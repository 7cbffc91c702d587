#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "features/battlepass/BattlePassConfig.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf
class UICommonProp;

// The chapter pass window's next-reward panel: the next level, the points towards it with a bar, and one
// previewed paid reward with a button that scrolls the list to its row. A skip is accepted at most once in
// 0.5 s of real time.
class uiBattlePassShowChapter : public lf::Component, public IMsgReceiver {
  public:
    static constexpr double kSkipGap = 0.5;

    lf::Ref<UICommonProp> commonProp;
    lf::Ref<lf::Text> txtShow;
    lf::Ref<lf::Button> btnSkipTo;
    lf::Ref<lf::GameObject> objContent;
    lf::Ref<lf::Text> txtProgress;
    lf::Ref<lf::Text> txtLv;
    lf::Ref<lf::Image> imgCollect;
    lf::Ref<lf::Image> imgSliFg;
    lf::Ref<lf::Image> imgResource;
    BattlePassType tempBpt = BattlePassType::none;
    int index = 0;
    // The real time of the last accepted skip; at first the earliest time.
    double lastTime = -1e300;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;

    void Init(BattlePassType bpt);
    void Show(const BattlePassReward& reward);
    void ContentDisppear();
    void GetSlideShow(BattlePassType bpt);
    // The level after the current one, held between 1 and the row count.
    int GetNextLevel() const;
    void ShowLv(const QMsgDispatcher::ParamList& param = {});
    void OnSkipClick();
    lf::Routine Disappear();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FindParts();
};
