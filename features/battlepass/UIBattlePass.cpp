/*
 * Draws a reward list unlocked by stars and keeps a preview panel in step with the rows as they
 * are drawn. OnCreate loads the table and publishes the window through Instance(), which the row
 * cells and the panel use to call back into it, so it has to run before Init draws the rows. Init
 * goes through BattlePassFresh to the list, whose cells are filled by uiBattlePassItem::Init; each
 * cell reports its showIndex to the window, and the window hands the matching reward to the panel.
 * A skip click travels the other way, from the panel through the window to the list.
 */
#include "features/battlepass/UIBattlePass.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/battlepass/BattlePassViews.h"
#include "features/battlepass/uiPropNormalItem.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/AwardType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/MyScrowView.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/buttons/PurchaseButtonPayBattlePass.h"
#include "profile/SaveData.h"

namespace {

using Parts = TemplateParts;

}  // namespace

// With needs 10, 20 and 30, a total of 25 stops at the second row, 30 or more falls through to the
// last row, and 5 matches nothing. The rows have to be sorted by rising need for this to hold.
BattlePassReward UIBattlePass::GetLimitReward(const BattlePassConfig& table, int totalStar) {
    const std::vector<BattlePassReward>& rows = table.GetPassReward();
    // Writing the bound as i + 1 < size() keeps an empty table out of the loop; size() - 1 would
    // wrap round to a huge unsigned value.
    for (size_t i = 0; i + 1 < rows.size(); ++i)
        if (totalStar >= rows[i].levelUpNeed && totalStar < rows[i + 1].levelUpNeed) return rows[i];
    if (!rows.empty() && totalStar >= rows.back().levelUpNeed) return rows.back();
    return {};
}

// Each lookup runs only while its reference is empty, so repeated calls are cheap and references
// already set are kept.
void UIBattlePass::FindParts() {
    lf::Transform& root = GetTransform();
    if (!listRend) listRend = Parts::Find<MyScrowView>(root, "bg/scrPass");
    if (!battlePassShow) battlePassShow = Parts::Find<uiBattlePassShow>(root, "bg/battlePassShow");
    if (!txtBattlePass) txtBattlePass = Parts::Find<lf::Text>(root, "bg/txtBattlePass");
    if (!txtFree) txtFree = Parts::Find<lf::Text>(root, "bg/txtFree");
    if (!purchaseButton) {
        purchaseButton = Parts::Find<PurchaseButtonPayBattlePass>(root, "bg/purchaseButton");
        // The purchase button's own fields are filled from this window's template, and this must
        // happen before OnCreate calls its Init.
        if (PurchaseButtonPayBattlePass* button = purchaseButton.Get()) {
            button->btnUnlock = button->GetGameObject().GetComponent<lf::Button>();
            button->txtPrice = Parts::Find<lf::Text>(root, "bg/purchaseButton/txtPrice");
        }
    }
}

void UIBattlePass::OnCreate() {
    FindParts();
    UIBase::OnCreate();
    RVLocalization::GetText(txtBattlePass.Get(), "UIBattlePass_BattlePass", false, false);
    RVLocalization::GetText(txtFree.Get(), "UIBattlePass_Free", false, false);
    State().instance = this;
    battlePassConfig = BPCCenter::GetOlderBPC();
    // The limit row is worked out here from the star total at creation; BaseShow later compares
    // each row with this stored value.
    limitReward = GetLimitReward(*battlePassConfig, SaveData::totalStar);
    // The callback holds a reference and tests it, so a purchase granted after the window is gone
    // still sends the message but skips the redraw.
    lf::Ref<UIBattlePass> self = this;
    if (PurchaseButtonPayBattlePass* button = purchaseButton.Get())
        button->Init(PurchaseToken::BattlePassVersionOne, [self] {
            QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenGetBattlePassReward, {});
            if (self) self->BattlePassFresh();
        });
    ChangeBattlePassVersion();
}

void UIBattlePass::ChangeBattlePassVersion() {
    // A version already stored in the profile is kept, even when the tuning holds another number.
    if (SaveData::GetBattlePassVersion().empty())
        if (const GlobalConfig* g = Global::GetGlobalConfig())
            SaveData::SaveBattlePassVersion(std::to_string(g->battlePassVersion));
    SaveData::Write();
}

