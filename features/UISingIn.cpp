/*
 * Shows a five-day sign-in calendar and pays out one day per claim. The state is one saved index,
 * the number of days already claimed, and the saved time of the last claim; CheckSignIn turns them
 * into canSignIn, which the cells and the button then follow. OnGetClick pays the day at that
 * index through Grant, then moves the index, stamps the time and writes the save. The first four
 * cells are clones filled from the rewards asset, while the fifth is part of the window, yet all
 * five share one list in day order.
 */
#include "features/UISingIn.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/SignInConfig.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/BoxFrom.h"
#include "foundation/records/HeroClass.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/rewards/PrizeHelper.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"
#include "units/hero/Hero.h"

using Parts = TemplateParts;

// ---- UISignProp ----

void UISignProp::Awake() {
    UICommonProp::Awake();
    FindDayParts();
    RVLocalization::GetText(txtGet.Get(), "UI_UISignInText_GET", false, false);
}

// Each part is looked up only while its reference is empty, so repeated calls cost little.
// SetSignState and SetDay call it too and so do not depend on Awake having run.
void UISignProp::FindDayParts() {
    lf::Transform& root = GetTransform();
    if (!objAlreadyGet) objAlreadyGet = Parts::FindObject(root, "objAlreadyGet");
    if (!txtDay) txtDay = Parts::Find<lf::Text>(root, "txtDay");
    if (!txtGet) txtGet = Parts::Find<lf::Text>(root, "objAlreadyGet/txtGet");
}

Helper::SpritePtr UISignProp::GetImgOutLine() {
    // The frame of an ordinary day; SetSignState replaces it with "fuli_04" on the day that can be
    // claimed.
    return Helper::GetMainIcon("fuli_03");
}

void UISignProp::SetSignState(SignState state) {
    FindDayParts();
    if (lf::GameObject* mark = objAlreadyGet.Get()) mark->SetActive(state == SignState::AlreadySign);
    // The claimable day returns early and so keeps its click listeners. Days claimed or still to
    // come lose theirs below.
    if (state == SignState::CanSign) {
        if (lf::Image* frame = imgOutLine.Get()) frame->SetSprite(Helper::GetMainIcon("fuli_04"));
        return;
    }
    if (lf::Button* button = btnSelf.Get()) button->OnClick().RemoveAllListeners();
}

// Takes the day counted from 1: day 2 uses kKeys[1]. Numbers outside 1 to 4 blank the label
// instead of reading past the table; the fifth day has its own label, set by the window.
void UISignProp::SetDay(int day) {
    static constexpr const char* kKeys[] = {"UI_UISignInText_FIRST_DAY", "UI_UISignInText_SECOND_DAY",
                                            "UI_UISignInText_THIRD_DAY", "UI_UISignInText_FORTH_DAY"};
    FindDayParts();
    if (day >= 1 && day <= 4)
        RVLocalization::GetText(txtDay.Get(), kKeys[day - 1], false, false);
    else
        RVLocalization::SetText(txtDay.Get(), "");
}

// ---- UISingIn ----

int UISingIn::TotalDays() {
    return kDays;
}

// The names must match those in BuildWindow. "txtElder" and "txtFifthDay" lie inside the last cell
// but belong to the window, as no other cell has them.
void UISingIn::FindParts() {
    transBg = GetTransform().Find("transBg");
    lf::Transform* bg = transBg.Get();
    if (!bg) return;
    transPrizeFolder = bg->Find("transPrizeFolder");
    btnClose = Parts::Find<lf::Button>(*bg, "btnClose");
    btnSignIn = Parts::Find<lf::Button>(*bg, "btnSignIn");
    txtSignIn = Parts::Find<lf::Text>(*bg, "btnSignIn/txtSignIn");
    signProp = Parts::Find<UISignProp>(*bg, "signProp");
    txtTitle = Parts::Find<lf::Text>(*bg, "txtTitle");
    txtElder = Parts::Find<lf::Text>(*bg, "signProp/txtElder");
    txtFifthDay = Parts::Find<lf::Text>(*bg, "signProp/txtFifthDay");
    txtFifthDes = Parts::Find<lf::Text>(*bg, "txtFifthDes");
    txtGetPrize = Parts::Find<lf::Text>(*bg, "txtGetPrize");
}

