/*
 * Decides whether a pass reward can be claimed, shows that status and carries out the claim. Init
 * stores the row, asks the virtual CheckTempStatus for the status and installs the matching state
 * object; taps on the cell go to that object, which works through the cell's look and click
 * methods. The claim sequence is written once in the base class, while the derived cells swap in
 * their own status test, frames and profile record. A status is as fresh as the last Init, so a
 * change in the profile shows after the cell is initialised again.
 */
#include "features/battlepass/uiPropNormalItem.h"

#include <any>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/battlepass/IPropState.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/log/LogHelper.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"

// Only the base part is copied. The unique_ptr cannot be, and the part references start empty so
// that the copy looks up its own children instead of pointing at the template's.
uiPropNormalItem::uiPropNormalItem(const uiPropNormalItem& other) : UICommonProp(other) {}

uiPropNormalItem::~uiPropNormalItem() = default;

void uiPropNormalItem::FindCellParts() {
    lf::Transform& root = GetTransform();
    if (!objLocked) objLocked = TemplateParts::FindObject(root, "objLocked");
    if (!objGetAlready) objGetAlready = TemplateParts::FindObject(root, "objGetAlready");
    if (!txtGetAlready) txtGetAlready = TemplateParts::Find<lf::Text>(root, "objGetAlready/txtGetAlready");
    if (!objCanGet) objCanGet = TemplateParts::FindObject(root, "objCanGet");
    if (!txtGet) txtGet = TemplateParts::Find<lf::Text>(root, "objCanGet/txtGet");
}

// The two captions are the same for all rows, so they are set once here and not in Init.
void uiPropNormalItem::Awake() {
    UICommonProp::Awake();
    FindCellParts();
    RVLocalization::GetText(txtGetAlready.Get(), "UI_UIGameText_ALREADYGET", false, false);
    RVLocalization::GetText(txtGet.Get(), "UI_UIAchieveText_GET_PRIZE", false, false);
}

void uiPropNormalItem::RegisterClickEvents() {
    if (lf::Button* button = btnSelf.Get())
        button->OnClick().AddListener(*this, [this] {
            // The state is looked up at the time of the tap, so replacing it needs no new
            // listener. Before the first Init there is none and the tap does nothing.
            if (propState) propState->OnPropClick();
        });
}

// The fields must be filled before CheckTempStatus runs: the star pass cells test currentIndex and
// starNeed, the chapter cells test bpReward. RowAward picks the free or the paid award.
void uiPropNormalItem::Init(const BattlePassReward& reward, int index, int limitStars) {
    FindCellParts();
    currentIndex = index;
    starNeed = limitStars;
    currentAward = RowAward(reward);
    bpReward = reward;
    switch (CheckTempStatus()) {
        case BattlePassRewardStatus::Locked:
            SetState(std::make_unique<LockedState>(this));
            break;
        case BattlePassRewardStatus::CanGet:
            SetState(std::make_unique<CanGetState>(this));
            break;
        case BattlePassRewardStatus::AlreadyGet:
            SetState(std::make_unique<AlreadyGetState>(this));
            break;
        case BattlePassRewardStatus::CanNotGet:
            SetState(std::make_unique<CanNotGetState>(this));
            break;
    }
    UICommonProp::Init(currentAward, false);
}

// Calls nothing on the new state. The previous state is destroyed here, so a state that replaces
// itself must not touch its own members afterwards.
void uiPropNormalItem::SetState(std::unique_ptr<IPropState> newState) {
    propState = std::move(newState);
}

BattlePassRewardStatus uiPropNormalItem::CheckTempStatus() {
    // Claimed is tested before reached; otherwise a claimed row with enough stars would be offered
    // again. For a row that needs 20 stars, 19 gives CanNotGet and 20 gives CanGet.
    if (SaveData::CheckNormalPassGet(currentIndex)) return BattlePassRewardStatus::AlreadyGet;
    if (SaveData::totalStar >= starNeed) return BattlePassRewardStatus::CanGet;
    return BattlePassRewardStatus::CanNotGet;
}

void uiPropNormalItem::SetFrame(const char* spriteName) {
    lf::Image* frame = imgOutLine.Get();
    if (!frame) return;
    frame->SetSprite(Helper::GetBattlePassIcon(spriteName));
    // The size is taken from the sprite just set, so this has to come second.
    frame->SetNativeSize();
}

// Locked and not reached share a frame here; the objLocked mark tells them apart.
void uiPropNormalItem::LockBG() {
    SetFrame("bp_5503");
}
void uiPropNormalItem::CanNotGetBG() {
    SetFrame("bp_5503");
}
void uiPropNormalItem::CanGetBG() {
    SetFrame("bp_5502");
}
void uiPropNormalItem::AlreadyGetBG() {
    SetFrame("bp_5501");
}

// Sets all three marks each time, so none is left over from the previous status.
void uiPropNormalItem::ShowMarks(bool locked, bool already, bool canGet) {
    if (lf::GameObject* mark = objLocked.Get()) mark->SetActive(locked);
    if (lf::GameObject* mark = objGetAlready.Get()) mark->SetActive(already);
    if (lf::GameObject* mark = objCanGet.Get()) mark->SetActive(canGet);
}