void UIBattlePass::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    // The base Init takes the new callback and arguments at each call, but the rows are built here
    // only the first time; a later redraw comes from the purchase callback.
    if (isInit) return;
    BattlePassFresh();
    isInit = true;
}

void UIBattlePass::BattlePassFresh() {
    if (MyScrowView* list = listRend.Get()) {
        std::vector<std::any> rows;
        // Each row is copied into a std::any as exactly a BattlePassReward. The cell's any_cast
        // matches that exact type, so another type here would leave the cells undrawn.
        for (const BattlePassReward& row : battlePassConfig->GetPassReward())
            rows.emplace_back(row);
        list->Init(
            std::move(rows),
            [](PrefabBase* item, const std::any& data) {
                if (item) item->Init(data);
            },
            kRowPool);
    }
    // Hiding the button depends on the saved pass state, which is why the purchase callback runs
    // this whole method again.
    if (PurchaseButtonPayBattlePass* button = purchaseButton.Get())
        button->GetGameObject().SetActive(!SaveData::CheckHavePass());
}

void UIBattlePass::SkipToTarget(int index) {
    // The 0.5 s scroll equals the click gap in OnSkipClick and the wait in Disappear, so the three
    // values belong together.
    BattlePassViews::ScrollListTo(listRend.Get(), index, 0.5f);
}

// An index outside the table is ignored and the panel keeps what it shows.
void UIBattlePass::FreshShow(int showIndex) {
    if (showIndex < 0 || showIndex >= battlePassConfig->GetPassCount()) return;
    if (uiBattlePassShow* panel = battlePassShow.Get())
        panel->Show(battlePassConfig->rewardList[static_cast<size_t>(showIndex)]);
}

void UIBattlePass::ContentDisppear() {
    if (uiBattlePassShow* panel = battlePassShow.Get()) panel->ContentDisppear();
}

// ---- uiBattlePassItem ----

void uiBattlePassItem::FindParts() {
    lf::Transform& root = GetTransform();
    if (!propLeft) propLeft = Parts::Find<uiPropSuperItem>(root, "propLeft");
    if (!propRight) propRight = Parts::Find<uiPropNormalItem>(root, "propRight");
    if (!txtLevel) txtLevel = Parts::Find<lf::Text>(root, "txtLevel");
    if (!objLimit) objLimit = Parts::FindObject(root, "objLimit");
    if (!txtStar) txtStar = Parts::Find<lf::Text>(root, "objLimit/btnCurrentStar/txtStar");
    if (!btnCurrentStar) btnCurrentStar = Parts::Find<lf::Button>(root, "objLimit/btnCurrentStar");
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "imgBg");
    if (objDes.empty()) objDes = {Parts::FindObject(root, "objDes01"), Parts::FindObject(root, "objDes02")};
}

void uiBattlePassItem::Awake() {
    FindParts();
    if (lf::Button* b = btnCurrentStar.Get()) b->OnClick().AddListener(*this, [this] { OnStarClick(); });
}

void uiBattlePassItem::Init(const std::any& data) {
    // Looking the parts up again lets a row be drawn even if its Awake has not run yet.
    FindParts();
    if (const auto* row = std::any_cast<BattlePassReward>(&data)) OnRenderer(*row);
}

// BaseShow runs first and hides the panel for the last row, then FreshShow may fill it again. The
// panel therefore stays hidden at the end of the list only if the last row's showIndex is out of
// range.
void uiBattlePassItem::OnRenderer(const BattlePassReward& reward) {
    BaseShow(reward);
    if (UIBattlePass* window = UIBattlePass::Instance()) window->FreshShow(reward.showIndex);
    if (lf::Text* t = txtLevel.Get()) t->SetText(std::to_string(reward.levelUpNeed));
    if (uiPropSuperItem* cell = propLeft.Get()) cell->Init(reward, reward.index, reward.levelUpNeed);
    if (uiPropNormalItem* cell = propRight.Get()) cell->Init(reward, reward.index, reward.levelUpNeed);
}

