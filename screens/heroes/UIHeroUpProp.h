#pragma once

#include "engine/core/Ref.h"
#include "foundation/widgets/UICommonProp.h"

namespace lf {
class GameObject;
class Image;
class Transform;
}  // namespace lf

// What a level reward is to the player: not reached yet, to collect, or already had.
enum class RewardStatus { CannotGet = 0, CanGet = 1, AlreadyGet = 2 };

// The award icon of one hero level's reward: its background tells whether the hero in use has reached
// the level, and a tap (outside the to-collect state) shows the reward's description (3903). Odd and even
// levels sit on opposite sides, the even one's background turned over. Its parts are found when it wakes
// (besides the award icon's): "imgBg", "transOtherImg", "objAlreadyGetMark".
class UIHeroUpProp : public UICommonProp {
  public:
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::Transform> transOtherImg;
    lf::Ref<lf::GameObject> objAlreadyGetMark;
    int tempLevel = 0;
    RewardStatus rewardStatus = RewardStatus::CannotGet;

    void Init(const Award& award, int level);
    using UICommonProp::Init;
    void AwardGetAlready();
    void HaveNotGet();

    virtual void SetRewardBg();
    virtual void SetBaseShow(int level);

  protected:
    void Awake() override;
    void RegisterClickEvents() override;
};
