/*
 * Runs the battle's diamond window: Init shows the balance and binds one row to each configured
 * pack, and a bought pack comes back through tempAc to CountDiamonds, which runs the number to the
 * new balance. Rows come from the pool on the first Init and stay in moneyToDiamondScript for
 * later ones to rebind. Close starts the closing animation and hides the object when that ends.
 */
#include "monetisation/buy/UIBuyDiaInGame.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Numbers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/config/PrefabPath.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "monetisation/buttons/PurchaseButtonBattleGetDiamond.h"
#include "monetisation/buy/MoneyItemInGame.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

UIBuyDiaInGame* UIBuyDiaInGame::Instance() {
    return State().instance.Get();
}

void UIBuyDiaInGame::OnCreate() {
    aniTrans = GetTransform().Find("aniTrans");
    if (lf::Transform* panel = aniTrans.Get()) {
        txtTitle = Parts::Find<lf::Text>(*panel, "txtTitle");
        txtDiaNow = Parts::Find<lf::Text>(*panel, "diamonds/txtDiaNow");
        transMoneyItemParent = panel->Find("transMoneyItemParent");
        btnExit = Parts::Find<lf::Button>(*panel, "btnExit");
    }
    UIBase::OnCreate();
    State().instance = this;
    RVLocalization::GetText(txtTitle.Get(), "UIBuyDiaInGame_BuyDia", false, false);
}

void UIBuyDiaInGame::RegisterClickEvents() {
    // Needs the btnExit found in OnCreate; with no button no listener is added.
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { Close(); });
}

void UIBuyDiaInGame::Init(Callback callback, std::vector<std::any> args) {
    // Set before any row is bound, because bind copies it to the row's button. A missing argument
    // gives an empty string.
    comeFrom = Arg<std::string>(args, 0).value_or(std::string());
    GetTransform().SetAsLastSibling();
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    UIBase::Init(std::move(callback), args);
    if (txtDiaNow)
        RVLocalization::SetText(txtDiaNow.Get(),
                                std::to_string(SaveData::GetResourceCount(ResourceType::Diamond)));
    // The rows' buttons hold on to this callback, so it checks a Ref instead of relying on the
    // window still being there.
    lf::Ref<UIBuyDiaInGame> self = this;
    tempAc = [self](lf::Transform*) {
        if (self) self->CountDiamonds();
    };
    auto bind = [this](MoneyItemInGame& row, int token) {
        row.Init(token, tempAc);
        // Copied again at every Init, as each opening may come from a different place.
        if (row.buttonDiamond) row.buttonDiamond->comeFrom = comeFrom;
    };
    if (init) {
        // The position in the list serves as the token. That holds because rows are added in token
        // order and the first failure ends the loop instead of leaving a gap.
        for (std::size_t i = 0; i < moneyToDiamondScript.size(); ++i)
            if (MoneyItemInGame* row = moneyToDiamondScript[i].Get()) bind(*row, static_cast<int>(i));
        return;
    }
    const GlobalConfig* g = Global::GetGlobalConfig();
    const std::size_t packs = g ? g->ShopMoneyToDiamond.size() : 0;
    for (std::size_t i = 0; i < packs; ++i) {
        auto* row = dynamic_cast<MoneyItemInGame*>(
            ObjectPoolManager::Instance()->GetObjectFromPool(PrefabPath::MoneyItemInGame));
        if (!row) {
            lf::Debug::LogError(WindowLabel() + ": the diamond pack row cannot be made");
            break;
        }
        row->GetTransform().SetParent(transMoneyItemParent.Get(), false);
        row->GetTransform().SetLocalScale({1, 1, 1});
        // Activated before binding, since bind may start the button's price routine.
        row->GetGameObject().SetActive(true);
        moneyToDiamondScript.emplace_back(row);
        bind(*row, static_cast<int>(i));
    }
    init = true;
}

void UIBuyDiaInGame::CountDiamonds() {
    lf::Text* text = txtDiaNow.Get();
    if (!text) return;
    // A purchase during a running count would otherwise leave two tweens writing to one label.
    count_.Kill();
    // Starts from the number on show: if a count from 100 to 160 is cut at 130 and the balance is
    // now 220, it goes on from 130 to 220. Text that is no number counts as 0.
    const int from = lf::Numbers::ParseInt(text->GetText()).value_or(0);
    lf::Ref<lf::Text> target = text;
    count_ = lf::Tweens::Count(
                 from, SaveData::GetResourceCount(ResourceType::Diamond), kCountTime,
                 [target](int value) {
                     if (target) RVLocalization::SetText(target.Get(), std::to_string(value));
                 },
                 text)
                 .SetEase(lf::Ease::Linear)
                 .SetUpdate(true);
}

void UIBuyDiaInGame::Close() {
    UIBase::OnClose();
    // Sent as closing begins, without waiting for the animation, and carries no amount.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::WhenDiamondChanged, {});
    // The animation outlasts this call, so its end handler checks that the object still exists.
    lf::Ref<lf::GameObject> object = &GetGameObject();
    lf::TweenHandle close = Helper::UICloseAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    // With no running animation there is no end to wait for, so the object is hidden at once.
    if (close.IsActive())
        close.OnComplete([object] {
            if (object) object->SetActive(false);
        });
    else
        GetGameObject().SetActive(false);
}
