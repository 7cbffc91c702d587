/*
 * Drives a window with a fill bar and a list of hero rows, both fed from the LeftExp count in
 * SaveData. Each opening goes through UICheseExp::Init, which rereads the unlocked heroes, sizes
 * the row list, shrinks the rows to nothing, sets the bar and then starts GrowRows to scale them
 * back in. The window fills each row that has a hero through UICheseExpItem::Init, handing it a
 * callback to FreshBar. After that a row looks after its own button, rereading LeftExp when the
 * LeftExpOut message arrives. Closing and hiding wait for their animations before objects are
 * deactivated.
 */
#include "screens/talents/UICheseExp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

// ---- a hero row ----

void UICheseExpItem::Awake() {
    // A row made by the copy constructor starts with these fields empty and bound_ false, because
    // that constructor copies only the base classes. The lookups therefore find the copy's own
    // children and the copy binds its own listener, while bound_ keeps a repeated Awake from
    // adding a second one.
    lf::Transform& root = GetTransform();
    if (!imgIcon) imgIcon = Parts::Find<lf::Image>(root, "imgIcon");
    if (!txtName) txtName = Parts::Find<lf::Text>(root, "txtName");
    if (!txtLevel) txtLevel = Parts::Find<lf::Text>(root, "txtLevel");
    if (!imgExp) imgExp = Parts::Find<lf::Image>(root, "imgExp");
    if (!txtEXPChange) txtEXPChange = Parts::Find<lf::Text>(root, "txtEXPChange");
    if (!txtEXPEnd) txtEXPEnd = Parts::Find<lf::Text>(root, "txtEXPEnd");
    if (!btnAD) btnAD = Parts::Find<lf::Button>(root, "btnAD");
    if (btnAD && !bound_) {
        bound_ = true;
        btnAD->OnClick().AddListener(*this, [this] { OnAD(); });
    }
}

void UICheseExpItem::Start() {
    // Paired with the removal in OnDestroy under the same message name, so the dispatcher is not
    // left with a handler for a destroyed row. Hiding a row does not unregister it.
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::LeftExpOut, {this, &UICheseExpItem::SetADButtonState});
}

void UICheseExpItem::OnDestroy() {
    QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::LeftExpOut);
}

void UICheseExpItem::Init(HeroClass hero, std::function<void()> action) {
    heroClass = hero;
    onADOverAction = std::move(action);
    if (imgIcon) imgIcon->SetSprite(Helper::GetMainIcon("HeroIcon" + std::to_string(static_cast<int>(hero))));
    ConfigComponent* config = ComponentMgr::GetConfigComponent();
    if (txtName) RVLocalization::SetText(txtName.Get(), config ? config->GetHeroName(hero) : std::string());
    int needExp = 0;
    float rate = 0;
    Helper::GetExpRate(hero, heroLevel, heroExp, needExp, rate);
    // A saved level of 0 is shown as "LV.1".
    heroLevel = std::max(1, SaveData::GetHeroLevel(hero));
    if (txtLevel) txtLevel->SetText("LV." + std::to_string(heroLevel));
    OtherComponent* other = OtherComponent::Instance();
    // Below the cap the row shows experience and its button follows the saved count. At the cap it
    // takes the lower branch: full bar, grey button, no taps.
    if (heroLevel < Global::MaxHeroLevel) {
        if (other && btnAD) other->SetNormal(&btnAD->GetTransform());
        if (txtEXPChange) txtEXPChange->SetText(std::to_string(heroExp));
        if (txtEXPEnd) txtEXPEnd->SetText("/" + std::to_string(needExp));
        if (imgExp) imgExp->SetFillAmount(rate);
        SetADButtonState();
        return;
    }
    // The two labels sit side by side, so together they read "满级" (full level) in place of
    // "experience/needed".
    if (txtEXPChange) txtEXPChange->SetText("满");
    if (txtEXPEnd) txtEXPEnd->SetText("级");
    if (imgExp) imgExp->SetFillAmount(1);
    if (other && btnAD) other->SetGray(&btnAD->GetTransform());
    if (btnAD) btnAD->SetInteractable(false);
}

// The parameters are ignored and the count is read again from SaveData, which lets Init call this
// directly and the dispatcher use it as a handler. Without an OtherComponent the colour stays as
// it was, but interactability is still updated.
void UICheseExpItem::SetADButtonState(const QMsgDispatcher::ParamList&) {
    if (!btnAD) return;
    const bool left = SaveData::GetADRelatedCount(AdRelatedContent::LeftExp) > 0;
    if (OtherComponent* other = OtherComponent::Instance()) {
        if (left)
            other->SetNormal(&btnAD->GetTransform());
        else
            other->SetGray(&btnAD->GetTransform());
    }
    btnAD->SetInteractable(left);
}

void UICheseExpItem::OnAD() {
    // The count is checked again at the tap, since it may have changed after the button was last
    // refreshed. With nothing left the player gets the sound and message and the coroutine is not
    // started.
    if (SaveData::GetADRelatedCount(AdRelatedContent::LeftExp) <= 0) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UICheseExpText_LACKEXP"));
        return;
    }
    Helper::SoundbtnUpstar();
    StartCoroutine(SpendExp());
}

lf::Routine UICheseExpItem::SpendExp() {
    lf::Debug::Log(kNoMoreExp);
    co_return;
}

// ---- the window ----

