/*
 * Drives the menu's page strip from loading to page changes, and the dots and pop-ups around it.
 * Awake finds the parts and registers the messages, Start wires the tabs and starts LoadPages, and
 * LoadPages fills uiBases, hands the entry actions to PageControl and then raises initialStart.
 * From there an entry action writes TargetIndex, Update notices that it differs from TempIndex,
 * and ShowHighlight restyles the tabs and starts BackgroundInit for the neighbours. minIndex and
 * maxIndex, set from the guides, decide which tabs answer and which neighbours are prepared.
 */
#include "screens/UIMainPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/events/GameHooks.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/InputUIScene.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/widgets/PageControl.h"
#include "foundation/windows/CommonUI.h"
#include "foundation/windows/FirstWin.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/ScreenFitComponent.h"
#include "foundation/windows/TemplateParts.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIConfig.h"
#include "foundation/windows/UIMgr.h"
#include "monetisation/UIShop.h"
#include "profile/RedPotManager.h"
#include "profile/SaveData.h"
#include "profile/SaveTimeEnum.h"
#include "screens/UIGame.h"
#include "screens/UIHeadBar.h"
#include "screens/UIResources.h"

using Parts = TemplateParts;

namespace {

// What one slot needs: the window to load into it, and the page number and label reported to the
// SDK when the page is entered.
struct PageInfo {
    FirstWin loadId;
    int analyticsPage;
    const char* label;
};

// By key + 2.
constexpr PageInfo kPages[5] = {{FirstWin::Shop, 1, "打开商店界面"},
                                {FirstWin::Hero, 2, "打开英雄界面"},
                                {FirstWin::Game, 3, "打开选关界面"},
                                {FirstWin::NewTalent, 4, "打开天赋界面"},
                                {FirstWin::DailyTask, 5, "打开每日任务界面"}};

constexpr const char* kTabNames[5] = {"btnOne", "btnTwo", "btnThree", "btnFour", "btnFive"};

// Turns a page key into an array index: -2 gives 0, 0 gives 2, 2 gives 4. There is no range check,
// and -3 would wrap to a huge unsigned index, so callers test the key first or loop from -2 to 2.
std::size_t Slot(int key) {
    return static_cast<std::size_t>(key + 2);
}

// The messages after which the hero and talent dots are counted again.
constexpr MsgName kHeroAndTalentMessages[] = {MsgName::WhenGoldChanged,
                                              MsgName::WhenDiamondChanged,
                                              MsgName::WhenHeroChanged,
                                              MsgName::WhenHeroLevelChanged,
                                              MsgName::WhenBoxOpen,
                                              MsgName::WhenGetTalent,
                                              MsgName::WhenGetBattlePassReward,
                                              MsgName::OnNormalTalentUpSuccess};

}  // namespace

void UIMainPanel::FindParts() {
    lf::Transform& root = GetTransform();
    topPin = root.Find("TopPin");
    uiHeadBar = Parts::Find<UIHeadBar>(root, "TopPin/uiHeadBar");
    uiResources = Parts::Find<UIResources>(root, "TopPin/UIResources");
    imgCommonBg = Parts::Find<lf::Image>(root, "imgCommonBg");
    pageControl = Parts::Find<PageControl>(root, "pages");
    if (PageControl* pages = pageControl.Get())
        pages->rect = static_cast<lf::RectTransform*>(&pages->GetTransform());
    // The swiper stands beside the panel on the canvas, in front of it.
    if (lf::Transform* canvas = root.Parent())
        if (InputUIScene* input = Parts::Find<InputUIScene>(*canvas, "InputUIControl").Get())
            input->page = pageControl;
    // Here i is already the slot, not the key: "pages/page0" belongs to key -2 and "pages/page4"
    // to key 2.
    for (std::size_t i = 0; i < 5; ++i) {
        trans[i] = root.Find("pages/page" + std::to_string(i));
        const std::string tab = std::string("tabs/") + kTabNames[i];
        btns[i] = Parts::Find<lf::Button>(root, tab);
        objSelImg[i] = Parts::FindObject(root, tab + "/objSelImg");
    }
    btnOne = btns[0];
    btnTwo = btns[1];
    btnThree = btns[2];
    btnFour = btns[3];
    btnFive = btns[4];
    // Wraps the one dot of a tab in a vector, the form SetDots takes. SetDots skips an empty
    // reference, so a tab without a dot needs no special case.
    auto dot = [&root](const char* tab) {
        return std::vector<lf::Ref<lf::GameObject>>{
            Parts::FindObject(root, std::string("tabs/") + tab + "/objRed")};
    };
    objShopRed = dot("btnOne");
    objHeroRed = dot("btnTwo");
    objTalentRed = dot("btnFour");
    objUI5Red = dot("btnFive");
}