void UISingIn::OnCreate() {
    // SetStaticText writes into labels found by FindParts, so this order matters.
    FindParts();
    SetStaticText();
    UIBase::OnCreate();
}

void UISingIn::SetStaticText() {
    RVLocalization::GetText(txtElder.Get(), "UI_PrizeHelperText_BOX_3", false, false);
    RVLocalization::GetText(txtFifthDay.Get(), "UI_UISignInText_FIFTH_DAY", false, false);
    RVLocalization::GetText(txtFifthDes.Get(), "UI_UISignInText_FIFTH_PRIZE_DES", false, false);
    RVLocalization::GetText(txtGetPrize.Get(), "UI_UISignInText_GET_PRIZE", false, false);
    RVLocalization::GetText(txtTitle.Get(), "UI_UISignInText_SIGN_IN_PRIZE", false, false);
}

void UISingIn::RegisterClickEvents() {
    if (btnClose) btnClose->OnClick().AddListener(*this, [this] { OnClose(); });
    if (btnSignIn) btnSignIn->OnClick().AddListener(*this, [this] { OnGetClick(); });
}

// LoadAndInstantiate appends to both lists. Entries left from before would shift the positions,
// and a cell's position is its day.
void UISingIn::InitDataStructure() {
    objItemList.clear();
    scriptItemList.clear();
}

void UISingIn::LoadAndInstantiate() {
    prefabSignInItem = ABOperation::Load<lf::GameObject>(kCellTemplate, kCellBundle);
    signInConfig = ABOperation::Load<SignInConfig>(SignInConfig::kName, SignInConfig::kBundle);
    // A missing asset is only reported here. The window still opens, with empty awards in its
    // cells, and OnGetClick refuses the claim.
    if (!signInConfig)
        lf::Debug::LogError("UISingIn: the sign-in rewards ABConfig/General/SignInConfig are missing");
    // The rest of the game closes the calendar after its fifth claim, so five days are laid out whatever
    // the tuning asset says (the content checker holds it at five).
    if (const GlobalConfig* tuning = Global::GetGlobalConfig(); tuning && tuning->SignInTotalDay != kDays)
        lf::Debug::LogWarning("UISingIn: SignInTotalDay " + std::to_string(tuning->SignInTotalDay) +
                              " is not the calendar's " + std::to_string(kDays) + " days; " +
                              std::to_string(kDays) + " are laid out");
    lf::Transform* folder = transPrizeFolder.Get();
    if (prefabSignInItem && folder) {
        // One clone fewer than there are days, because the last day's cell is already part of the
        // window.
        for (int i = 0; i < TotalDays() - 1; ++i) {
            lf::GameObject* cell = lf::Instantiate(prefabSignInItem.Get(), folder);
            if (!cell) continue;
            cell->SetActive(true);
            // Three cells to a row, 185 apart, with rows 200 apart: i = 0 lands at (-185, 90), i =
            // 2 at (185, 90), and i = 3 starts the second row at (-185, -110).
            if (auto* rect = dynamic_cast<lf::RectTransform*>(&cell->GetTransform()))
                rect->SetAnchoredPosition(
                    {185.f * static_cast<float>(i % 3) - 185.f, 90.f - 200.f * static_cast<float>(i / 3)});
            objItemList.push_back(cell);
            scriptItemList.push_back(cell->GetComponent<UISignProp>());
        }
    }
    // Added after the clones so that it stands at index 4, the fifth day; SetPropShow and
    // OnGetClick reach it through the list like the others.
    scriptItemList.push_back(signProp);
}

void UISingIn::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn, fit && fit->IsIpad());
    // The order matters. CheckSignIn settles canSignIn for the two last steps, and the cells get
    // their awards before SetPropShow, which works on their frames and click listeners.
    CheckSignIn();
    InitPropItems();
    SetPropShow();
    SetSignBtn();
}

