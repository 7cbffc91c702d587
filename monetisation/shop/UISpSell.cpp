/*
 * Draws the shop's timed sale into the profile, fills its cells and counts down to the next draw.
 * The saved draw time steers it: Init draws when that time is 8 hours old, TimeFresh reads it on
 * every tick and calls Init when it is due, and a watched video only moves it back.
 * specialSellInfoDic is the copy of the saved goods from which the cells are filled, by index.
 * loadState decides whether Init starts the build, leaves a running one alone or refills finished
 * cells.
 */
#include "monetisation/shop/UISpSell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/rewards/PrizeContent.h"
#include "monetisation/shop/ShopTemplates.h"
#include "monetisation/shop/UISpSellProp.h"
#include "profile/SaveData.h"

// Both rows use x of -200, 0 and 200: cell 2 gives 400 - 200 = 200 at y 215, and cell 3 gives 600
// - 800 = -200 at y -60.
lf::Vector3 UISpSell::CellPosition(int i) {
    if (i < 3) return {200.f * static_cast<float>(i) - 200, 215, 0};
    return {200.f * static_cast<float>(i) - 800, -60, 0};
}

void UISpSell::Awake() {
    FindParts();
}

// Awake and Init both call this; parts already found are kept, and bound_ lets the labels be set
// only once.
void UISpSell::FindParts() {
    lf::Transform& root = GetTransform();
    if (!transSpSellParent) transSpSellParent = root.Find("transSpSellParent");
    if (!txtFresh) txtFresh = TemplateParts::Find<lf::Text>(root, "txtFresh");
    if (!btnSpSellCool) btnSpSellCool = TemplateParts::Find<lf::Button>(root, "btnSpSellCool");
    if (!txtSpSell) txtSpSell = TemplateParts::Find<lf::Text>(root, "txtSpSell");
    if (!txtCountZero) txtCountZero = TemplateParts::Find<lf::Text>(root, "txtCountZero");
    if (!txtReduceTime) txtReduceTime = TemplateParts::Find<lf::Text>(root, "btnSpSellCool/txtReduceTime");
    if (bound_) return;
    bound_ = true;
    RVLocalization::GetText(txtSpSell.Get(), "UI_UIShopText_SPECIAL_SELL", false, false);
    RVLocalization::GetText(txtCountZero.Get(), "UI_UIShopText_FRESH_COUNT_ZERO", false, false);
    RVLocalization::GetText(txtReduceTime.Get(), "UI_UIShopText_REDUCE_TIME", false, false);
}

void UISpSell::ReportFreshShown() {
    if (SDKInterface* sdk = SDKInterface::Instance()) {
        sdk->PointADButtonShow(kPosition, kPositionType);
        sdk->OnAdjustADShow(AdjustPoint::SpSellFresh);
    }
}

// The goods and their draw time are saved together, so after a draw the age is back near zero and
// the next tick does not draw again. The map is refilled on each call, whether or not there was a
// draw.
void UISpSell::GetSpSellInfo() {
    const lf::DateTime now = Global::DateTimeNow();
    if ((now - SaveData::GetSaveTime(SaveTimeEnum::ShopSpSell)).TotalHours() >= kFreshHours) {
        SaveData::SaveSpRandom(PrizeContent::GetSpSellGoods());
        SaveData::SaveTime(SaveTimeEnum::ShopSpSell, now);
        SaveData::Write();
    }
    specialSellInfoDic.clear();
    if (const auto cells = SaveData::GetAllSpSell())
        for (const auto& [index, cell] : *cells)
            specialSellInfoDic[index] = cell;
}

// Repeated calls add no second click listener and start no second build, since both happen only on
// the way out of UnLoad.
void UISpSell::Init() {
    FindParts();
    ReportFreshShown();
    GetSpSellInfo();
    if (loadState == LoadState::UnLoad) {
        if (btnSpSellCool) btnSpSellCool->OnClick().AddListener(*this, [this] { OnFreshClick(); });
        loadState = LoadState::Loading;
        StartCoroutine(BuildCells());
    } else if (loadState == LoadState::LoadComplete) {
        for (int i = 0; i < static_cast<int>(scriptSpSellList.size()); ++i)
            if (UISpSellProp* cell = scriptSpSellList[static_cast<size_t>(i)].Get())
                cell->Init(specialSellInfoDic[i], i);
    }
    // TimeFresh calls Init at each draw, so without this check a further countdown loop would
    // start each time.
    if (!coroutineTimeFresh.IsRunning()) coroutineTimeFresh = StartCoroutine(TimeFresh());
}