void UIMainPanel::Awake() {
    // Comes first: the top fit and the dot refreshes below work on the references it fills.
    FindParts();
    if (UIMgr* manager = GetComponentInParent<UIMgr>()) manager->UIMainPanel = this;
    if (ScreenFitComponent* fit = ComponentMgr::GetScreenFitComponent()) fit->TopFit(topPin.Get());
    for (MsgName name : kHeroAndTalentMessages)
        QMsgDispatcher::RegisterGlobalMsg(this, name, {this, &UIMainPanel::RefreshHeroAndTalentRed});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenChallengeChanged,
                                      {this, &UIMainPanel::SetBackground});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::WhenFreeDiamondShopAbailable,
                                      {this, &UIMainPanel::OnFreeDiamondShop});
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::DaiyTaskRefresh, {this, &UIMainPanel::RefreshDailyRed});
    // The messages report later changes alone, so the dots get their first state here.
    SetShopRed(RedPotManager::CheckShopRed());
    RefreshHeroAndTalentRed();
    RefreshDailyRed();
}

// The names must stay the same as those registered in Awake; a message added there needs its
// counterpart here, or the dispatcher would keep a handler for a destroyed panel.
void UIMainPanel::OnDestroy() {
    lf::Ref<IMsgReceiver> self(this);
    for (MsgName name : kHeroAndTalentMessages)
        QMsgDispatcher::UnRegisterGlobalMsg(self, name);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenChallengeChanged);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::WhenFreeDiamondShopAbailable);
    QMsgDispatcher::UnRegisterGlobalMsg(self, MsgName::DaiyTaskRefresh);
}

void UIMainPanel::Start() {
    if (uiResources) uiResources->Init();
    SetBackground();
    for (std::size_t i = 0; i < 5; ++i)
        if (btns[i])
            if (lf::Text* title = Parts::Find<lf::Text>(btns[i]->GetTransform(), "Text").Get())
                RVLocalization::GetText(title, keys[i], false, true);
    // In slot order, so clicks[i] belongs to btns[i]; swapping two entries would send a tab to the
    // wrong page.
    const std::array<void (UIMainPanel::*)(), 5> clicks{
        &UIMainPanel::ClickBtnOne, &UIMainPanel::ClickBtnTwo, &UIMainPanel::ClickBtnThree,
        &UIMainPanel::ClickBtnFour, &UIMainPanel::ClickBtnFive};
    for (std::size_t i = 0; i < 5; ++i)
        if (btns[i]) btns[i]->OnClick().AddListener(*this, [this, click = clicks[i]] { (this->*click)(); });
    // The towers that the player's progress has reached are unlocked by the farm, when it is there.
    if (GameHooks::Get().RecountFarmTowers.IsRegistered()) GameHooks::Get().RecountFarmTowers(true);
    // The fortune wheel opens itself from the panel, when the wheel is there.
    if (GameHooks::Get().AttachFortuneControl.IsRegistered())
        GameHooks::Get().AttachFortuneControl(GetGameObject());
    // The request is taken once: the global is reset at once, so a later panel does not open the
    // same page again. The member keeps the value, because SetPages reads it after the pages have
    // loaded.
    originalIndex = Global::UIInitScene;
    Global::UIInitScene = kNoPage;
    if (originalIndex != kNoPage && pageControl) pageControl->originalIndex = originalIndex;
    StartCoroutine(LoadPages());
    // The head bar keeps this action for its own life, so it holds a reference that is tested at
    // the tap instead of a bare `this`.
    lf::Ref<UIMainPanel> self(this);
    if (uiHeadBar)
        uiHeadBar->Init([self] {
            if (self && self->pageControl) self->pageControl->SetPage(-1);
        });
}

void UIMainPanel::SetBackground(const QMsgDispatcher::ParamList&) {
    if (imgCommonBg) imgCommonBg->SetSprite(Helper::GetCommonBg());
}

// ---- pages ----

