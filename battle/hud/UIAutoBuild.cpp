#include "battle/hud/UIAutoBuild.h"

#include <any>
#include <cstdio>
#include <string>
#include <utility>

#include "battle/hud/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/BattlePassType.h"
#include "foundation/records/OpenType.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/widgets/OtherComponent.h"
#include "foundation/windows/FUIManager.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/UIBase.h"
#include "profile/SaveData.h"
#include "towers/core/Tower.h"
#include "towers/core/TowerManager.h"

namespace {

struct AutoBuildState {
    lf::Ref<UIAutoBuild> current;
};
lf::Ref<UIAutoBuild>& Current() {
    return lf::ModuleState<AutoBuildState>().current;
}

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

lf::Text* ChildText(lf::Transform& root, const char* path) {
    lf::Transform* t = root.Find(path);
    return t ? t->GetGameObject().GetComponent<lf::Text>() : nullptr;
}

// The seat's tower, or none (also for a seat the table does not hold).
Tower* SeatTower(TowerManager& roster, lf::Vector3Int seat) {
    const lf::Ref<Tower>* held = roster.getSeatTowerDict().Find(seat);
    return held ? held->Get() : nullptr;
}

// Whether the table holds the seat and no tower stands on it, by one look-up.
bool FreeSeat(TowerManager& roster, lf::Vector3Int seat) {
    const lf::Ref<Tower>* held = roster.getSeatTowerDict().Find(seat);
    return held && !held->Get();
}

// What the checks ask of a group, from one look-up per seat (seats the table does not hold skipped):
// its first empty seat with the tower planned there, its first seat holding a tower, and whether every
// seat holds a tower of level 3 or more. The battle runner asks whether a press would do something every
// frame, so each group is walked once for all its checks.
struct GroupState {
    const lf::Vector3Int* freeSeat = nullptr;
    const std::string* freePlanned = nullptr;
    Tower* tower = nullptr;
    lf::Vector3Int towerSeat{};
    bool full = true;
};

GroupState LookAt(TowerManager& roster, const UIAutoBuild::SeatMap& group) {
    GroupState state;
    for (const auto& [seat, planned] : group) {
        const lf::Ref<Tower>* held = roster.getSeatTowerDict().Find(seat);
        if (!held) continue;
        Tower* tower = held->Get();
        if (!tower) {
            if (!state.freeSeat) {
                state.freeSeat = &seat;
                state.freePlanned = &planned;
            }
            state.full = false;
            continue;
        }
        if (!state.tower) {
            state.tower = tower;
            state.towerSeat = seat;
        }
        if (tower->Level <= 2) state.full = false;
    }
    return state;
}

// The group's first empty seat can be built now.
bool CanBuild(TowerManager& roster, const GroupState& group) {
    return group.freeSeat && roster.CheckBuild(*group.freePlanned, *group.freeSeat);
}

// The group's first tower can be upgraded now.
bool CanUp(TowerManager& roster, const GroupState& group) {
    return group.tower && roster.CheckUp(group.tower, group.towerSeat);
}

}  // namespace

UIAutoBuild* UIAutoBuild::Instance() {
    return Current().Get();
}

UIAutoBuild::UIAutoBuild(const UIAutoBuild& other) : lf::Component(other), IMsgReceiver(other) {}

// ---- Life cycle ----

void UIAutoBuild::Awake() {
    Current() = this;
    lf::Transform& root = GetTransform();
    btnAutoBuild = GetGameObject().GetComponent<lf::Button>();
    if (lf::Transform* t = root.Find("btnLeftCount"))
        btnLeftCount = t->GetGameObject().GetComponent<lf::Button>();
    txtAutoCruit = ChildText(root, "txtAutoCruit");
    txtLeftCount = ChildText(root, "btnLeftCount/txtLeftCount");
    if (lf::Transform* t = root.Find("objLock")) objLock = &t->GetGameObject();
    if (txtAutoCruit) RVLocalization::GetText(txtAutoCruit.Get(), "UIAutoBuild_Btn", false, false);
    QMsgDispatcher::RegisterGlobalMsg(this, MsgName::GetBattlePass, {this, &UIAutoBuild::OnGetBattlePass});
    messageRegistered_ = true;
}

