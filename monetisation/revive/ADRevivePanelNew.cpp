/*
 * Shows the revive offer and passes one answer back to the battle. Open gets the window and calls
 * Init, which stores the callback in acChoose, fills in price and energy for the revive count,
 * arranges the buttons and starts the delay for giving up. Each way out goes through Choose, which
 * empties acChoose, so an empty acChoose means that the offer is already answered. After a video
 * choice the window stays up with its buttons locked until OnAdCompletedNow hides it; a paid or
 * abandoned offer hides itself.
 */
#include "monetisation/revive/ADRevivePanelNew.h"

#include <utility>

#include "battle/hud/UIManager.h"
#include "battle/stage/StageManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioName.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/records/EndAni.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIProperty.h"
#include "profile/SaveData.h"

using Parts = TemplateParts;

namespace {

constexpr const char* kAdPosition = "复活";
constexpr const char* kSpendMethod = "局内英雄复活";

// Reads a per-revive list by index. A list of three entries serves counts 0 to 2; a missing list,
// a negative count or count 3 logs an error under the list's name and gives 0.
int EntryAt(const std::vector<int>* list, int count, const char* name) {
    if (list && count >= 0 && static_cast<std::size_t>(count) < list->size())
        return (*list)[static_cast<std::size_t>(count)];
    lf::Debug::LogError(std::string("ADRevivePanelNew: ") + name + " has no entry for revive " +
                        std::to_string(count));
    return 0;
}

// A missing part, or one without a RectTransform, is left alone.
void Place(lf::Component* part, float x, float y) {
    if (auto* rect = part ? dynamic_cast<lf::RectTransform*>(&part->GetTransform()) : nullptr)
        rect->SetAnchoredPosition({x, y});
}

void Show(lf::Component* part, bool shown) {
    if (part) part->GetGameObject().SetActive(shown);
}

}  // namespace

// The dictionary may still hold an entry whose window is gone, so the entry must be alive before
// its script is used.
ADRevivePanelNew* ADRevivePanelNew::Current() {
    FUIManager* manager = FUIManager::Instance();
    if (!manager) return nullptr;
    auto it = manager->CommonWinDict.find(CommonUI::FUIRevive);
    if (it == manager->CommonWinDict.end() || !it->second || !it->second->Alive()) return nullptr;
    return dynamic_cast<ADRevivePanelNew*>(it->second->uiScript.Get());
}

bool ADRevivePanelNew::Open(int reviveCount, std::function<void(int)> choose) {
    auto* window = dynamic_cast<ADRevivePanelNew*>(FUIManager::OpenUI(CommonUI::FUIRevive, false));
    if (!window) return false;
    // The order of the arguments matters: Init reads the callback at index 0 and the count at
    // index 1.
    window->Init(nullptr, {std::move(choose), reviveCount});
    // Init leaves acChoose empty when it refuses the offer, so an empty callback also makes this
    // return false.
    return static_cast<bool>(window->acChoose);
}

int ADRevivePanelNew::PriceAt(int count) {
    const GlobalConfig* g = Global::GetGlobalConfig();
    return EntryAt(g ? &g->reviveNeedDiamond : nullptr, count, "reviveNeedDiamond");
}

int ADRevivePanelNew::EnergyAt(int count) {
    const GlobalConfig* g = Global::GetGlobalConfig();
    return EntryAt(g ? &g->reviveRewardEnergy : nullptr, count, "reviveRewardEnergy");
}

void ADRevivePanelNew::FindParts() {
    // Without "aniTrans" the lookup ends here, and the code that uses the parts has to cope with
    // empty references.
    aniTrans = GetTransform().Find("aniTrans");
    lf::Transform* panel = aniTrans.Get();
    if (!panel) return;
    imgSaveMe = Parts::Find<lf::Image>(*panel, "imgSaveMe");
    heroAnim = Parts::Find<lf::SkeletonGraphic>(*panel, "Window/Anim");
    transLeavePin = panel->Find("transLeavePin");
    txtFullHPRevive = Parts::Find<lf::Text>(*panel, "txtFullHPRevive");
    btnAD = Parts::Find<lf::Button>(*panel, "btnAD");
    txtBtnAd = Parts::Find<lf::Text>(*panel, "btnAD/txtBtnAd");
    txtOr = Parts::Find<lf::Text>(*panel, "txtOr");
    btnDiamondRevive = Parts::Find<lf::Button>(*panel, "btnDiamondRevive");
    txtDiamondNeed = Parts::Find<lf::Text>(*panel, "btnDiamondRevive/txtDiamondNeed");
    txtRewardEnergy = Parts::Find<lf::Text>(*panel, "transLeavePin/txtRewardEnergy");
    btnClose = Parts::Find<lf::Button>(*panel, "btnClose");
    txtAbandon = Parts::Find<lf::Text>(*panel, "btnClose/txtAbandon");
}