// Three rules in rising order of weight, each able to overrule the one before: a new day since the
// last claim, a server time not yet known, and a calendar already finished. The finished calendar
// comes last so that a missing server time cannot reopen it.
void UISingIn::CheckSignIn() {
    canSignIn = Helper::IsAnotherDay(SaveData::GetSaveTime(SaveTimeEnum::SignIn), false);
    // Before the server time arrives the button keeps its claim form; the claim refuses it.
    if (!Helper::IsTimeReady(true)) canSignIn = true;
    // A finished calendar has no day left to claim.
    if (SaveData::signInIndex >= TotalDays()) canSignIn = false;
}

void UISingIn::InitPropItems() {
    // Here d is the day counted from 1, with cell and award at d - 1. With five cells it runs from
    // 1 to 4 and leaves out the last, whose picture and texts are fixed in the template.
    for (std::size_t d = 1; d < scriptItemList.size(); ++d) {
        UISignProp* cell = scriptItemList[d - 1].Get();
        if (!cell) continue;
        std::optional<Award> award =
            signInConfig ? signInConfig->GetAward(static_cast<int>(d - 1)) : std::optional<Award>();
        // A day without an award gets an empty one, so the cell is still set up.
        cell->Init(award.value_or(Award()), false);
        cell->SetDay(static_cast<int>(d));
    }
}