void UIAutoBuild::Start() {
    const std::string bundle =
        "ABStage/Chapter" + TwoDigits(Global::currChapter) + "/Stage" + TwoDigits(Global::currStage);
    autoTower = ABOperation::Load<StageAutoTower>("AutoPlant", bundle);
    if (!autoTower)
        LogHelper::LogError("The stage " + bundle + " has no auto-build plan: the button stays locked");
    const GlobalConfig* g = Global::GetGlobalConfig();
    defaultCount = g ? g->AutoPlantDefaultCount : 0;
    SetCountShow();
    if (btnAutoBuild) btnAutoBuild->OnClick().AddListener(*this, [this] { AutoTower(); });
    const bool open = autoTower && CheckAutoBuildOpen();
    if (objLock) objLock->SetActive(!open);
    if (txtAutoCruit) txtAutoCruit->GetGameObject().SetActive(open);
    if (open) StartCoroutine(Availability());
}

void UIAutoBuild::OnDestroy() {
    if (messageRegistered_) {
        QMsgDispatcher::UnRegisterGlobalMsg(lf::Ref<IMsgReceiver>(this), MsgName::GetBattlePass);
        messageRegistered_ = false;
    }
    if (Current().Get() == this) Current().Reset();
}

// ---- The button ----

void UIAutoBuild::OnGetBattlePass(const QMsgDispatcher::ParamList&) {
    SetCountShow();
}

void UIAutoBuild::SetBtnState(bool enable) {
    OtherComponent* grey = OtherComponent::Instance();
    for (lf::Button* button : {btnAutoBuild.Get(), btnLeftCount.Get()}) {
        if (!button) continue;
        button->SetInteractable(enable);
        if (!grey) continue;
        if (enable)
            grey->SetNormal(&button->GetTransform());
        else
            grey->SetGray(&button->GetTransform());
    }
}

bool UIAutoBuild::CheckAutoBuildOpen() {
    SaveData::GetMaxUnlockChapter();  // loads the profile
    return SaveData::maxChapter > 1 || (SaveData::maxChapter == 1 && SaveData::maxStage > 3);
}

bool UIAutoBuild::CheckHaveAnyBP() {
    if (Global::isClimbTower) {
        for (int c = 1; c <= 5; ++c)
            if (SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(c))) return true;
        return false;
    }
    return SaveData::CheckHaveChapterBP(static_cast<BattlePassType>(Global::currChapter));
}

void UIAutoBuild::SetCountShow() {
    if (!txtLeftCount) return;
    txtLeftCount->SetText(CheckHaveAnyBP() ? "∞" : std::to_string(defaultCount));
    txtLeftCount->SetResizeTextForBestFit(true);
}

void UIAutoBuild::AutoTower() {
    // The button's sound; a closed feature (or a stage without its plan) only says so.
    Helper::SoundCommonDown();
    if (!autoTower || !CheckAutoBuildOpen()) {
        if (UIManager* ui = UIManager::Instance())
            ui->ShowCommonMsg(RVLocalization::GetText("UIAutoBuild_Locked"));
        return;
    }
    // Out of uses without the pass: the pass offer.
    if (defaultCount <= 0 && !CheckHaveAnyBP()) {
        if (UIBase* window = FUIManager::OpenUI(CommonUI::FUIBuyBP, false))
            window->Init(nullptr, {std::any(OpenType::AutoCruit)});
        return;
    }
    // One use is spent, and the plan runs.
    --defaultCount;
    SetCountShow();
    StartCoroutine(NormalStrategy());
}

bool UIAutoBuild::StartPlan() {
    if (inBuild || !autoTower) return false;
    StartCoroutine(NormalStrategy());
    return true;
}

// ---- The plan ----

lf::Routine UIAutoBuild::NormalStrategy() {
    if (!autoTower) co_return;
    const SeatMap* g1 = &autoTower->GetTower_1();
    const SeatMap* g2 = &autoTower->GetTower_2();
    const SeatMap* g3 = &autoTower->GetTower_3();
    // Running; every step open; the button off.
    inBuild = true;
    lv_1Build = lv_1Up = lv_2Build = lv_2Up = lv_3Build = lv_3Up = false;
    SetBtnState(false);
    // Group 1 built and upgraded, then group 2; each step checked at the end of every frame.
    StartCoroutine(BuildTower(g1, 1));
    while (!lv_1Build)
        co_await lf::EndOfFrame{};
    StartCoroutine(UpTower(g1, 1));
    while (!lv_1Up)
        co_await lf::EndOfFrame{};
    StartCoroutine(BuildTower(g2, 2));
    while (!lv_2Build)
        co_await lf::EndOfFrame{};
    StartCoroutine(UpTower(g2, 2));
    while (!lv_2Up)
        co_await lf::EndOfFrame{};
    // Group 3 only once groups 1 and 2 are full.
    if (CheckBuildAndUpFull(*g1) && CheckBuildAndUpFull(*g2)) {
        StartCoroutine(BuildTower(g3, 3));
        while (!lv_3Build)
            co_await lf::EndOfFrame{};
        StartCoroutine(UpTower(g3, 3));
    } else {
        lv_3Up = true;
    }
    // The plan ends once group 3 is upgraded, or skipped.
    while (!lv_3Up)
        co_await lf::EndOfFrame{};
    inBuild = false;
    LogHelper::LogError("建造升级计算完毕");
}