// With 25 stars, a row of index 2 needing 20 gets bp_16 and the first mark; a row of index 3
// needing 30 gets bp_15 and no mark. Reached rows of odd index use the second mark.
void uiBattlePassItem::BaseShow(const BattlePassReward& reward) {
    const int stars = SaveData::totalStar;
    if (lf::Text* t = txtStar.Get()) t->SetText(std::to_string(stars));
    const bool reached = stars >= reward.levelUpNeed;
    const bool even = reward.index % 2 == 0;
    if (lf::Image* bg = imgBg.Get()) bg->SetSprite(Helper::GetMainIcon(reached ? "bp_16" : "bp_15"));
    if (objDes.size() == 2) {
        if (lf::GameObject* first = objDes[0].Get()) first->SetActive(reached && even);
        if (lf::GameObject* second = objDes[1].Get()) second->SetActive(reached && !even);
    }
    UIBattlePass* window = UIBattlePass::Instance();
    // The row is matched by its star need and not by its index, so two rows with the same need
    // would both show the star button.
    if (lf::GameObject* limit = objLimit.Get())
        limit->SetActive(window && reward.levelUpNeed == window->LimitReward().levelUpNeed);
    if (window && reward.index + 1 == window->battlePassConfig->GetPassCount()) window->ContentDisppear();
}

void uiBattlePassItem::OnStarClick() {
    UIMgr* menu = UIMgr::Instance();
    if (!menu) return;
    // The pop-up is placed at the star button, or at the row itself when the template has no such
    // button.
    const lf::Vector3 position =
        btnCurrentStar ? btnCurrentStar->GetTransform().Position() : GetTransform().Position();
    if (UIBase* window = menu->OpenUI(CommonUI::CommonDesShow, true))
        window->Init(nullptr, {position, AwardType::Star, std::to_string(SaveData::totalStar)});
}

// ---- uiBattlePassShow ----

void uiBattlePassShow::FindParts() {
    lf::Transform& root = GetTransform();
    if (!objContent) objContent = Parts::FindObject(root, "objContent");
    if (!commonProp) commonProp = Parts::Find<UICommonProp>(root, "objContent/uiCommonProp");
    if (!txtShow) txtShow = Parts::Find<lf::Text>(root, "objContent/txtShow");
    if (!btnSkipTo) btnSkipTo = Parts::Find<lf::Button>(root, "objContent/btnSkipTo");
}

void uiBattlePassShow::Awake() {
    FindParts();
    battlePassConfig = BPCCenter::GetOlderBPC();
    if (lf::Button* b = btnSkipTo.Get()) b->OnClick().AddListener(*this, [this] { OnSkipClick(); });
}

void uiBattlePassShow::Show(const BattlePassReward& reward) {
    if (lf::GameObject* content = objContent.Get()) content->SetActive(true);
    // The row's own index is kept, not its showIndex, because the skip scrolls to the row being
    // previewed.
    index = reward.index;
    if (UICommonProp* icon = commonProp.Get()) icon->Init(reward.superAward, false);
    if (lf::Text* t = txtShow.Get())
        t->SetText(
            lf::TextFormat::Format(RVLocalization::GetText("UIBattlePass_StarReward"), reward.levelUpNeed));
}

void uiBattlePassShow::ContentDisppear() {
    if (lf::GameObject* content = objContent.Get()) content->SetActive(false);
}

// The first click passes because lastTime starts far in the past. After a click at 10.0 s, one at
// 10.3 s is dropped without moving lastTime, and one at 10.5 s is accepted.
void uiBattlePassShow::OnSkipClick() {
    if (index < 0) return;
    const double now = lf::Time::UnscaledTimeAsDouble();
    if (now - lastTime < 0.5) return;
    if (UIBattlePass* window = UIBattlePass::Instance()) window->SkipToTarget(index);
    lastTime = now;
    // Indexes count from 0, so in a table of 30 rows index 29 is the last. Nothing follows it to
    // preview, and the panel goes away.
    if (battlePassConfig && index + 1 == battlePassConfig->GetPassCount()) StartCoroutine(Disappear());
}

// Waits in real time for as long as the scroll takes, so the panel disappears when the list
// arrives, whatever the game's time scale.
lf::Routine uiBattlePassShow::Disappear() {
    co_await lf::WaitForSecondsRealtime{0.5f};
    ContentDisppear();
}