void ADRevivePanelNew::OnCreate() {
    // The parts must be known before the clicks are registered: RegisterClickEvents silently skips
    // a button whose reference is empty.
    FindParts();
    UIBase::OnCreate();
    // The help picture in the player's language; any other language keeps the template's.
    const std::string language = RVLocalization::GetCurrentLangauage();
    const char* help = language == RVLocalization::LANGUAGE_ENGLISH          ? "IconHelp_EN"
                       : language == RVLocalization::LANGUAGE_CHINESE_SIMPLE ? "IconHelp_SC"
                                                                             : nullptr;
    if (help && imgSaveMe)
        if (std::shared_ptr<const lf::Sprite> sprite = Helper::GetGeneralIcon(help)) {
            // A picture carries its own colours; only the shape without art keeps the template's.
            if (sprite->texture) imgSaveMe->SetColor(lf::Color::White());
            imgSaveMe->SetSprite(std::move(sprite));
            // Comes after SetSprite because the size is taken from the picture now in place.
            imgSaveMe->SetNativeSize();
        }
    RVLocalization::GetText(txtFullHPRevive.Get(), "UIRevive_FullHPRevive", false, false);
    RVLocalization::GetText(txtBtnAd.Get(), "UIRevive_AD_btn", false, false);
    RVLocalization::GetText(txtOr.Get(), "UIRevive_Or", false, false);
    RVLocalization::GetText(txtAbandon.Get(), "UIRevive_Abandon", false, false);
}

void ADRevivePanelNew::RegisterClickEvents() {
    if (btnAD) btnAD->OnClick().AddListener(*this, [this] { OnADClick(); });
    if (btnDiamondRevive) btnDiamondRevive->OnClick().AddListener(*this, [this] { OnDiamondClick(); });
    if (btnClose) btnClose->OnClick().AddListener(*this, [this] { OnCloseClick(); });
}

void ADRevivePanelNew::Init(Callback callback, std::vector<std::any> args) {
    // A missing argument and an empty function are both refused below, before anything is reported
    // as shown.
    std::optional<std::function<void(int)>> choose = Arg<std::function<void(int)>>(args, 0);
    std::optional<int> count = Arg<int>(args, 1);
    if (!choose || !*choose) {
        // An offer nobody waits for is not shown; the battle answers for it.
        lf::Debug::LogError(WindowLabel() + ": opened without its choice callback; not shown");
        acChoose = nullptr;
        Hide();
        return;
    }
    // The offer is reported as shown on every revive, also those without the video button.
    SDKInterface* sdk = SDKInterface::Instance();
    sdk->PointADButtonShow(kAdPosition, kAdPosition);
    sdk->OnAdjustADShow(AdjustPoint::Revive);
    UIBase::Init(std::move(callback), args);
    acChoose = choose.value_or(nullptr);
    // A missing count is treated as the first offer.
    revive = count.value_or(0);
    // The window can be opened again for a later revive, and the last answer left its buttons
    // locked.
    for (lf::Button* button : {btnAD.Get(), btnClose.Get(), btnDiamondRevive.Get()})
        if (button) button->SetInteractable(true);
    Show(btnClose.Get(), false);
    if (txtRewardEnergy)
        RVLocalization::SetText(txtRewardEnergy.Get(), "+" + lf::TextFormat::ToText(EnergyAt(revive)));
    if (txtDiamondNeed)
        RVLocalization::SetText(txtDiamondNeed.Get(), lf::TextFormat::ToText(PriceAt(revive)));
    ShowHero();
    Layout();
    // With no video ready, one is requested now, so that it may have arrived by the time the
    // player clicks.
    if (!sdk->HasVideoAD()) sdk->CheckSDKIsHasAD();
    Helper::UIOpenAni(aniTrans.Get(), UIOpenOrCloseEnum::CenterBorn);
    // Stops a wait left from an earlier opening. If that one began 1.5 s ago, it would show the
    // give-up button after 0.5 s instead of 2.
    StopAllCoroutines();
    StartCoroutine(ShowAbandonLater());
}

void ADRevivePanelNew::ShowHero() {
    lf::SkeletonGraphic* figure = heroAnim.Get();
    if (!figure) return;
    const HeroClass hero = HeroState::Get().currHero;
    // The data for this hero and suit must be set before Initialize, and the animation can start
    // only once there is a state to play it.
    figure->SetSkeletonData(Helper::GetHeroEndAni(hero, SaveData::GetHeroWearSuit(hero), EndAni::SaveMe));
    // The pose keeps moving while the battle's time stands still.
    figure->unscaledTime = true;
    figure->Initialize();
    if (lf::AnimationState* state = figure->State()) state->SetAnimation(0, "saveme", true);
}

