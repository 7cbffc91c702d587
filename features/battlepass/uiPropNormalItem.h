#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "features/battlepass/BattlePassConfig.h"
#include "features/battlepass/IPropState.h"
#include "foundation/widgets/UICommonProp.h"

namespace lf {
class GameObject;
class Text;
}  // namespace lf

enum class BattlePassRewardStatus { Locked = 0, CanNotGet = 1, CanGet = 2, AlreadyGet = 3 };

// A pass reward cell: an award icon with a claim status held as a state object (IPropState). This class is
// the free cell of the older star pass and the base of every cell; the paid and the chapter cells change
// the status test, the frames and the claim. The frame set by the state stays (SetBg does nothing).
class uiPropNormalItem : public UICommonProp {
  public:
    lf::Ref<lf::GameObject> objLocked;
    lf::Ref<lf::GameObject> objGetAlready;
    lf::Ref<lf::Text> txtGetAlready;
    lf::Ref<lf::GameObject> objCanGet;
    lf::Ref<lf::Text> txtGet;
    Award currentAward;
    BattlePassReward bpReward;
    int currentIndex = 0;
    int starNeed = 0;
    std::unique_ptr<IPropState> propState;

    uiPropNormalItem() = default;
    // A copy (an instance made from a template) starts without a state: Init gives it one.
    uiPropNormalItem(const uiPropNormalItem& other);
    ~uiPropNormalItem() override;

    using UICommonProp::Init;
    // Shows the cell of one row: its reward, and the state the status test gives.
    virtual void Init(const BattlePassReward& reward, int index, int limitStars);
    virtual BattlePassRewardStatus CheckTempStatus();
    // The frames of the four looks, from the battle-pass atlas.
    virtual void LockBG();
    virtual void CanNotGetBG();
    virtual void CanGetBG();
    virtual void AlreadyGetBG();
    // The claim: stored first, then granted and shown, the message sent and the profile written. A claim
    // that the profile refuses (already stored) grants nothing and sends nothing. True when it was made.
    virtual bool GetPrizeClick();

    void SetState(std::unique_ptr<IPropState> newState);
    BattlePassRewardStatus Status() const { return status_; }

    // The looks the states show, and the taps they run.
    void PropLocked();
    void PropCanNotGet();
    void PropCanGet();
    void PropAlreadyGet();
    void LockedClick();
    void CanNotGetClick();
    void NormalClick();

  protected:
    void Awake() override;
    void RegisterClickEvents() override;
    void SetBg() override {}
    // The reward of the row this cell shows: the free one here, the paid one in paid cells.
    virtual const Award& RowAward(const BattlePassReward& reward) const { return reward.normalAward; }
    // Stores the claim in the profile; false when the profile already holds it.
    virtual bool StoreClaim();
    // The condition text of a tap on a cell not reached yet: in the older star pass the stars the row
    // needs; none in the chapter passes, whose rows are reached by points.
    virtual std::optional<std::string> CanNotGetCondition() const;
    // Whether the claim logs the state object (all but the older paid cell).
    virtual bool LogsClaim() const { return true; }
    void SetFrame(const char* spriteName);
    // The description pop-up 3903 at the cell, with a condition text when one is given.
    void ShowDescription(const std::string* condition);

  private:
    void FindCellParts();
    void ShowMarks(bool locked, bool already, bool canGet);
    BattlePassRewardStatus status_ = BattlePassRewardStatus::CanNotGet;
};

// The paid cell of the older star pass: locked while that pass is not owned.
class uiPropSuperItem : public uiPropNormalItem {
  public:
    BattlePassRewardStatus CheckTempStatus() override;
    void LockBG() override;
    void CanNotGetBG() override;
    void CanGetBG() override;
    void AlreadyGetBG() override;

  protected:
    const Award& RowAward(const BattlePassReward& reward) const override { return reward.superAward; }
    bool StoreClaim() override;
    bool LogsClaim() const override { return false; }
};

// The free cell of a chapter pass: claimable on reached rows of the row's pass.
class uiPropNormalItemChapter : public uiPropNormalItem {
  public:
    BattlePassRewardStatus CheckTempStatus() override;

  protected:
    bool StoreClaim() override;
    std::optional<std::string> CanNotGetCondition() const override { return std::nullopt; }
};

// The paid cell of a chapter pass: locked while the row's pass is not owned.
class uiPropSuperItemChapter : public uiPropSuperItem {
  public:
    BattlePassRewardStatus CheckTempStatus() override;

  protected:
    bool StoreClaim() override;
    bool LogsClaim() const override { return true; }
    std::optional<std::string> CanNotGetCondition() const override { return std::nullopt; }
};