void UICheseExp::OnCreate() {
    lf::Transform& root = GetTransform();
    // Each lookup runs only for an empty field, so a reference that is already set is kept. The
    // paths are relative to the window root and must match the template's child names.
    if (!trans) trans = root.Find("trans");
    if (!btnBack) btnBack = Parts::Find<lf::Button>(root, "trans/btnBack");
    if (!imgSaveExp) imgSaveExp = Parts::Find<lf::Image>(root, "imgSaveExpBg/imgSaveExp");
    if (!btnTips) btnTips = Parts::Find<lf::Button>(root, "btnTips");
    if (!objDes) objDes = Parts::FindObject(root, "objDes");
    if (!transCenter) transCenter = root.Find("objDes/transCenter");
    if (!btnDesExit) btnDesExit = Parts::Find<lf::Button>(root, "objDes/transCenter/btnDesExit");
    if (!txtLeftExp) txtLeftExp = Parts::Find<lf::Text>(root, "txtLeftExp");
    if (!transParent) transParent = root.Find("transParent");
    UIBase::OnCreate();
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent(); fit && trans)
        fit->TopFit(trans.Get());
}

void UICheseExp::InitDataStructure() {
    cheseExpItems.clear();
}

void UICheseExp::LoadAndInstantiate() {
    itemTemplate = ABOperation::Load<lf::GameObject>("CheseExpItem", "ABPrefab/UI/UIHero");
}

void UICheseExp::RegisterClickEvents() {
    if (btnTips)
        btnTips->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            if (objDes) objDes->SetActive(true);
            Helper::UIOpenAni(transCenter.Get(), UIOpenOrCloseEnum::CenterBorn);
        });
    if (btnDesExit)
        btnDesExit->OnClick().AddListener(*this, [this] {
            Helper::SoundCommonDown();
            // The closure holds its own reference to the panel instead of the window, so hiding it
            // does not depend on this window still existing. UICloseAni may return an empty
            // handle, in which case no completion would ever come and the panel is hidden at once.
            lf::Ref<lf::GameObject> des = objDes;
            lf::TweenHandle closing = Helper::UICloseAni(transCenter.Get(), UIOpenOrCloseEnum::CenterBorn);
            auto hide = [des] {
                if (des) des->SetActive(false);
            };
            if (closing)
                closing.OnComplete(hide);
            else
                hide();
        });
    if (btnBack) btnBack->OnClick().AddListener(*this, [this] { OnClose(); });
}

float UICheseExp::SavedRate() const {
    const GlobalConfig* tuning = Global::GetGlobalConfig();
    const int full = tuning ? tuning->maxSaveEXP : 0;
    // The cast comes before the division to keep the fraction: 250 saved of 1000 gives 0.25, where
    // integer division would give 0. A missing config or a cap of 0 gives an empty bar instead of
    // a division by zero.
    return full > 0 ? static_cast<float>(SaveData::GetADRelatedCount(AdRelatedContent::LeftExp)) / full
                    : 0.0f;
}

void UICheseExp::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    if (objDes) objDes->SetActive(false);
    Helper::UIOpenAni(&GetTransform(), UIOpenOrCloseEnum::CenterBorn);
    if (SDKInterface* sdk = SDKInterface::Instance(); sdk && !sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    unLockHero.clear();
    SaveData::GetUnlockHero(unLockHero);
    Helper::CacluteGameobject(static_cast<int>(cheseExpItems.size()), static_cast<int>(unLockHero.size()),
                              itemTemplate.Get(), transParent.Get(), cheseExpItems);
    // Rows are reused between openings and may still be at full size, so they are shrunk here,
    // before GrowRows starts; otherwise there would be nothing to see growing.
    for (const lf::Ref<lf::GameObject>& row : cheseExpItems)
        if (row) row->GetTransform().SetLocalScale({0, 0, 0});
    leftExp = SaveData::GetADRelatedCount(AdRelatedContent::LeftExp);
    beforeRate = SavedRate();
    if (imgSaveExp) imgSaveExp->SetFillAmount(beforeRate);
    StartCoroutine(GrowRows());
    lf::Ref<UICheseExp> self = this;
    for (size_t i = 0; i < cheseExpItems.size(); ++i) {
        lf::GameObject* row = cheseExpItems[i].Get();
        if (!row) continue;
        // The list can be longer than the hero list, and surplus rows are hidden. With 5 rows and
        // 3 heroes, rows 3 and 4 are switched off, and GrowRows skips them through its own
        // minimum.
        if (i >= unLockHero.size()) {
            row->SetActive(false);
            continue;
        }
        if (UICheseExpItem* item = row->GetComponent<UICheseExpItem>())
            item->Init(unLockHero[i], [self] {
                if (self) self->FreshBar();
            });
    }
}

lf::Routine UICheseExp::GrowRows() {
    // From the last row to the first; the rows grow on real time, the gaps between them are game time.
    for (size_t k = std::min(cheseExpItems.size(), unLockHero.size()); k-- > 0;) {
        if (lf::GameObject* row = cheseExpItems[k].Get())
            lf::Tweens::Scale(&row->GetTransform(), 1.0f, 0.3f).SetUpdate(true);
        co_await lf::WaitForSeconds{0.05f};
    }
}

void UICheseExp::FreshBar() {
    const float target = SavedRate();
    lf::Ref<UICheseExp> self = this;
    lf::Tweens::Float(beforeRate, target, 1.0f, [self](float v) {
        if (self && self->imgSaveExp) self->imgSaveExp->SetFillAmount(v);
    }).SetUpdate(true);
    // Stored at once, not when the tween ends, so a second call within that second starts from the
    // first call's target. Going from 0.5 to 0.4 and then to 0.3, the second tween begins at 0.4.
    beforeRate = target;
}

void UICheseExp::OnClose() {
    UIBase::OnClose();
    lf::Ref<UICheseExp> self = this;
    // The window object stays active until the closing animation completes, and is deactivated
    // immediately when there is no animation to wait for.
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(&GetTransform(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}