lf::Routine UISpSell::BuildCells() {
    objSpSellLst.clear();
    scriptSpSellList.clear();
    preSpSell = ABOperation::Load<lf::GameObject>(kCellTemplate, ShopTemplates::kBundle);
    Helper::CacluteGameobject(static_cast<int>(objSpSellLst.size()), kCells, preSpSell.Get(),
                              transSpSellParent.Get(), objSpSellLst);
    for (int i = 0; i < static_cast<int>(objSpSellLst.size()) && i < kCells; ++i) {
        lf::GameObject* cell = objSpSellLst[static_cast<size_t>(i)].Get();
        if (!cell) continue;
        cell->GetTransform().SetLocalPosition(CellPosition(i));
        UISpSellProp* prop = cell->GetComponent<UISpSellProp>();
        scriptSpSellList.emplace_back(prop);
        if (prop) prop->Init(specialSellInfoDic[i], i);
        co_await lf::EndOfFrame{};
    }
    loadState = LoadState::LoadComplete;
}

// The saved time is read anew each tick, so a change made by a video is noticed at the next one.
// With a draw at 10:00 and the clock at 12:30, passed is 2.5 hours and the text reads 05:30:00.
lf::Routine UISpSell::TimeFresh() {
    const lf::TimeSpan period = lf::TimeSpan::FromHours(kFreshHours);
    while (true) {
        dateTimeSpSell = SaveData::GetSaveTime(SaveTimeEnum::ShopSpSell);
        const lf::TimeSpan passed = Global::DateTimeNow() - dateTimeSpSell;
        if (passed.TotalHours() >= kFreshHours) {
            Init();
        } else {
            // The flag is set after a watched video. The tick that draws takes the other branch,
            // so the text shrinks from double size on a later tick, together with the new
            // countdown.
            if (playTxtFreshAni && txtFresh) {
                txtFresh->GetTransform().SetLocalScale({2, 2, 2});
                lf::Tweens::Scale(&txtFresh->GetTransform(), 1.f, 0.5f);
                playTxtFreshAni = false;
            }
            timeSpanSpSell = period - passed;
            if (txtFresh) txtFresh->SetText(timeSpanSpSell.ToString("hh\\:mm\\:ss"));
        }
        // Game time: the menu runs at time scale 1.
        co_await lf::WaitForSeconds{1};
    }
}

void UISpSell::ShowADPointer() {
    ReportFreshShown();
    for (const lf::Ref<UISpSellProp>& cell : scriptSpSellList)
        if (cell && cell->ShowADPointer()) break;
}

void UISpSell::OnFreshClick() {
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    Helper::SoundbtnUpstar();
    StartCoroutine(FreshByVideo());
}

lf::Routine UISpSell::FreshByVideo() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        sdk->CheckSDKIsHasAD();
        co_return;
    }
    sdk->PointADButtonClick(kPosition, kPositionType);
    sdk->OnAdjustADClick(AdjustPoint::SpSellFresh);
    sdk->ShowRewardAd();
    if (btnSpSellCool) btnSpSellCool->SetInteractable(false);
    while (Global::inAD)
        co_await lf::NextFrame{};
    if (btnSpSellCool) btnSpSellCool->SetInteractable(true);
    if (Global::ADResult != 1) co_return;
    // Whatever the age of the draw, 8 hours more makes it due: a draw at 10:00 becomes one at
    // 02:00. The old goods stay until TimeFresh next ticks.
    const lf::DateTime moved =
        SaveData::GetSaveTime(SaveTimeEnum::ShopSpSell) - lf::TimeSpan::FromHours(kFreshHours);
    SaveData::SaveTime(SaveTimeEnum::ShopSpSell, moved);
    lf::Debug::Log("特卖场刷新时间：" + moved.ToString("MM/dd/yyyy HH:mm:ss"));
    Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIShopText_SPSELL_FRESH_ALREADY"));
    playTxtFreshAni = true;
    SaveData::Write();
}