lf::Routine UIMainPanel::LoadPages() {
    // A provisional range for the time of loading, heroes and game; SetMinAndMaxPage replaces it
    // once the slots are filled.
    if (pageControl) pageControl->SetMinAndMaxPage(-1, 0);
    UIMgr* manager = UIMgr::Instance();
    for (int key = -2; key <= 2; ++key) {
        const std::size_t slot = Slot(key);
        const FirstWin id = kPages[slot].loadId;
        // Without a manager or its config an empty record stands in, so the config is not
        // dereferenced. A winID of -1 counts as no window, and the slot is then left empty like
        // one without a template.
        const WindBaseMsg msg =
            manager && manager->uiConfig ? (*manager->uiConfig)[static_cast<int>(id)] : WindBaseMsg{};
        // A page whose template is not built yet leaves its slot empty, without an error.
        if (manager && msg.winID != -1 &&
            lf::AssetStore::HasTemplate("ABPrefab/" + msg.prefabPath, msg.prefabName))
            uiBases[slot] = manager->LoadUIWindow(id, trans[slot].Get());
        else
            lf::Debug::Log("UIMainPanel: the page " + std::to_string(key) +
                           " is not built yet; its slot stays empty");
        // Gives the frame back after each slot, filled or not, so the five loads are spread over
        // five frames.
        co_await lf::NextFrame{};
    }
    // Named views of the slots, in key order. uiGame is empty when slot 2 holds no page or one
    // that is not a UIGame.
    uiShop = uiBases[0];
    uiHero = uiBases[1];
    uiGame = dynamic_cast<UIGame*>(uiBases[2].Get());
    uiNewTalent = uiBases[3];
    uiDailyTask = uiBases[4];
    // The order matters: the entry actions, the range and the `actions` map must exist before
    // initialStart lets Update run ShowHighlight, whose BackgroundInit uses them.
    SetPages();
    AddActions();
    initialStart = true;
    SceneMgr::isLoading = false;
}

void UIMainPanel::SetPages() {
    PageControl* pages = pageControl.Get();
    if (!pages) return;
    lf::Ref<UIMainPanel> self(this);
    for (int key = -2; key <= 2; ++key) {
        // Runs when the strip enters a page: report it, initialise the page, then record the key.
        // An empty slot skips the Init but still moves TargetIndex, so its tab is highlighted all
        // the same.
        pages->SetActions(key, [self, key] {
            if (!self) return;
            if (key == -2)
                if (UIShop* shop = UIShop::Instance()) shop->comeFrom = "自发进入商城";
            const PageInfo& info = kPages[Slot(key)];
            if (SDKInterface* sdk = SDKInterface::Instance())
                sdk->PointButtonClick(info.analyticsPage, 1, info.label);
            if (UIBase* page = self->uiBases[Slot(key)].Get()) page->Init(nullptr, {});
            self->TargetIndex = key;
        });
    }
    pages->SetBaseData(kPageWidth);
    pages->SetOriginalStatus();
    SetMinAndMaxPage();
    // Last, when the actions and the range are in place. With originalIndex -2 the strip starts at
    // the shop, with kNoPage at key 0. originalIndex is not cleared, so a later SetData goes to
    // the same start page again.
    pages->SetPage(originalIndex != kNoPage ? originalIndex : 0);
}

bool UIMainPanel::GuidesOpenAllPages() {
    return SaveData::GetGuideInfo("GG10") || SaveData::GetGuideInfo("GG11");
}

void UIMainPanel::SetMinAndMaxPage() {
    minIndex = -2;
    // Either guide opens the right-hand pages. Without them maxIndex is 0, and the loop below
    // hides pages 1 and 2 and grays their tabs; with one of them maxIndex is 2, the loop starts at
    // 3 and does nothing.
    maxIndex = GuidesOpenAllPages() ? 2 : 0;
    if (pageControl) pageControl->SetMinAndMaxPage(minIndex, maxIndex);
    for (int key = maxIndex + 1; key <= 2; ++key) {
        if (UIBase* page = uiBases[Slot(key)].Get()) page->GetGameObject().SetActive(false);
        if (btns[Slot(key)])
            if (OtherComponent* other = OtherComponent::Instance())
                other->SetGray(&btns[Slot(key)]->GetTransform());
    }
}

void UIMainPanel::AddActions() {
    lf::Ref<UIMainPanel> self(this);
    // Unlike the entry actions of SetPages, these just initialise the page. They send no analytics
    // and leave TargetIndex alone, because BackgroundInit runs them for pages the player has not
    // entered.
    for (int key = -2; key <= 2; ++key)
        actions[key] = [self, key] {
            if (!self) return;
            if (UIBase* page = self->uiBases[Slot(key)].Get()) page->Init(nullptr, {});
        };
}

void UIMainPanel::SetData() {
    SetPages();
    AddActions();
}

// ---- tabs ----

void UIMainPanel::MoveTab(int key, bool allowed, const char* refusedKey) {
    // refusedKey is read in this branch alone, which is why the tabs that pass `true` can give
    // nullptr.
    if (!allowed) {
        Helper::SoundLackMoney();
        Helper::ShowCommonMsg(RVLocalization::GetText(refusedKey));
        return;
    }
    Helper::SoundCommonDown();
    if (pageControl) pageControl->SetPage(key);
}

