/*
 * Runs the prop shop window from opening to close. OnCreate finds the parts and subscribes to
 * diamond changes; Init fills the window with pooled rows, one per configured prop; a row that
 * sells calls back into CounterAni, which counts the shown diamonds to the saved amount. OnClose
 * saves the profile, gives the rows back and announces the purchase message. mPbList links the two
 * ends: it holds the rows taken by Init until OnClose returns them.
 */
#include "monetisation/props/UIBuyProp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/events/MsgName.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/props/UIPorpBuy.h"
#include "profile/SaveData.h"

void UIBuyProp::OnCreate() {
    lf::Transform& root = GetTransform();
    // A part that is already set is kept; only empty references are looked up.
    if (!aniTrans) aniTrans = root.Find("aniTrans");
    if (!txtGetMoreProp) txtGetMoreProp = TemplateParts::Find<lf::Text>(root, "aniTrans/txtGetMoreProp");
    if (!btnClose) btnClose = TemplateParts::Find<lf::Button>(root, "aniTrans/btnClose");
    if (!txtCurrDiamond)
        txtCurrDiamond = TemplateParts::Find<lf::Text>(root, "aniTrans/diamond/txtCurrDiamond");
    if (!mTransParent) mTransParent = root.Find("aniTrans/mTransParent");
    lf::Ref<UIBuyProp> self = this;
    // The handler tests its reference when the message arrives, so a window that is gone by then
    // is not touched.
    diamondChanged_ =
        QMsgDispatcher::Subscribe(MsgName::WhenDiamondChanged, [self](const QMsgDispatcher::ParamList&) {
            if (self) self->CounterAni();
        });
    RVLocalization::GetText(txtGetMoreProp.Get(), "UI_UIManagerText_MORE_PROP", false, false);
    if (btnClose) btnClose->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UIBuyProp::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    GetTransform().SetAsLastSibling();
    GetGameObject().SetActive(true);
    // The opening amount is written at once; only later changes are counted up or down.
    if (txtCurrDiamond)
        RVLocalization::SetText(txtCurrDiamond.Get(),
                                std::to_string(SaveData::GetResourceCount(ResourceType::Diamond)));
    const GlobalConfig* g = Global::GetGlobalConfig();
    ObjectPoolManager* pool = ObjectPoolManager::Instance();
    // Without the tuning or the pool the window still opens, but with no rows.
    if (!g || !pool) return;
    lf::Ref<UIBuyProp> self = this;
    for (const FightPrepareProp& entry : g->fightPreparePropList) {
        PrefabBase* pb = pool->GetObjectFromPool(PrefabPath::PropBuy);
        if (!pb) continue;
        // Recorded before the row is set up, so OnClose returns the object even when it turns out
        // not to be a UIPorpBuy.
        mPbList.emplace_back(pb);
        if (mTransParent) pb->GetTransform().SetParent(mTransParent.Get(), false);
        pb->GetTransform().SetLocalScale({1, 1, 1});
        pb->GetGameObject().SetActive(true);
        if (auto* row = dynamic_cast<UIPorpBuy*>(pb))
            row->Init(entry, [self] {
                if (self) self->CounterAni();
            });
    }
}

// Starts from the number on screen, not from the last balance. If a count from 500 to 420 is
// interrupted at 460, the next one runs on from 460 without a jump. A text that is no number
// counts from 0.
void UIBuyProp::CounterAni() {
    lf::Text* text = txtCurrDiamond.Get();
    if (!text) return;
    const int from = lf::Numbers::ParseInt(text->GetText()).value_or(0);
    const int to = SaveData::GetResourceCount(ResourceType::Diamond);
    lf::Ref<lf::Text> shown = text;
    // The text is also the tween's target, so this stops the count still running on it; two counts
    // would otherwise write to the same text in turn.
    lf::Tweens::Kill(text);
    lf::Tweens::Count(
        from, to, kCounterTime,
        [shown](int value) { RVLocalization::SetText(shown.Get(), std::to_string(value)); }, text)
        .SetUpdate(true);
}

void UIBuyProp::OnClose() {
    UIBase::OnClose();
    // The rows change only the profile in memory, so the purchases are written here, before
    // WhenPropBuy goes out.
    SaveData::Write();
    if (!mPbList.empty())
        if (ObjectPoolManager* pool = ObjectPoolManager::Instance()) pool->ReturnObjToPool(&mPbList);
    // Also empties the list when there is no pool to take the rows back.
    mPbList.clear();
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenPropBuy, {});
    lf::Ref<UIBuyProp> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // The window is switched off only after the closing animation; with no animation to wait for,
    // it happens at once.
    lf::TweenHandle closing = Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
