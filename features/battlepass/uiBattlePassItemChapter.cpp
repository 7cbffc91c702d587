/*
 * Draws one reward row of the chapter pass list and sells the next level from it. Init stores the
 * row's data and runs a full redraw, which sets the row's marks, button and sprites and then hands
 * the same data to the paid and the free cell. That redraw is also registered for the global
 * level-up message, so a purchase made in one row refreshes the other listening rows. Progress is
 * not kept in the row: the level is read from SaveData again at each redraw.
 */
#include "features/battlepass/uiBattlePassItemChapter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassViews.h"
#include "features/battlepass/UIChapterBP.h"
#include "features/battlepass/uiPropNormalItem.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/records/ResourceType.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/ADPoint.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;

}  // namespace

// The result has its channels scaled from 0-255 to 0-1. A pass value of 3 arrives as index 2 and
// gives {90, 34, 36}, so red is 90 / 255, about 0.35.
lf::Color uiBattlePassItemChapter::OutLineColor(int passIndex) {
    static constexpr float kColors[5][3] = {
        {31, 86, 55}, {31, 59, 103}, {90, 34, 36}, {68, 46, 35}, {31, 86, 55}};
    // An index outside 0 to 4 falls back to the first colour, so the table is not read out of
    // bounds.
    const int i = passIndex < 0 || passIndex > 4 ? 0 : passIndex;
    return {kColors[i][0] / 255.f, kColors[i][1] / 255.f, kColors[i][2] / 255.f, 1};
}

// Awake and Init both call this, so the parts are present whichever runs first. A reference
// already set is kept, which makes repeated calls cheap.
void uiBattlePassItemChapter::FindParts() {
    lf::Transform& root = GetTransform();
    if (!propLeft) propLeft = Parts::Find<uiPropSuperItemChapter>(root, "propLeft");
    if (!propRight) propRight = Parts::Find<uiPropNormalItemChapter>(root, "propRight");
    if (!txtLevel) txtLevel = Parts::Find<lf::Text>(root, "imgTeng/txtLevel");
    if (!objLimit) objLimit = Parts::FindObject(root, "objLimit");
    if (!txtStar) txtStar = Parts::Find<lf::Text>(root, "objLimit/btnCurrentStar/txtStar");
    if (!btnCurrentStar) btnCurrentStar = Parts::Find<lf::Button>(root, "objLimit/btnCurrentStar");
    // Both slots are filled even when a lookup finds nothing, hence the null checks at each use.
    // The order matters: slot 0 marks even rows, slot 1 odd rows.
    if (objDes.empty())
        objDes = {Parts::Find<lf::Image>(root, "objDes01"), Parts::Find<lf::Image>(root, "objDes02")};
    if (!imgLine) imgLine = Parts::Find<lf::Image>(root, "imgLine");
    if (!imgResource) imgResource = Parts::Find<lf::Image>(root, "objLimit/btnCurrentStar/imgResource");
    if (!imgTeng) imgTeng = Parts::Find<lf::Image>(root, "imgTeng");
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "imgBg");
    if (outLines.empty())
        for (const char* path : {"imgTeng/txtLevel", "objLimit/btnCurrentStar/txtStar"})
            if (lf::Ref<lf::Outline> outline = Parts::Find<lf::Outline>(root, path))
                outLines.push_back(outline);
}

void uiBattlePassItemChapter::Awake() {
    FindParts();
    // Must be paired with the removal in OnDestroy, or the dispatcher would keep a handler for a
    // destroyed row.
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenBattlePassLevelUp,
                                      {this, &uiBattlePassItemChapter::WhenBattlePassLevelUp});
    if (lf::Button* b = btnCurrentStar.Get())
        b->OnClick().AddListener(*this, [this] { OnCurrentStarClick(); });
}

void uiBattlePassItemChapter::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::WhenBattlePassLevelUp);
}

// Polled rather than set once, because a level-up moves the button to another row.
void uiBattlePassItemChapter::Update() {
    // The row with the level-up button is drawn above its neighbours.
    if (lf::GameObject* limit = objLimit.Get(); limit && limit->ActiveInHierarchy())
        GetTransform().SetAsLastSibling();
}

void uiBattlePassItemChapter::Init(const std::any& data) {
    FindParts();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The row then
    // keeps what it showed before.
    const auto* row = std::any_cast<BattlePassReward>(&data);
    if (!row) {
        lf::Debug::LogError("uiBattlePassItemChapter: the list element is not a pass row");
        return;
    }
    currentReward = *row;
    OnRenderer();
}

void uiBattlePassItemChapter::OnRenderer() {
    WhenBattlePassLevelUp();
}

