#include "towers/core/TowerManager.h"

#include <algorithm>

#include "engine/core/ModuleState.h"
#include "towers/core/Tower.h"

namespace {
// Where the running battle's roster is found: set when it wakes, cleared when it goes, renewed at every
// engine reset.
struct RosterState {
    lf::Ref<TowerManager> current;
};
lf::Ref<TowerManager>& Current() {
    return lf::ModuleState<RosterState>().current;
}
}  // namespace

TowerManager* TowerManager::Instance() {
    return Current().Get();
}

TowerManager::TowerManager(const TowerManager& other)
    : lf::Component(other), SpecialGrowUpOff(other.SpecialGrowUpOff) {}

TowerManager::~TowerManager() = default;

void TowerManager::Awake() {
    Current() = this;
}

void TowerManager::OnDestroy() {
    if (Current().Get() == this) Current().Reset();
}

void TowerManager::Init(HeroClass hero) {
    currHero = hero;
    seatToTowerDict.Clear();
}

void TowerManager::CollectionTalentValue() {}

void TowerManager::InitTowerList(const std::vector<std::string>& list) {
    useTowerList = list;
    towerCostArray.assign(std::max<std::size_t>(2, useTowerList.size()), std::string());
}

void TowerManager::RegisterSeat(lf::Vector3Int seat, bool set) {
    if (set)
        seatToTowerDict.Add(seat, lf::Ref<Tower>());
    else
        seatToTowerDict.Remove(seat);
}

void TowerManager::UnRegisterSeat(lf::Vector3Int seat) {
    seatToTowerDict.Remove(seat);
}

bool TowerManager::GetTowerFormSeat(lf::Vector3Int seat, Tower*& tower) const {
    tower = nullptr;
    const lf::Ref<Tower>* found = seatToTowerDict.Find(seat);
    if (!found) return false;
    tower = found->Get();
    return true;
}

int TowerManager::HasTower(lf::Vector3Int seat, Tower*& tower) const {
    if (!GetTowerFormSeat(seat, tower)) return -1;
    return tower ? 1 : 0;
}

std::vector<lf::Vector3Int> TowerManager::GetTotalEmptySeat() const {
    std::vector<lf::Vector3Int> seats;
    for (const auto& [seat, tower] : seatToTowerDict)
        if (!tower) seats.push_back(seat);
    return seats;
}

std::optional<lf::Vector3Int> TowerManager::GetRandomEmptySeat() const {
    return std::nullopt;
}

void TowerManager::RegisterSeatSign(lf::Vector3Int seat, SeatSign sign) {
    seatToSignDict[seat] = sign;
}

std::shared_ptr<TowerData> TowerManager::LoadTowerData(const std::string&) {
    return nullptr;
}
lf::Ref<lf::GameObject> TowerManager::GetTowerPrefab(const std::string&) {
    return {};
}
float TowerManager::LoadAtkBaseUp(TowerClass, HeroClass) {
    return 0;
}
void TowerManager::GetGeneralTalentList(std::vector<std::shared_ptr<TowerTalent>>& assets,
                                        std::vector<int>& levels) {
    assets.clear();
    levels.clear();
}
void TowerManager::GetSpTalent(const std::string&, std::shared_ptr<TowerTalent>& asset, int& level) {
    asset.reset();
    level = 0;
}
void TowerManager::GetClassTalentList(TowerClass, std::vector<std::shared_ptr<TowerTalent>>& assets,
                                      std::vector<int>& levels) {
    assets.clear();
    levels.clear();
}
void TowerManager::GetBuildCost(const std::string&, lf::Vector3Int, int, int& cost, float& off) {
    cost = -1;
    off = 0;
}
void TowerManager::GetBuildCost(int, lf::Vector3Int, std::shared_ptr<TowerData>& data, int& cost,
                                float& off) {
    data.reset();
    cost = -1;
    off = 0;
}
void TowerManager::GetBuildSale(const std::string&, int, int& cost, float& buff) {
    cost = -1;
    buff = 0;
}
float TowerManager::GetBuildOffFormTalent() {
    return 0;
}
float TowerManager::GetGrowUpOffFormTalent() {
    return 0;
}
float TowerManager::GetSaleRiseFormTalent() {
    return 0;
}
void TowerManager::GetTowerBuildCostArray() {}
void TowerManager::GetTowerOpeartopmCostArray() {}
void TowerManager::WhenClickSeat(const lf::RaycastHit2D&, lf::Vector3Int seat) {
    currOpeationSeat = seat;
}
void TowerManager::WhenBuildClick(int) {}
void TowerManager::WhenGrowUpClick() {}
void TowerManager::WhenSaleClick() {}
void TowerManager::SetOpeningTower(bool) {}
void TowerManager::UpdateOpeningWindowInfo() {}
void TowerManager::GrowUp() {}
Tower* TowerManager::BuildTower(lf::Vector3Int, const std::string&, std::shared_ptr<TowerData>, int, bool) {
    return nullptr;
}
Tower* TowerManager::BuildTower(lf::Vector3Int, const std::string&, int, bool) {
    return nullptr;
}
void TowerManager::EffectGrowUp(lf::Vector3Int) {}
bool TowerManager::CheckBuild(const std::string&, lf::Vector3Int) {
    return false;
}
bool TowerManager::CheckUp(Tower*, lf::Vector3Int) {
    return false;
}
bool TowerManager::AutoGrowUp(Tower*, lf::Vector3Int) {
    return false;
}
std::string TowerManager::GetRandomTower() const {
    return {};
}
void TowerManager::WhenClickFocus(const lf::RaycastHit2D&) {}
void TowerManager::OnIUnitRecycle(const QMsgDispatcher::ParamList&) {}
void TowerManager::Sale() {}
void TowerManager::Build(int, lf::Vector3Int) {}
bool TowerManager::AutoBuild(const std::string&, lf::Vector3Int) {
    return false;
}
void TowerManager::EffectBuildAndSale(lf::Vector3Int) {}
int TowerManager::WholePrice(int cost, float off) {
    return static_cast<int>((1 - off) * static_cast<float>(cost));
}
void TowerManager::PlayEffect(lf::Ref<lf::GameObject>&, const char*, lf::Vector3Int) {}
void TowerManager::BuildPaid(const std::string&, std::shared_ptr<TowerData>, int, float) {}
void TowerManager::GrowUpPaid() {}