// Arranges the parts for one of two cases. For revive 0 the diamond button stands at x 185 beside
// the video button and the full-HP line is centred at 0. For revive 1 and up the button moves to x
// 0, and the line goes to x -180, right-aligned, to make room for the energy pin.
void ADRevivePanelNew::Layout() {
    // The video is offered on the first revive only; later ones show the energy paid with the revive.
    const bool first = revive == 0;
    Show(btnAD.Get(), first);
    Show(txtOr.Get(), first);
    Show(btnDiamondRevive.Get(), true);
    if (transLeavePin) transLeavePin->GetGameObject().SetActive(!first);
    Place(btnDiamondRevive.Get(), first ? kDiamondBesideX : 0, kButtonsY);
    Place(txtFullHPRevive.Get(), first ? 0 : kFullHpAloneX, kFullHpY);
    if (txtFullHPRevive)
        txtFullHPRevive->SetAlignment(first ? lf::TextAnchor::MiddleCenter : lf::TextAnchor::MiddleRight);
}

lf::Routine ADRevivePanelNew::ShowAbandonLater() {
    // Real time: the battle behind the offer is frozen.
    co_await lf::WaitForSecondsRealtime{kAbandonDelay};
    Show(btnClose.Get(), true);
}

// Gives the answer at most once. The callback is taken out of acChoose before it runs, so a
// callback that opens the next offer can store a new one without it being cleared afterwards. The
// explicit reset is needed because a moved-from std::function is not guaranteed to be empty.
void ADRevivePanelNew::Choose(int choice) {
    std::function<void(int)> choose = std::move(acChoose);
    acChoose = nullptr;
    if (choose) choose(choice);
}

// Closes without answering; callers that owe the battle an answer call Choose themselves.
void ADRevivePanelNew::Hide() {
    UIBase::OnClose();
    GetGameObject().SetActive(false);
}

void ADRevivePanelNew::OnADClick() {
    SDKInterface* sdk = SDKInterface::Instance();
    if (!sdk->HasVideoAD()) {
        // No video yet: the offer stays; diamonds or giving up remain, and the video is asked for again.
        if (UIManager* ui = UIManager::Instance())
            ui->ShowCommonMsg(RVLocalization::GetText("UI_ConstText_NETERROR"));
        sdk->CheckSDKIsHasAD();
        return;
    }
    Helper::PlaySound(AudioName::Common_ButtonDown);
    // All three buttons are locked because the window stays visible during the video, and a second
    // answer must not be possible.
    if (btnClose) btnClose->SetInteractable(false);
    if (btnAD) btnAD->SetInteractable(false);
    if (btnDiamondRevive) btnDiamondRevive->SetInteractable(false);
    Choose(1);
}

void ADRevivePanelNew::OnDiamondClick() {
    // Answered already (the video plays): nothing more to pay for.
    if (!acChoose) return;
    const int price = PriceAt(revive);
    if (SaveData::GetResourceCount(ResourceType::Diamond) < price) {
        // Nothing spent: the battle's diamond window opens over the offer, which stays.
        if (UIBase* shop = FUIManager::OpenUI(CommonUI::FUIBuyDia, false))
            shop->Init(nullptr, {std::string(kShortageFrom)});
        SDKInterface::Instance()->PointLessResourceFrom(kShortageFrom, ResourceType::Diamond);
        return;
    }
    // The payment is taken before the battle hears 2, so a revive is never granted ahead of it.
    Helper::SaveDiamondOrGold(ResourceType::Diamond, -price, kSpendMethod, false, false);
    // From here acChoose no longer holds this offer's callback, so another click on the button is
    // stopped by the check at the top and cannot charge twice.
    Choose(2);
    // The first revive gives no energy; later ones their bonus, flown from the pin to the counter.
    if (revive > 0) {
        // The bonus is added after the battle has been told of the revive. The list is read with
        // the same count as the label in Init, so the player gets the amount that was shown.
        if (StageManager* stage = StageManager::Instance())
            stage->TakeEnegry(static_cast<float>(EnergyAt(revive)), 0, false, {}, false, false);
        if (UIManager* ui = UIManager::Instance())
            ui->CreateEnergyAni(nullptr, nullptr, transLeavePin.Get(), kEnergyIcons, nullptr, nullptr, 1);
    }
    if (btnClose) btnClose->SetInteractable(false);
    Hide();
}

void ADRevivePanelNew::OnCloseClick() {
    // The window is closed first and the battle hears 0 after that, so the callback does not run
    // with the offer still open.
    UIBase::OnClose();
    Choose(0);
    GetGameObject().SetActive(false);
}

void ADRevivePanelNew::OnAdCompletedNow() {
    // Dropped without a call: the battle was already told 1 when the video was chosen, and
    // OnBeforeDestroy must not add a 0 later.
    acChoose = nullptr;
    Show(btnAD.Get(), false);
    Hide();
}

void ADRevivePanelNew::OnBeforeDestroy() {
    // After an answer acChoose is empty, so tearing down a finished offer reports nothing.
    if (acChoose) Choose(0);
}