void UISingIn::SetPropShow() {
    // The smaller of the two counts keeps the loop inside the list when cells could not be made.
    const int days = std::min(TotalDays(), static_cast<int>(scriptItemList.size()));
    for (int i = 0; i < days; ++i) {
        UISignProp* cell = scriptItemList[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        // With an index of 2, cells 0 and 1 are marked as claimed, cell 2 is claimable if
        // canSignIn holds, and cells 3 and 4 wait. After today's claim the next day's cell
        // therefore stays plain until a new day.
        if (i < SaveData::signInIndex)
            cell->SetSignState(SignState::AlreadySign);
        else if (i == SaveData::signInIndex)
            cell->SetSignState(canSignIn ? SignState::CanSign : SignState::CantNotSign);
        else
            cell->SetSignState(SignState::CantNotSign);
    }
}

// Called on opening and again after each claim or refusal that changes canSignIn, so tap, label
// and colour all follow that one flag.
void UISingIn::SetSignBtn() {
    lf::Button* button = btnSignIn.Get();
    if (!button) return;
    button->SetInteractable(canSignIn);
    RVLocalization::GetText(txtSignIn.Get(),
                            canSignIn ? "UI_UISignInText_GET_PRIZE" : "UI_UISignInText_GET_ALREADY", false,
                            false);
    if (OtherComponent* other = OtherComponent::Instance()) {
        if (canSignIn)
            other->SetNormal(&button->GetTransform());
        else
            other->SetGray(&button->GetTransform());
    }
}

void UISingIn::OnGetClick() {
    if (!canSignIn) {
        Helper::SoundCommonDown();
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UISignInText_GET_ALREADY"));
        SetSignBtn();
        return;
    }
    // CheckSignIn leaves the button live while the server time is unknown, so the refusal has to
    // happen here, before anything is granted or stamped.
    if (!Helper::IsTimeReady(true)) {
        Helper::SoundCommonDown();
        return;
    }
    // The number of days claimed is also the zero-based index of the next one: after two claims it
    // is 2, which is the third day.
    const int index = SaveData::signInIndex;
    // Only the calendar's own days are claimed: past them (or past the asset's entries) nothing is
    // granted, counted or stamped.
    std::optional<Award> day =
        index < TotalDays() && signInConfig ? signInConfig->GetAward(index) : std::optional<Award>();
    if (!day) {
        lf::Debug::LogWarning("UISingIn: no day " + std::to_string(index + 1) + " to claim");
        Helper::SoundCommonDown();
        // Turning the flag off makes further taps end in the first branch instead of searching for
        // the missing day again.
        canSignIn = false;
        SetSignBtn();
        return;
    }
    Helper::SoundbtnUpstar();
    Helper::SoundCommonDown();
    Grant(PrizeHelper::ChangeAeward(*day));
    if (static_cast<std::size_t>(index) < scriptItemList.size())
        if (UISignProp* cell = scriptItemList[static_cast<std::size_t>(index)].Get())
            cell->SetSignState(SignState::AlreadySign);
    // Index and time change together and are then written. The index alone would allow the next
    // day at once; the time alone would offer the same prize again tomorrow.
    SaveData::signInIndex = index + 1;
    SaveData::SaveTime(SaveTimeEnum::SignIn);
    SaveData::Write();
    // Cleared at once rather than through CheckSignIn, so a second quick tap finds the claim
    // already used.
    canSignIn = false;
    operateSignIn = true;
    SetSignBtn();
}

// Each kind of award has its own way into the save and onto the screen. Whatever the branch,
// OnGetClick counts the day as claimed afterwards.
void UISingIn::Grant(const Award& award) {
    switch (award.awardType) {
        case AwardType::HeroPiece: {
            // The day's award says how many pieces; the draw says for which hero. Both meet in the
            // calls below, which take the amount from award and the name from drawn.
            const Award drawn = PrizeHelper::GetRandomHeroPiece();
            if (drawn.awardType != AwardType::HeroPiece) {
                // Every hero has the most stars: the replacement it answered.
                Helper::SaveResource(drawn, kMethod, true);
                return;
            }
            const HeroClass hero =
                lf::EnumNames::FromName<HeroClass>(drawn.rewardThingType).value_or(HeroClass::None);
            Helper::SaveHeroPiece(hero, award.Amount());
            Helper::ShowCommonPrize({Award(AwardType::HeroPiece, award.addValue, drawn.rewardThingType)},
                                    kMethod, BoxFrom::None);
            return;
        }
        case AwardType::Hero: {
            // The hero is named by its code ("Girl", "Hero3"), not by a digit at a fixed place.
            const HeroClass hero =
                lf::EnumNames::FromName<HeroClass>(award.rewardThingType).value_or(HeroClass::None);
            // None also stands for a name that could not be read. The player gets a replacement,
            // because the day will be counted as claimed even so.
            if (hero == HeroClass::None || hero == HeroClass::End) {
                lf::Debug::LogError("UISingIn: \"" + award.rewardThingType +
                                    "\" names no hero; the replacement is given");
                Helper::SaveResource(PrizeHelper::AllFullReplaceAward(false), kMethod, true);
                return;
            }
            // A hero can be unlocked only once. An owner is told of the change and gets the
            // replacement, and the unlock window stays shut.
            if (SaveData::CheckHeroUnlock(hero)) {
                Helper::ShowCommonMsg(RVLocalization::GetText("UI_UISignInText_PRIZE_CHANGE"));
                Helper::SaveResource(PrizeHelper::AllFullReplaceAward(true), kMethod, true);
                return;
            }
            // Unlocked before the window opens, so that the window finds the hero already owned.
            Hero::UnlockNewHero(hero, false);
            if (UIMgr* manager = UIMgr::Instance())
                if (UIBase* window = manager->OpenUI(CommonUI::UIHeroUnlock, true)) window->Init(nullptr, {});
            return;
        }
        case AwardType::Chest:
            // Nothing is saved here for a chest: the award is handed to the prize display, with
            // its own method name and Sign as its origin.
            Helper::ShowCommonPrizeLevelUp({award}, kChestMethod, BoxFrom::Sign);
            return;
        default:
            Helper::SaveResource(award, kMethod, true);
            return;
    }
}

void UISingIn::OnClose() {
    UIBase::OnClose();
    lf::Ref<UISingIn> self = this;
    lf::TweenHandle tween = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    // The reference is tested because the window may be gone when the close animation ends.
    auto done = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    // Without a running animation no completion would arrive, so the window is hidden at once.
    if (tween.IsActive())
        tween.OnComplete(done);
    else
        done();
}

// ---- Templates ----

namespace {

using lf::GameObject;
using namespace WindowColors;

// A day cell of 170 x 180: its frame, icon, count and day label, with the claimed mark over them.
GameObject* BuildCell() {
    GameObject* root = GameObject::CreateTemplate(UISingIn::kCellTemplate, new lf::RectTransform());
    Parts::Rect(root)->SetSizeDelta({170, 180});
    Parts::Panel(root, {1, 1, 1, 0.2f});
    root->AddComponent<lf::Button>();
    Parts::Picture(root, "imgOutLine", {0, 10}, {130, 130});
    Parts::Picture(root, "imgIcon", {0, 10}, {110, 110});
    Parts::Label(root, "txtCount", {35, -40}, {90, 32}, 24, kInk)->SetAlignment(lf::TextAnchor::MiddleRight);
    Parts::Label(root, "txtDay", {0, 72}, {170, 32}, 24, kInk);
    // Added after the picture and labels so that it is drawn over them, and kept hidden until
    // SetSignState shows it. FindDayParts looks for this name and for "txtGet" below it.
    GameObject* mark = Parts::Child(root, "objAlreadyGet", {0, 0}, {170, 180});
    Parts::Panel(mark, {0, 0, 0, 0.45f});
    Parts::Label(mark, "txtGet", {0, 0}, {170, 50}, 30, kGold);
    mark->SetActive(false);
    root->AddComponent<UISignProp>();
    return root;
}

GameObject* BuildWindow() {
    GameObject* root = Parts::Root(UISingIn::kTemplate);
    Parts::Panel(root, kShade);
    GameObject* body = Parts::Child(root, "transBg", {0, 0}, {640, 900});
    Parts::Panel(body, kPanel);
    Parts::Label(body, "txtTitle", {0, 390}, {520, 64}, 40, kInk);
    Parts::Label(body, "txtGetPrize", {0, 320}, {520, 44}, 26, kInk);
    Parts::Child(body, "transPrizeFolder", {0, 80}, {600, 420});
    // The last day's large cell, a diamond chest.
    GameObject* last = Parts::Child(body, "signProp", {185, -110}, {170, 180});
    // Built by hand with the names UISignProp looks for, but without "txtCount" and "txtDay": the
    // window writes this cell's texts itself. The mark must keep its name, since SetSignState
    // treats this cell like the clones.
    Parts::Panel(last, {1, 1, 1, 0.2f});
    last->AddComponent<lf::Button>();
    Parts::Picture(last, "imgOutLine", {0, 10}, {130, 130});
    Parts::Picture(last, "imgIcon", {0, 10}, {110, 110}, kGold);
    Parts::Label(last, "txtElder", {0, -45}, {170, 30}, 22, kInk);
    Parts::Label(last, "txtFifthDay", {0, 72}, {170, 32}, 24, kInk);
    GameObject* mark = Parts::Child(last, "objAlreadyGet", {0, 0}, {170, 180});
    Parts::Panel(mark, {0, 0, 0, 0.45f});
    Parts::Label(mark, "txtGet", {0, 0}, {170, 50}, 30, kGold);
    mark->SetActive(false);
    last->AddComponent<UISignProp>();
    Parts::Label(body, "txtFifthDes", {0, -260}, {560, 44}, 24, kInk);
    Parts::ButtonWith(body, "btnSignIn", {0, -360}, {300, 100}, kGreen, "txtSignIn", 34);
    lf::Button* close = Parts::ButtonWith(body, "btnClose", {280, 410}, {64, 64}, kRed, "txtClose", 32);
    Parts::Find<lf::Text>(close->GetTransform(), "txtClose")->SetText("X");
    root->AddComponent<UISingIn>();
    return root;
}

}  // namespace

void SignInTemplates::RegisterAll() {
    lf::AssetStore::RegisterTemplate(UISingIn::kBundle, UISingIn::kTemplate, &BuildWindow);
    // The cell is registered under its own names because LoadAndInstantiate loads it apart from
    // the window.
    lf::AssetStore::RegisterTemplate(UISingIn::kCellBundle, UISingIn::kCellTemplate, &BuildCell);
}