void UIMainPanel::ClickBtnOne() {
    // minIndex is 0 until SetMinAndMaxPage has run, so a tap during loading is refused with the
    // message; afterwards it is -2 and the tab works.
    MoveTab(-2, minIndex < -1, "UI_UIMainPanelText_EXPLORE_LIMIT");
}
void UIMainPanel::ClickBtnTwo() {
    MoveTab(-1, true, nullptr);
}
void UIMainPanel::ClickBtnThree() {
    MoveTab(0, true, nullptr);
}
void UIMainPanel::ClickBtnFour() {
    // maxIndex is 0 or 2, so this tab and the fifth open together: 0 fails both tests, 2 passes `>
    // 0` here and `> 1` there.
    MoveTab(1, maxIndex > 0, "UI_UIMainPanelText_TALENT_LIMIT");
}
void UIMainPanel::ClickBtnFive() {
    MoveTab(2, maxIndex > 1, "UI_UIMainPanelText_EXPLORE_LIMIT");
}

// Compares the two indices each frame instead of being told of a page change. Initial forces the
// first pass, since both start at 0 and an opening on the game page would otherwise never be
// highlighted.
void UIMainPanel::Update() {
    if (!initialStart) return;
    if (Initial && TargetIndex == TempIndex) return;
    ShowHighlight();
}

void UIMainPanel::ShowHighlight() {
    // Sets one tab's look. The label is looked up beside the highlight, under their common parent,
    // and localised again after its font size changes. A tab without a highlight object is left as
    // it is.
    auto style = [this](int key, bool selected) {
        const std::size_t slot = Slot(key);
        lf::GameObject* highlight = objSelImg[slot].Get();
        if (!highlight) return;
        highlight->SetActive(selected);
        lf::Transform* tab = highlight->GetTransform().Parent();
        lf::Text* label = tab ? Parts::Find<lf::Text>(*tab, "Text").Get() : nullptr;
        if (!label) return;
        label->SetFontSize(selected ? kSelectedTabFontSize : kTabFontSize);
        RVLocalization::GetText(label, keys[slot], false, true);
    };
    // The old tab is reset before the new one is lit. On the first pass both can be key 0, and the
    // reverse order would leave that tab unlit.
    if (TempIndex >= -2 && TempIndex <= 2) style(TempIndex, false);
    style(TargetIndex, true);
    Initial = true;
    TempIndex = TargetIndex;
    StartCoroutine(BackgroundInit());
}

// Prepares the left neighbour, then the right one, after a real-time wait of 0.2 s for each, which
// a changed time scale does not stretch. Entering page 0 with the range -2 to 0 prepares -1 and
// skips 1, which lies above maxIndex. The game page's initialState starts as true, so it is not
// chosen as a neighbour to prepare.
lf::Routine UIMainPanel::BackgroundInit() {
    const int left = TargetIndex - 1;
    if (left >= -2 && !initialState[Slot(left)] && left >= minIndex && left <= maxIndex) {
        co_await lf::WaitForSecondsRealtime{kNeighbourWait};
        // The player may have moved on during the wait, so the neighbour is worked out again:
        // started at 0 and now at -1, it is page -2 that gets initialised and marked. The range
        // test protects the array index when the strip has reached an end.
        const int now = TargetIndex - 1;
        if (now >= -2 && now <= 2) {
            if (actions[now]) actions[now]();
            initialState[Slot(now)] = true;
        }
    }
    // Based on the TargetIndex of this moment, which may differ from the one the left side started
    // with.
    const int right = TargetIndex + 1;
    if (right <= 2 && !initialState[Slot(right)] && right >= minIndex && right <= maxIndex) {
        co_await lf::WaitForSecondsRealtime{kNeighbourWait};
        const int now = TargetIndex + 1;
        if (now >= -2 && now <= 2) {
            if (actions[now]) actions[now]();
            initialState[Slot(now)] = true;
        }
    }
}

// ---- the shop's offers ----

void UIMainPanel::ToShop(void (UIShop::*scroll)()) {
    if (pageControl) pageControl->SetPage(-2);
    // A shop page not loaded yet has nothing to scroll; the move is all.
    if (UIShop* shop = UIShop::Instance()) (shop->*scroll)();
}

void UIMainPanel::OnGetDiamondClick() {
    ToShop(&UIShop::OnGetDiamondClick);
}
void UIMainPanel::OnGetGoldClick() {
    ToShop(&UIShop::OnGetGoldClick);
}
void UIMainPanel::OnGetSkinPackClick() {
    ToShop(&UIShop::OnGetSkinPackClick);
}

