#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/widgets/UICommonProp.h"

namespace lf {
class Animator;
class GameObject;
class Image;
class RectTransform;
}  // namespace lf

// One card of the chest window: the award's icon, "X" and its amount, its name, and what the award made
// of the player's holdings (the new gold or diamond total, the prop count, the talent's pieces against
// what its next wall level costs). A tap opens the reward description like any award icon.
class UIOpenBoxProp : public UICommonProp {
  public:
    static constexpr float kHoldingDelay = 0.5f;
    static constexpr float kCountUp = 1;

    lf::Ref<lf::Image> imgCardBack;
    lf::Ref<lf::RectTransform> rectIcon;
    lf::Ref<lf::Text> txtPropName;
    lf::Ref<lf::Text> txtPropName2;
    lf::Ref<lf::Animator> aniGet;
    lf::Ref<lf::GameObject> objNormalPin;
    lf::Ref<lf::Text> txtOwnedCount;
    lf::Ref<lf::Text> txtOwnedUnit;
    lf::Ref<lf::Image> imgResources;
    lf::Ref<lf::Text> txtTmepHave;
    lf::Ref<lf::GameObject> objPinPiece;
    lf::Ref<lf::Text> txtTalentLv;
    lf::Ref<lf::Image> imgFg;
    lf::Ref<lf::Text> txtTalentProgress;
    lf::Ref<lf::Text> txtUp;
    lf::Ref<lf::Text> txtUp_Two;
    int currPiece = 0;
    // The pieces the talent's next wall level costs; 0 at the wall's top level, where no level follows.
    int nextUpNeed = 0;

    void Init(const Award& award, bool isBattle) override;
    using UICommonProp::Init;
    // Hides the "can level up" text, both holding pins and the card-view name.
    void SetNoneOtherMsg();
    // Shows the holding pin of the award's kind, then the card-view name.
    void SetOtherMsgShow();
    // For talent pieces: reads the pieces held again and shows the level-up tag once they reach the need.
    void SetUpMsgShow();
    void SetPropNameEnable(bool enable);
    void SetCardBackEnable(bool enable);
    // The chest was doubled: the count runs from the amount to twice it in 1 s and the card grows to
    // 1.2 in 0.2 s, both on real time; the card plays "AdDouble".
    void SetDoubleAni(bool isDouble);
    // The level-up tag (the parent of txtUp_Two).
    lf::GameObject* UpTag() const;

  protected:
    void FindCardParts();
    void SetTextCount() override;
    void SetBg() override;

  private:
    lf::Routine ShowResources();
    lf::Routine ShowProps();
    lf::Routine ShowPieces();
    void PlayGet(const char* state);
    lf::TweenHandle counting_;
};