// This and the three methods below go through the virtual frame methods, which is how paid cells
// get their own frames without repeating the status and the marks.
void uiPropNormalItem::PropLocked() {
    status_ = BattlePassRewardStatus::Locked;
    LockBG();
    ShowMarks(true, false, false);
}
void uiPropNormalItem::PropCanNotGet() {
    status_ = BattlePassRewardStatus::CanNotGet;
    CanNotGetBG();
    ShowMarks(false, false, false);
}
void uiPropNormalItem::PropCanGet() {
    status_ = BattlePassRewardStatus::CanGet;
    CanGetBG();
    ShowMarks(false, false, true);
}
void uiPropNormalItem::PropAlreadyGet() {
    status_ = BattlePassRewardStatus::AlreadyGet;
    AlreadyGetBG();
    ShowMarks(false, true, false);
}

// The window receives its arguments by position: place, award type, thing type and, only when
// given, the condition, so the list has three or four entries. The condition is copied, so the
// caller's string need only live through the call.
void uiPropNormalItem::ShowDescription(const std::string* condition) {
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    const lf::Vector3 position = btnSelf ? btnSelf->GetTransform().Position() : GetTransform().Position();
    std::vector<std::any> args{position, currentAward.awardType, currentAward.rewardThingType};
    if (condition) args.emplace_back(*condition);
    if (UIBase* window = menu->OpenUI(CommonUI::CommonDesShow, true)) window->Init(nullptr, std::move(args));
}

void uiPropNormalItem::LockedClick() {
    const std::string condition = RVLocalization::GetText("UICommonShow_BattlePassUnlockCanGet");
    ShowDescription(&condition);
}

std::optional<std::string> uiPropNormalItem::CanNotGetCondition() const {
    return lf::TextFormat::Format(RVLocalization::GetText("UICommonShow_StarCanGet"), starNeed);
}

void uiPropNormalItem::CanNotGetClick() {
    Helper::SoundCommonDown();
    const std::optional<std::string> condition = CanNotGetCondition();
    // An empty optional, as chapter cells return, becomes null and opens the pop-up without a
    // condition.
    ShowDescription(condition ? &*condition : nullptr);
}

void uiPropNormalItem::NormalClick() {
    Helper::SoundCommonDown();
    LogHelper::Log(propState ? propState->Name() : "none");
    ShowDescription(nullptr);
}

bool uiPropNormalItem::StoreClaim() {
    return SaveData::SaveNormalPassGet(currentIndex);
}

// StoreClaim is virtual, so this one sequence serves the free and paid cells of both kinds of
// pass. The sound comes before the claim is checked and therefore plays for a refused claim too.
bool uiPropNormalItem::GetPrizeClick() {
    Helper::SoundbtnUpstar();
    if (LogsClaim()) LogHelper::Log(propState ? propState->Name() : "none");
    // The claim is stored before anything is granted: a refused claim (already stored) gives nothing.
    if (!StoreClaim()) return false;
    PrizeHelper::GetBattlePassReward(currentAward);
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetBattlePassReward, {});
    // Comes after the grant so that the claim and the reward go out in one save.
    SaveData::Write();
    return true;
}

// ---- the older star pass's paid cell ----

BattlePassRewardStatus uiPropSuperItem::CheckTempStatus() {
    // Ownership comes first: without the pass the cell is locked however many stars there are.
    if (!SaveData::CheckHavePass()) return BattlePassRewardStatus::Locked;
    if (SaveData::CheckSuperPassGet(currentIndex)) return BattlePassRewardStatus::AlreadyGet;
    if (SaveData::totalStar >= starNeed) return BattlePassRewardStatus::CanGet;
    return BattlePassRewardStatus::CanNotGet;
}

void uiPropSuperItem::LockBG() {
    SetFrame("bp_5506");
}
void uiPropSuperItem::CanNotGetBG() {
    SetFrame("bp_5504");
}
void uiPropSuperItem::CanGetBG() {
    SetFrame("bp_5505");
}
// Uses the same frame as a row not reached yet; the objGetAlready mark makes the difference.
void uiPropSuperItem::AlreadyGetBG() {
    SetFrame("bp_5504");
}

// Kept apart from the free claim, so each row can be claimed once on either side.
bool uiPropSuperItem::StoreClaim() {
    return SaveData::SaveSuperPassGet(currentIndex);
}

// ---- the chapter cells ----

BattlePassRewardStatus uiPropNormalItemChapter::CheckTempStatus() {
    // Works from the row's pass and index; stars play no part. At level 3 the rows 0 to 2 are
    // claimable until claimed.
    const BattlePassType pass = bpReward.bpr.resourceType;
    if (SaveData::CheckChapterNormalGet(pass, bpReward.index)) return BattlePassRewardStatus::AlreadyGet;
    if (bpReward.index < SaveData::GetCurrBPLevel(pass)) return BattlePassRewardStatus::CanGet;
    return BattlePassRewardStatus::CanNotGet;
}

// The record is kept per pass, so the same index in another pass is a separate claim.
bool uiPropNormalItemChapter::StoreClaim() {
    return SaveData::SaveNormalGetInfo(bpReward.bpr.resourceType, bpReward.index);
}

BattlePassRewardStatus uiPropSuperItemChapter::CheckTempStatus() {
    const BattlePassType pass = bpReward.bpr.resourceType;
    // Each pass is owned separately, so this must ask about the row's own pass and not the older
    // star pass.
    if (!SaveData::CheckHaveChapterBP(pass)) return BattlePassRewardStatus::Locked;
    if (SaveData::CheckChapterSuperGet(pass, bpReward.index)) return BattlePassRewardStatus::AlreadyGet;
    if (bpReward.index < SaveData::GetCurrBPLevel(pass)) return BattlePassRewardStatus::CanGet;
    return BattlePassRewardStatus::CanNotGet;
}

bool uiPropSuperItemChapter::StoreClaim() {
    return SaveData::SaveSuperGetInfo(bpReward.bpr.resourceType, bpReward.index);
}