void uiBattlePassItemChapter::WhenBattlePassLevelUp(const QMsgDispatcher::ParamList&) {
    // The message can arrive between Awake and Init, when there is no row data to draw yet.
    if (currentReward == defaultReward) return;
    BaseShow(currentReward);
    if (UIChapterBP* window = UIChapterBP::Instance()) window->FreshShow(currentReward.showIndex);
    if (lf::Text* t = txtLevel.Get()) t->SetText(std::to_string(currentReward.index + 1));
    // Running Init on the cells again recomputes their claim status. When the level goes from 2 to
    // 3, the cells of index 2 pass the reached test for the first time.
    if (uiPropSuperItemChapter* cell = propLeft.Get())
        cell->Init(currentReward, currentReward.index, currentReward.levelUpNeed);
    if (uiPropNormalItemChapter* cell = propRight.Get())
        cell->Init(currentReward, currentReward.index, currentReward.levelUpNeed);
}

void uiBattlePassItemChapter::BaseShow(const BattlePassReward& reward) {
    GetGameObject().SetName(reward.index == 0 ? "Guide" : "passItem");
    if (lf::Text* t = txtStar.Get()) t->SetText(std::to_string(reward.levelUpNeed));
    const BattlePassType pass = reward.bpr.resourceType;
    const int level = SaveData::GetCurrBPLevel(pass);
    // Indexes start at 0 and levels at 1, so level 3 means that rows 0, 1 and 2 are reached.
    const bool reached = reward.index < level;
    const bool even = reward.index % 2 == 0;
    if (objDes.size() == 2) {
        if (lf::Image* first = objDes[0].Get()) first->GetGameObject().SetActive(reached && even);
        if (lf::Image* second = objDes[1].Get()) second->GetGameObject().SetActive(reached && !even);
    }
    battlePassConfig = BPCCenter::GetBPC(pass);
    const int count = battlePassConfig->GetPassCount();
    // The button sits on the last reached row. With 30 rows, level 5 shows it on index 4; level 0
    // and level 30 show it nowhere.
    if (lf::GameObject* limit = objLimit.Get()) limit->SetActive(level == reward.index + 1 && level != count);
    // This hangs on the last row being drawn, not on the level: with 30 rows, a redraw of index 29
    // triggers it.
    if (reward.index + 1 == count)
        if (UIChapterBP* window = UIChapterBP::Instance()) window->ContentDisppear();
    SetBgShow(reward);
}

// Sprite names are the pass's type text plus a suffix, so a new pass needs icons under the same
// suffixes.
void uiBattlePassItemChapter::SetBgShow(const BattlePassReward& reward) {
    const BattlePassType pass = reward.bpr.resourceType;
    const std::string type = BattlePassViews::TypeText(pass);
    auto set = [&type](lf::Image* image, const char* suffix, bool native) {
        if (!image) return;
        image->SetSprite(Helper::GetBattlePassIcon(type + suffix));
        if (native) image->SetNativeSize();
    };
    set(imgLine.Get(), "Line", false);
    set(imgResource.Get(), "Resource", false);
    set(imgTeng.Get(), "Teng", false);
    if (objDes.size() == 2) {
        set(objDes[0].Get(), "Des_01", true);
        set(objDes[1].Get(), "Des_02", true);
    }
    set(imgBg.Get(), reward.index < SaveData::GetCurrBPLevel(pass) ? "Bg_02" : "Bg_01", false);
    // The colour table starts at pass value 1, hence the shift.
    const lf::Color colour = OutLineColor(static_cast<int>(pass) - 1);
    for (const lf::Ref<lf::Outline>& outline : outLines)
        if (lf::Outline* o = outline.Get()) o->SetEffectColor(colour);
}

void uiBattlePassItemChapter::OnCurrentStarClick() {
    const BattlePassType pass = currentReward.bpr.resourceType;
    battlePassConfig = BPCCenter::GetBPC(pass);
    // Turns away a row past the end of the pass. At the full level it is BaseShow that keeps the
    // button hidden.
    if (currentReward.index > battlePassConfig->GetPassCount() - 1) return;
    const int price = currentReward.levelUpNeed;
    // Diamonds equal to the price are enough. With fewer, the tap ends here and the profile is
    // unchanged.
    if (SaveData::GetResourceCount(ResourceType::Diamond) < price) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UICommonTipsText_DIAMOND_TITLE"));
        return;
    }
    Helper::SoundbtnUpstar();
    // The new level comes from the profile, not from this row's index. Level and price are both
    // changed before the single Write, and the messages follow, because their listeners redraw
    // from the profile.
    SaveData::SavePassLevel(pass, SaveData::GetCurrBPLevel(pass) + 1);
    Helper::SaveDiamondOrGold(ResourceType::Diamond, -price, "战令升级消耗", false, true);
    SaveData::Write();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenBattlePassLevelUp, {});
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetBattlePassReward, {});
    ADPoint::BPProgressInDay1();
    SDKInterface::Instance()->BPProgressInOneDay();
}