lf::Routine UIAutoBuild::BuildTower(const SeatMap* group, int index) {
    TowerManager* roster = TowerManager::Instance();
    // The group's seats that are in the seat table and empty, in the group's order, shuffled.
    std::vector<lf::Vector3Int> seats;
    if (roster)
        for (const auto& [seat, tower] : *group)
            if (FreeSeat(*roster, seat)) seats.push_back(seat);
    ListRandom(seats);
    // Each seat in turn; a seat that cannot be afforded is skipped for this press.
    for (const lf::Vector3Int& seat : seats) {
        roster = TowerManager::Instance();
        const std::string* id = group->Find(seat);
        if (!roster || !id) break;
        if (roster->AutoBuild(*id, seat)) co_await lf::WaitForSecondsRealtime{0.1};
    }
    // This group's builds are done, and the plan moves on.
    (index == 1 ? lv_1Build : index == 2 ? lv_2Build : lv_3Build) = true;
}

lf::Routine UIAutoBuild::UpTower(const SeatMap* group, int index) {
    TowerManager* roster = TowerManager::Instance();
    // The group's seats holding a tower of level 2 or lower, in the group's order, shuffled.
    std::vector<lf::Vector3Int> seats;
    if (roster)
        for (const auto& [seat, planned] : *group)
            if (Tower* tower = SeatTower(*roster, seat); tower && tower->Level <= 2) seats.push_back(seat);
    ListRandom(seats);
    // Each tower raised as far as the energy allows before the next one is tried.
    for (const lf::Vector3Int& seat : seats) {
        for (;;) {
            roster = TowerManager::Instance();
            Tower* tower = roster ? SeatTower(*roster, seat) : nullptr;
            if (!tower || !roster->AutoGrowUp(tower, seat)) break;
            co_await lf::WaitForSecondsRealtime{0.1};
        }
    }
    // This group's upgrades are done, and the plan moves on.
    (index == 1 ? lv_1Up : index == 2 ? lv_2Up : lv_3Up) = true;
}

// ---- Checks ----

bool UIAutoBuild::CheckBuildAndUpFull(const SeatMap& group) {
    TowerManager* roster = TowerManager::Instance();
    return roster && LookAt(*roster, group).full;
}

bool UIAutoBuild::CheckTowerBuild(const SeatMap& group) {
    TowerManager* roster = TowerManager::Instance();
    return roster && CanBuild(*roster, LookAt(*roster, group));
}

bool UIAutoBuild::CheckTowerUp(const SeatMap& group) {
    TowerManager* roster = TowerManager::Instance();
    return roster && CanUp(*roster, LookAt(*roster, group));
}

bool UIAutoBuild::CheckOperation() {
    if (!autoTower) return false;
    TowerManager* roster = TowerManager::Instance();
    if (!roster) return false;
    const GroupState g1 = LookAt(*roster, autoTower->GetTower_1());
    const GroupState g2 = LookAt(*roster, autoTower->GetTower_2());
    const GroupState g3 = LookAt(*roster, autoTower->GetTower_3());
    return CanBuild(*roster, g1) || CanUp(*roster, g1) || CanBuild(*roster, g2) || CanUp(*roster, g2) ||
           CanBuild(*roster, g3) || (g1.full && g2.full && CanUp(*roster, g3));
}

lf::Routine UIAutoBuild::Availability() {
    // Off for the first 2 s of real time.
    SetBtnState(false);
    co_await lf::WaitForSecondsRealtime{2};
    // While a plan runs, frame by frame; otherwise the check, once a second of real time.
    for (;;) {
        if (inBuild) {
            co_await lf::NextFrame{};
            continue;
        }
        SetBtnState(CheckOperation());
        co_await lf::WaitForSecondsRealtime{1};
    }
}

void UIAutoBuild::ListRandom(std::vector<lf::Vector3Int>& list) {
    // Fisher-Yates: position i takes a uniformly drawn element of positions i .. n - 1.
    const int n = static_cast<int>(list.size());
    for (int i = 0; i + 1 < n; ++i) {
        const int j = lf::Random::Range(i, n);
        if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}