// ---- red dots ----

void UIMainPanel::SetDots(const std::vector<lf::Ref<lf::GameObject>>& dots, bool on) {
    for (const lf::Ref<lf::GameObject>& dot : dots)
        if (dot) dot->SetActive(on);
}

void UIMainPanel::SetShopRed(bool on) {
    SetDots(objShopRed, on);
}

void UIMainPanel::OnFreeDiamondShop(const QMsgDispatcher::ParamList& p) {
    // A message without a bool as its first parameter leaves the dot unchanged.
    if (std::optional<bool> on = p.Get<bool>(0)) SetShopRed(*on);
}

void UIMainPanel::RefreshHeroAndTalentRed(const QMsgDispatcher::ParamList&) {
    const bool hero = RedPotManager::CheckHeroLevelUp(HeroState::Get().currHero);
    SetDots(objHeroRed, hero);
    // Passes the result on to other listeners. This name is not among kHeroAndTalentMessages, so
    // sending it does not call this method again.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::HeroLevelUpStateChanged, {hero});
    // Until a guide has opened the talent page the dot stays off and the talent check is not run.
    SetDots(objTalentRed, GuidesOpenAllPages() && RedPotManager::CheckCanUpTalent());
}

void UIMainPanel::RefreshDailyRed(const QMsgDispatcher::ParamList&) {
    // A task done and not claimed shows the dot, once the guides have opened the daily page.
    SetDots(objUI5Red, GuidesOpenAllPages() && RedPotManager::CheckDailyTaskRed());
}

// ---- start-up pop-ups ----

void UIMainPanel::CheckOperation() {
    UIMgr* manager = UIMgr::Instance();
    // A running guide suppresses every pop-up below. The later blocks are in order of priority and
    // return once they apply, so a lower one waits for another call.
    if (!manager || manager->haveGuide) return;
    // A hero waiting to be presented comes first. The unlock window consumes the record itself, so a
    // show recorded without that window (a pack's grant, a restored purchase) is presented here once
    // instead of holding back every later pop-up.
    if (SaveData::GetHeroShow() != -1) {
        lf::Debug::Log("检查是否有英雄解锁");
        if (UIBase* window = manager->OpenUI(CommonUI::UIHeroUnlock, true)) window->Init(nullptr, {});
        return;
    }
    auto open = [manager](CommonUI id) {
        if (UIBase* window = manager->OpenUI(id, true)) window->Init(nullptr, {});
    };
    // Needs both a new day since the saved sign-in and an index below 5; at 5 the window no longer
    // opens and the checks below get their turn.
    if (Helper::IsAnotherDay(SaveData::GetSaveTime(SaveTimeEnum::SignIn), false) &&
        SaveData::signInIndex < 5) {
        open(CommonUI::SignIn);
        return;
    }
    if (Helper::CheckSystemUnlock(GameSystem::NewBoyGift) &&
        SaveData::GetSaveTime(SaveTimeEnum::NewBoyGift).IsNever()) {
        // Stamped before the window opens, so IsNever fails from now on and the gift is offered by
        // this path once. The write then stores the stamp, and the message tells listeners about
        // the gift.
        SaveData::SaveTime(SaveTimeEnum::NewBoyGift);
        open(CommonUI::UINewBoyGiftPanel);
        SaveData::Write();
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::NewBoyGiftCanGet, {});
        return;
    }
    if (SaveData::feelbacked || Global::currChapter == -1 || Global::currStage == -1) return;
    // Counts stages across chapters at 50 per chapter: chapter 3, stage 20 gives 20 + 50 * 2 =
    // 120. The clamp keeps the result from 0 to 250, so chapter 6, stage 10 counts as 250, not
    // 260.
    const int progress = std::clamp(SaveData::maxStage + 50 * (SaveData::maxChapter - 1), 0, 250);
    const bool byProgress = progress >= Global::feelbackStage && !SaveData::feelbackStage;
    // Measured on the device clock, not the server-based run clock.
    const bool byDays =
        (lf::DateTime::Now() - SaveData::GetSaveTime(SaveTimeEnum::FeelbackTag)).TotalDays() >=
        Global::feelbackDay;
    // In test mode the request needs neither progress nor days. The flag raised below, whichever
    // reason opened the window, switches off this reason alone.
    const bool byTestMode = Global::testMode && !Global::feelbackTest;
    if (byProgress || byDays || byTestMode) {
        open(CommonUI::FeelbackWindow);
        Global::feelbackTest = true;
    }
}
