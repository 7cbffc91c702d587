/*
 * Keeps the table of board seats and their towers, works out what building, upgrading and selling
 * cost, and carries those operations out. A tap on a seat sets currOpeationSeat and
 * currOperationTower, fills towerCostArray and opens a ring through the steps callbacks; the
 * ring's choice then works on that same pair. Auto-builds set the pair themselves before joining
 * the same paid paths. Every price starts in GetBuildCost or GetBuildSale, which report a raw cost
 * and a fraction separately, with -1 for no price. Tower configurations and talent lookups are
 * cached on first use, so Init has to supply the talent collection before they are asked for.
 */
#include "towers/core/TowerManager.h"

#include <algorithm>
#include <any>
#include <climits>
#include <string>
#include <utility>

#include "battle/hud/BloodUI.h"
#include "battle/stage/StageManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ModuleState.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/events/GameHooks.h"
#include "foundation/log/LogHelper.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/TowerData.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "profile/SaveData.h"
#include "towers/core/Tower.h"
#include "towers/talents/TowerTalent.h"
#include "towers/talents/TowerTalent1005.h"
#include "towers/talents/TowerTalent1006.h"
#include "towers/talents/TowerTalent1007.h"
#include "towers/talents/TowerTalentCollection.h"

using namespace lf;

namespace {

// Where the running battle's roster is found: set when it wakes, cleared when it goes, renewed at every
// engine reset.
struct RosterState {
    Ref<TowerManager> current;
};
// Hands out the reference itself, so that Awake can assign through it and OnDestroy can reset it.
Ref<TowerManager>& Current() {
    return ModuleState<RosterState>().current;
}

constexpr const char* kRefused = "嘟嘟嘟";
constexpr const char* kEffectBundle = "ABPrefab/Effect/Common";
constexpr int kAllStages = INT_MAX;

}  // namespace

TowerManager* TowerManager::Instance() {
    return Current().Get();
}

// Takes over only SpecialGrowUpOff. The other members this class adds start from their defaults,
// so a copy has an empty seat table and messageRegistered_ false, and registers for messages on
// its own account in InitTowerList.
TowerManager::TowerManager(const TowerManager& other)
    : Component(other), IMsgReceiver(other), SpecialGrowUpOff(other.SpecialGrowUpOff) {}

TowerManager::~TowerManager() = default;

void TowerManager::Awake() {
    Current() = this;
}

void TowerManager::OnDestroy() {
    // Unregisters only if InitTowerList got as far as registering, as a roster can go before its
    // loadout was ever set.
    if (messageRegistered_) {
        QMsgDispatcher::UnRegisterGlobalMsg(Ref<IMsgReceiver>(this), MsgName::IUnitRecycle);
        messageRegistered_ = false;
    }
    // Another roster may have woken and taken the slot before this one goes; the comparison keeps
    // its entry from being wiped.
    if (Current().Get() == this) Current().Reset();
}

// ---- Life cycle ----

void TowerManager::Init(HeroClass hero) {
    currHero = hero;
    // Empties the seat table, so seats registered before this call would be lost.
    seatToTowerDict.Clear();
    GameObject* parent = GameObject::Find("SceneObj/TowerParent");
    // Stays null when the scene has no such object; BuildTower then passes a null parent on.
    towerParent = parent ? &parent->GetTransform() : nullptr;
    tCol = TowerTalentCollection::TCol();
    // Has to follow the assignment of tCol, which it reads to sum the talents.
    CollectionTalentValue();
}

// Adds up what each general talent contributes at its level and passes the five totals to the
// display step. It asks the collection directly and leaves the cache of GetGeneralTalentList
// untouched. Without a collection the panel still gets the totals as they were initialised.
void TowerManager::CollectionTalentValue() {
    TalentStatistical sums;
    if (tCol) {
        std::vector<std::shared_ptr<TowerTalent>> assets;
        std::vector<int> levels;
        tCol->GetGeneralTalentListAsset(assets, levels, kAllStages);
        // Assets and levels are parallel lists, joined by index; the loop ends with the shorter
        // one and passes over null assets.
        for (std::size_t i = 0; i < assets.size() && i < levels.size(); ++i)
            if (assets[i]) assets[i]->StatisticalValue(sums, levels[i]);
    }
    steps.DisplayTalentStatisticalPanel(sums.atkValue, sums.speedValue, sums.critValue, sums.critDamageValue,
                                        sums.rangeValue);
}

void TowerManager::InitTowerList(const std::vector<std::string>& list) {
    // The loadout is complete by now (hero skills add their ids before), so the roster keeps its own copy.
    useTowerList = list;
    // At least two slots even for a shorter loadout, because the upgrade-and-sell ring uses slots
    // 0 and 1 whatever the number of towers. One tower gives 2 slots, five towers give 5.
    towerCostArray.assign(std::max<std::size_t>(2, useTowerList.size()), std::string());
    // The flag keeps a second call from registering the handler twice; the loadout above is
    // replaced on each call.
    if (!messageRegistered_) {
        QMsgDispatcher::RegisterGlobalMsg(Ref<IMsgReceiver>(this), MsgName::IUnitRecycle,
                                          {this, &TowerManager::OnIUnitRecycle});
        messageRegistered_ = true;
    }
}

// ---- Seats ----

void TowerManager::RegisterSeat(Vector3Int seat, bool set) {
    if (set)
        seatToTowerDict.Add(seat, Ref<Tower>());
    else
        seatToTowerDict.Remove(seat);
}

void TowerManager::UnRegisterSeat(Vector3Int seat) {
    seatToTowerDict.Remove(seat);
}

// The return value tells whether the seat is registered, not whether it holds a tower: an empty
// seat gives true with a null tower. Callers must test the pointer before using it.
bool TowerManager::GetTowerFormSeat(Vector3Int seat, Tower*& tower) const {
    tower = nullptr;
    const Ref<Tower>* found = seatToTowerDict.Find(seat);
    if (!found) return false;
    tower = found->Get();
    return true;
}

int TowerManager::HasTower(Vector3Int seat, Tower*& tower) const {
    if (!GetTowerFormSeat(seat, tower)) return -1;
    return tower ? 1 : 0;
}

// Walks the whole table and returns copies of the coordinates, so the caller may build on the
// seats while going through the result.
std::vector<Vector3Int> TowerManager::GetTotalEmptySeat() const {
    std::vector<Vector3Int> seats;
    for (const auto& [seat, tower] : seatToTowerDict)
        if (!tower) seats.push_back(seat);
    return seats;
}

std::optional<Vector3Int> TowerManager::GetRandomEmptySeat() const {
    const std::vector<Vector3Int> empty = GetTotalEmptySeat();
    // Leaves before the draw, since an empty list has no valid index.
    if (empty.empty()) return std::nullopt;
    // Counts on Range leaving out its upper bound: with 3 empty seats the index must be 0, 1 or 2.
    return empty[static_cast<std::size_t>(Random::Range(0, static_cast<int>(empty.size())))];
}

// Signs have their own table, apart from the towers, so UnRegisterSeat leaves a seat's sign in
// place. GetBuildCost reads it to decide whether a first-level build is free.
void TowerManager::RegisterSeatSign(Vector3Int seat, SeatSign sign) {
    seatToSignDict.Set(seat, sign);
}

// ---- Configuration and art ----

std::shared_ptr<TowerData> TowerManager::LoadTowerData(const std::string& towerId) {
    auto found = towerDataDict.find(towerId);
    if (found != towerDataDict.end()) return found->second;
    // Cached for the battle, a missing one too.
    std::shared_ptr<TowerData> data = ABOperation::Load<TowerData>("Config", "ABPrefab/Tower/" + towerId);
    towerDataDict.emplace(towerId, data);
    return data;
}

// Loads from the same bundle path as the tower's configuration, under another asset name. Unlike
// the configuration, the result is not kept here.
Ref<GameObject> TowerManager::GetTowerPrefab(const std::string& towerId) {
    return ABOperation::Load<GameObject>("TowerPrefab", "ABPrefab/Tower/" + towerId);
}

// Adds two shares: the entry for the hero's level in the configured list, and the worn skin's
// bonus. A missing configuration or an empty list only drops the first share, while a class of
// None on either side gives 0 for both.
float TowerManager::LoadAtkBaseUp(TowerClass theTowerClass, HeroClass theHeroClass) {
    if (theTowerClass == TowerClass::None || theHeroClass == HeroClass::None) return 0;
    float bonus = 0;
    if (const HeroDataCollection* config = HeroState::HeroConfig()) {
        const std::vector<float>& list = config->HeroUpAtkList;
        const int level = SaveData::GetHeroLevel(theHeroClass);
        if (list.empty()) {
            Debug::LogWarning("英雄攻击加成列表为空");
        } else {
            // Level 1 reads the first entry; a level outside the list reads the nearest end.
            const int index = std::clamp(level - 1, 0, static_cast<int>(list.size()) - 1);
            if (index != level - 1)
                Debug::LogWarning("英雄等级" + std::to_string(level) + "超出攻击加成列表，取第" +
                                  std::to_string(index + 1) + "项");
            bonus = list[static_cast<std::size_t>(index)];
        }
    }
    // The worn skin's share belongs to the skins (a higher layer).
    bonus += GameHooks::Get().HeroSkinAtkBonus(theHeroClass, SaveData::GetHeroWearSuit(theHeroClass));
    return bonus;
}

// ---- Talent caches ----

void TowerManager::GetGeneralTalentList(std::vector<std::shared_ptr<TowerTalent>>& assets,
                                        std::vector<int>& levels) {
    if (!generalTalentCached) {
        // Marked before the query and whatever it yields, so an empty result is cached too and not
        // asked for again. A request made while tCol is still null would therefore fix an empty
        // list.
        generalTalentCached = true;
        generalTalentList.clear();
        generalTalentLvList.clear();
        if (tCol) tCol->GetGeneralTalentListAsset(generalTalentList, generalTalentLvList, kAllStages);
    }
    // The caller gets copies of the lists, so reordering them does not disturb the cache; the
    // talent objects themselves remain shared.
    assets = generalTalentList;
    levels = generalTalentLvList;
}

void TowerManager::GetSpTalent(const std::string& towerId, std::shared_ptr<TowerTalent>& asset, int& level) {
    // Tests for the key, not for a non-null asset, so a tower without a special talent is looked
    // up once as well. Both maps are filled together and must keep the same keys.
    if (!spTalentDict.contains(towerId)) {
        std::shared_ptr<TowerTalent> found;
        int lv = 0;
        bool available = false;
        if (tCol) tCol->GetSpTalentAsset(towerId, kAllStages, found, lv, available);
        spTalentDict[towerId] = found;
        spTalentLvDict[towerId] = lv;
    }
    asset = spTalentDict[towerId];
    level = spTalentLvDict[towerId];
}

void TowerManager::GetClassTalentList(TowerClass classT, std::vector<std::shared_ptr<TowerTalent>>& assets,
                                      std::vector<int>& levels) {
    // An empty list counts as cached, since the key alone is tested. The asset and level maps are
    // written as a pair to keep their indexes matching.
    if (!classTalentDict.contains(classT)) {
        std::vector<std::shared_ptr<TowerTalent>> list;
        std::vector<int> lvs;
        if (tCol) tCol->GetClassTalentListAsset(classT, list, lvs, kAllStages);
        classTalentDict[classT] = std::move(list);
        classTalentLvDict[classT] = std::move(lvs);
    }
    assets = classTalentDict[classT];
    levels = classTalentLvDict[classT];
}

// ---- Prices ----

int TowerManager::WholePrice(int cost, float off) {
    StageManager* stage = StageManager::Instance();
    const float price =
        stage ? stage->CheckEnergyCost(static_cast<float>(cost), off) : (1 - off) * static_cast<float>(cost);
    return static_cast<int>(price);
}

void TowerManager::LogRefused() {
    Debug::Log(kRefused);
}

// A price of 0 passes, which lets free builds through, while a negative price means there is
// nothing to buy. Without a stage there is no energy to draw on and the answer is false.
bool TowerManager::Affordable(int cost, float off) {
    const int price = WholePrice(cost, off);
    StageManager* stage = StageManager::Instance();
    return price >= 0 && stage && stage->Energy() >= static_cast<float>(price);
}

void TowerManager::GetBuildCost(const std::string& towerId, Vector3Int seat, int targetlevel, int& cost,
                                float& off) {
    // An unknown tower or a level outside 1 to 3 leaves -1 with a discount of 0. Without a stage,
    // WholePrice then yields exactly -1, which Affordable refuses; a discount such as 0.1 would
    // turn it into -0.9 and cut it to 0.
    cost = -1;
    off = 0;
    std::shared_ptr<TowerData> data = LoadTowerData(towerId);
    if (!data) return;
    switch (targetlevel) {
        case 1: {
            const SeatSign* sign = seatToSignDict.Find(seat);
            // A seedling seat waives only the first-level price; the upgrade cases below never
            // look at the sign.
            cost = sign && *sign == SeatSign::Seedling ? 0 : data->cost1;
            // The wall's fraction and the hero skill's are added, not multiplied: 0.1 and 0.2 take
            // 0.3 off.
            off = GetBuildOffFormTalent() + hs4002BuildOff;
            break;
        }
        case 2:
            // The flat reduction comes off before the percentage. With a cost of 80 and a
            // reduction of 100 the floor gives 0 instead of a negative cost, which would read as
            // no price.
            cost = std::max(0, data->cost2 - SpecialGrowUpOff);
            off = GetGrowUpOffFormTalent() + hs4002GrowUpOff;
            break;
        case 3:
            cost = std::max(0, data->cost3 - SpecialGrowUpOff);
            off = GetGrowUpOffFormTalent() + hs4002GrowUpOff;
            break;
        default:
            break;
    }
}

// Prices a loadout entry for a first-level build and hands back its configuration as well, so that
// the build need not load it again. An index outside the loadout leaves data null and cost at -1.
void TowerManager::GetBuildCost(int index, Vector3Int seat, std::shared_ptr<TowerData>& data, int& cost,
                                float& off) {
    data.reset();
    cost = -1;
    off = 0;
    if (index < 0 || index >= static_cast<int>(useTowerList.size())) return;
    const std::string& id = useTowerList[static_cast<std::size_t>(index)];
    data = LoadTowerData(id);
    GetBuildCost(id, seat, 1, cost, off);
}

// The base is the sum of the configured costs up to the tower's level, without the discounts or
// free seats that applied when it was built. Costs of 100 and 150 make 250 at level 2. The bonus
// is set even when the cost stays -1.
void TowerManager::GetBuildSale(const std::string& towerId, int targetLevel, int& cost, float& buff) {
    cost = -1;
    buff = GetSaleRiseFormTalent();
    std::shared_ptr<TowerData> data = LoadTowerData(towerId);
    if (!data) return;
    switch (targetLevel) {
        case 1:
            cost = data->cost1;
            break;
        case 2:
            cost = data->cost1 + data->cost2;
            break;
        case 3:
            cost = data->cost1 + data->cost2 + data->cost3;
            break;
        default:
            break;
    }
}

// Goes from the entry to a talent id, from there to the player's wall level, and then to the
// talent asset; a gap anywhere on the way means no discount. The result is a fraction.
float TowerManager::WallDiscount(int entry) {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) return 0;
    const std::string id = config->GetTowerBuildTalentID(entry);
    if (id.empty()) return 0;
    const int level = SaveData::GetTalentWallLevel(id);
    // Level 0 means the talent is not owned. Owned levels start at 1 while CostOff counts from 0,
    // so level 1 reads index 0.
    if (level <= 0) return 0;
    std::shared_ptr<TowerTalent> talent = TowerTalentCollection::GetAssetFormID(id);
    if (!talent) return 0;
    // Each entry names a talent of its own kind.
    switch (entry) {
        case 0:
            if (auto* build = dynamic_cast<TowerTalent1005*>(talent.get())) return build->CostOff(level - 1);
            break;
        case 1:
            if (auto* upgrade = dynamic_cast<TowerTalent1006*>(talent.get()))
                return upgrade->CostOff(level - 1);
            break;
        case 2:
            if (auto* sale = dynamic_cast<TowerTalent1007*>(talent.get())) return sale->CostOff(level - 1);
            break;
        default:
            break;
    }
    // Reached when the asset is not of the class its entry calls for, or when the entry is not 0,
    // 1 or 2.
    Debug::LogWarning("价格天赋" + id + "不是所需的种类");
    return 0;
}

float TowerManager::GetBuildOffFormTalent() {
    return WallDiscount(0);
}

float TowerManager::GetGrowUpOffFormTalent() {
    return WallDiscount(1);
}

float TowerManager::GetSaleRiseFormTalent() {
    return WallDiscount(2);
}

float TowerManager::SaleRefund(const std::string& towerId, int level, float& bonus) {
    int base = 0;
    GetBuildSale(towerId, level, base, bonus);
    const GlobalConfig* config = Global::GetGlobalConfig();
    const float percent = config ? config->TowerSalePercent : 0.3f;
    // Keeps -1 as the mark for no such tower or level, where scaling would give -0.3. For a base
    // of 250 and the fallback share of 0.3 the refund is 75, before the bonus.
    return base < 0 ? -1.0f : percent * static_cast<float>(base);
}

void TowerManager::GetTowerBuildCostArray() {
    towerCostArray.assign(std::max<std::size_t>(2, useTowerList.size()), std::string());
    // Seedling seats make the price depend on the seat, so the current seat must be set before
    // this is called.
    const Vector3Int seat = currOpeationSeat.value_or(Vector3Int{});
    for (std::size_t i = 0; i < useTowerList.size(); ++i) {
        std::shared_ptr<TowerData> data;
        int cost = -1;
        float off = 0;
        GetBuildCost(static_cast<int>(i), seat, data, cost, off);
        towerCostArray[i] = std::to_string(WholePrice(cost, off));
    }
}

// Slot 0 holds the upgrade price or the top-level text, slot 1 the sale amount. Without a current
// tower both stay blank.
void TowerManager::GetTowerOpeartopmCostArray() {
    towerCostArray.assign(std::max<std::size_t>(2, useTowerList.size()), std::string());
    Tower* tower = currOperationTower.Get();
    if (!tower) return;
    const Vector3Int seat = currOpeationSeat.value_or(tower->useV3);
    int cost = -1;
    float off = 0;
    if (tower->Level <= 2) GetBuildCost(tower->towerID, seat, tower->Level + 1, cost, off);
    towerCostArray[0] = tower->Level > 2 || cost < 0
                            ? RVLocalization::GetText("UI_UITowerManagerText_MAX_LEVEL")
                            : std::to_string(WholePrice(cost, off));
    float bonus = 0;
    const float refund = SaleRefund(tower->towerID, tower->Level, bonus);
    StageManager* stage = StageManager::Instance();
    const float paid = stage ? stage->CheckEnergyAdd(refund, bonus, false) : (1 + bonus) * refund;
    // Same formula as SaleCurrent, so the ring shows what the sale will test. A refund of 75 with
    // a bonus of 0.1 is 82.5 under the plain formula and is shown as 82.
    towerCostArray[1] = std::to_string(static_cast<int>(paid));
}

// ---- Rings and operations ----

void TowerManager::WhenClickSeat(const RaycastHit2D&, Vector3Int seat) {
    // The seat and its tower become the current ones.
    currOpeationSeat = seat;
    Tower* tower = nullptr;
    // An unregistered seat gives a null tower just as an empty one does, so the build ring opens
    // for both.
    GetTowerFormSeat(seat, tower);
    currOperationTower = tower;
    if (!tower) {
        // The build ring with one price per loadout entry.
        GetTowerBuildCostArray();
        steps.OpenBuildOpeartion(seat, towerCostArray);
        return;
    }
    // The upgrade-and-sell ring with the tower's range.
    GetTowerOpeartopmCostArray();
    SetOpeningTower(true);
    steps.OpenTowerOpeartion(seat, towerCostArray, tower->range);
}

// Each ring choice ends here, whether its operation went through or was refused.
void TowerManager::CloseRing() {
    steps.ClearCancelAction();
    steps.CloseOpeningWindow();
}

void TowerManager::WhenBuildClick(int index) {
    Build(index, currOpeationSeat.value_or(Vector3Int{}));
    CloseRing();
}

void TowerManager::WhenGrowUpClick() {
    GrowUp();
    CloseRing();
}

void TowerManager::WhenSaleClick() {
    Sale();
    CloseRing();
}

// Passing false also forgets the tower, after telling it. GrowUp and Sale find nothing to work on
// from then on, so they have to run first.
void TowerManager::SetOpeningTower(bool set) {
    if (Tower* tower = currOperationTower.Get()) tower->SetInOpenTowerOperation(set);
    if (!set) currOperationTower.Reset();
}

void TowerManager::UpdateOpeningWindowInfo() {
    // The callback is tested for registration before it is called; without one the ring counts as
    // closed.
    if (!steps.IsOpening.IsRegistered() || !steps.IsOpening()) return;
    // The current tower tells which ring is open: with one it is the upgrade-and-sell ring,
    // refreshed as kind 0, otherwise the build ring as kind 1.
    if (currOperationTower) {
        GetTowerOpeartopmCostArray();
        steps.RefreshBuildPrice(0, towerCostArray);
    } else {
        GetTowerBuildCostArray();
        steps.RefreshBuildPrice(1, towerCostArray);
    }
}

void TowerManager::Build(int index, Vector3Int v3Int) {
    BuildOnSeat(index, v3Int);
}

std::optional<Vector3Int> TowerManager::BuildOnSeat(int index, Vector3Int v3Int) {
    // The price of the entry on the seat; refused when it cannot be paid.
    std::shared_ptr<TowerData> data;
    int cost = -1;
    float off = 0;
    GetBuildCost(index, v3Int, data, cost, off);
    if (!Affordable(cost, off)) {
        Debug::Log(kRefused);
        return std::nullopt;
    }
    return BuildPaid(useTowerList[static_cast<std::size_t>(index)], std::move(data), cost, off);
}

// Assumes the caller has checked the price and set currOpeationSeat, because the seat is taken
// from there and not passed in.
Vector3Int TowerManager::BuildPaid(const std::string& id, std::shared_ptr<TowerData> data, int cost,
                                   float off) {
    const Vector3Int seat = currOpeationSeat.value_or(Vector3Int{});
    // The tower on the current seat.
    Tower* tower = BuildTower(seat, id, std::move(data), 1, true);
    // The charge, not cut to a whole number.
    if (StageManager* stage = StageManager::Instance()) stage->EnegryCost(static_cast<float>(cost), off);
    // The build's effect and sound; the battle hears of the build.
    EffectBuildAndSale(seat);
    AudioController::Instance()->SoundPlay(AudioName::Battle_TowerBuild);
    OnUIBuildClick.Raise(tower, seat, WholePrice(cost, off));
    return seat;
}

void TowerManager::GrowUp() {
    Tower* tower = currOperationTower.Get();
    if (!tower) {
        Debug::Log(kRefused);
        return;
    }
    // Refused at the top level or when the next level cannot be paid.
    int cost = -1;
    float off = 0;
    const Vector3Int seat = currOpeationSeat.value_or(tower->useV3);
    // At level 3 no price is asked for, and the test below refuses on the level alone.
    if (tower->Level < 3) GetBuildCost(tower->towerID, seat, tower->Level + 1, cost, off);
    if (tower->Level >= 3 || !Affordable(cost, off)) {
        Debug::Log(kRefused);
        return;
    }
    GrowUpPaid();
}

// Shared by the ring's upgrade and AutoGrowUp, both of which have checked level and energy before.
// It does not check again.
void TowerManager::GrowUpPaid() {
    Tower* tower = currOperationTower.Get();
    if (!tower) return;
    const Vector3Int seat = currOpeationSeat.value_or(tower->useV3);
    // Read before LevelUp, because the listeners are told level + 1 and must not count the raised
    // level twice.
    const int level = tower->Level;
    int cost = -1;
    float off = 0;
    GetBuildCost(tower->towerID, seat, level + 1, cost, off);
    // The hint's price of the level after next.
    float next = Tower::kNoNextCost;
    if (level + 1 < 3) {
        int nextCostWhole = -1;
        float nextOff = 0;
        GetBuildCost(tower->towerID, seat, level + 2, nextCostWhole, nextOff);
        next = static_cast<float>(WholePrice(nextCostWhole, nextOff));
    }
    // The new level, with the price of the one after; the listeners of an upgrade hear.
    tower->LevelUp(next);
    Global::TowerGrowUp(tower, level + 1);
    Global::TowerLevelUp();
    // The upgrade's effect and sound.
    EffectGrowUp(seat);
    AudioController::Instance()->SoundPlay(AudioName::Battle_TowerUpgrade);
    // The same charge rule as a build.
    if (StageManager* stage = StageManager::Instance()) stage->EnegryCost(static_cast<float>(cost), off);
    // The battle hears of the upgrade.
    OnUIGrowClick.Raise(tower, seat);
}

void TowerManager::Sale() {
    SaleCurrent();
}

std::optional<Vector3Int> TowerManager::SaleCurrent() {
    Tower* tower = currOperationTower.Get();
    if (!tower) return std::nullopt;
    // The refund with its bonus; refused below 0.
    float bonus = 0;
    const float refund = SaleRefund(tower->towerID, tower->Level, bonus);
    StageManager* stage = StageManager::Instance();
    const float paid = stage ? stage->CheckEnergyAdd(refund, bonus, false) : (1 + bonus) * refund;
    // Cutting to a whole number turns anything between -1 and 0 into 0, so the refund itself is
    // tested too.
    if (static_cast<int>(paid) < 0 || refund < 0) {
        Debug::Log(kRefused);
        return std::nullopt;
    }
    // Gone at once; the seat is cleared by the tower's disable step.
    const Vector3Int seat = currOpeationSeat.value_or(tower->useV3);
    // Level and instance id are read before Recycle. The sale event carries these values instead
    // of a pointer to a tower that has already been handed back.
    const int level = tower->Level;
    const int towerInstance = tower->GetInstanceID();
    tower->Recycle(true);
    EffectBuildAndSale(seat);
    if (stage) stage->TakeEnegry(refund, bonus, false, Vector3{}, false, false);
    OnUISaleClick.Raise(seat, level, towerInstance);
    return seat;
}

Tower* TowerManager::BuildTower(Vector3Int seat, const std::string& id, std::shared_ptr<TowerData> data,
                                int lv, bool dailyCount) {
    // A build the player makes counts towards the daily tasks.
    if (dailyCount) Global::BuildTower();
    // A new copy of the id's template under the tower parent.
    Ref<GameObject> prefab = GetTowerPrefab(id);
    if (!prefab || !data) {
        Debug::LogError("炮塔" + id + "缺少模板或配置");
        return nullptr;
    }
    GameObject* go = nullptr;
    // Without a pool manager the template is cloned directly. Either way the copy goes under
    // towerParent.
    if (PoolManager* pool = PoolManager::Instance())
        go = pool->Get(prefab.Get(), towerParent.Get(), id, false);
    else
        go = Instantiate(prefab.Get(), towerParent.Get());
    Tower* tower = go ? go->GetComponent<Tower>() : nullptr;
    if (!tower) {
        Debug::LogError("炮塔" + id + "的模板没有炮塔组件");
        if (go) Destroy(go);
        return nullptr;
    }
    // Draw order of the art, the plinth and the shadow.
    Transform& root = go->GetTransform();
    if (Transform* art = root.Find("Puppet"))
        if (auto* skeleton = art->GetGameObject().GetComponent<SkeletonAnimation>())
            skeleton->sortingOrder = -300;
    Transform* stack = root.Find("Stack");
    if (stack)
        if (auto* sprite = stack->GetGameObject().GetComponent<SpriteRenderer>())
            sprite->SetSortingOrder(-301);
    if (Transform* shadow = root.Find("Shadow"))
        if (auto* sprite = shadow->GetGameObject().GetComponent<SpriteRenderer>())
            sprite->SetSortingOrder(-301);
    // On the seat.
    root.SetPosition({static_cast<float>(seat.x), static_cast<float>(seat.y), 0});
    // The hero's bonus, the hint's price, the tower's set-up.
    const float atkUp = LoadAtkBaseUp(data->towerClass, currHero);
    float next = Tower::kNoNextCost;
    // (The hero's auto-attack forms are built at level 3, so they too have none.)
    if (lv < 3) {
        int cost = -1;
        float off = 0;
        // Looks the price up by id through the cache, so the hint follows the same discounts as
        // the later upgrade: a level 1 build shows the price of level 2.
        GetBuildCost(id, seat, lv + 1, cost, off);
        next = static_cast<float>(WholePrice(cost, off));
    }
    // Hands over the present focus too, so a tower built after the focus was chosen learns of it
    // without a new SetFocus message.
    tower->SetInitValue(currUnit, id, std::move(data), seat, atkUp, next, lv);
    // The seat table (the seat is added when it was not registered).
    seatToTowerDict.Set(seat, Ref<Tower>(tower));
    // The plinth: none for the hero's forms, else the theme's.
    if (stack) {
        if (go->Name().find("HS") != std::string::npos) {
            stack->GetGameObject().SetActive(false);
        } else if (StageManager* stage = StageManager::Instance(); stage && stage->ThemeAtlas) {
            if (auto sprite = stage->ThemeAtlas->GetSprite("Stack"))
                if (auto* renderer = stack->GetGameObject().GetComponent<SpriteRenderer>())
                    renderer->SetSprite(sprite);
        }
    }
    // It starts itself one frame later.
    return tower;
}

Tower* TowerManager::BuildTower(Vector3Int seat, const std::string& id, int lv, bool dailyCount) {
    return BuildTower(seat, id, LoadTowerData(id), lv, dailyCount);
}

// Each effect is one object, reused for every seat. The field comes in by reference so that the
// object made on the first call is remembered; if loading fails it stays null and the next call
// tries again.
void TowerManager::PlayEffect(Ref<GameObject>& effect, const char* name, Vector3Int seat) {
    const Vector3 at{static_cast<float>(seat.x), static_cast<float>(seat.y), 0};
    if (!effect) {
        Ref<GameObject> prefab = ABOperation::Load<GameObject>(name, kEffectBundle);
        if (!prefab) return;
        GameObject* made = Instantiate(prefab.Get(), &GetTransform());
        if (!made) return;
        made->GetTransform().SetPosition(at);
        effect = made;
        return;
    }
    // Moved before it is switched on or replayed, so that it does not start at the previous seat.
    effect->GetTransform().SetPosition(at);
    if (!effect->ActiveSelf()) {
        effect->SetActive(true);
        return;
    }
    // The object is already active, so activating it again would change nothing; its particle
    // systems are started directly, including those on inactive children.
    for (ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>(true))
        particles->Play();
}

void TowerManager::EffectBuildAndSale(Vector3Int seat) {
    PlayEffect(effBuild, "vfx_tower_build", seat);
}

void TowerManager::EffectGrowUp(Vector3Int seat) {
    PlayEffect(effGrowUp, "vfx_tower_upgrade", seat);
}

// ---- Auto-build ----

bool TowerManager::CheckBuild(const std::string& towerId, Vector3Int seat) {
    int cost = -1;
    float off = 0;
    GetBuildCost(towerId, seat, 1, cost, off);
    return Affordable(cost, off);
}

bool TowerManager::AutoBuild(const std::string& towerId, Vector3Int seat) {
    int cost = -1;
    float off = 0;
    GetBuildCost(towerId, seat, 1, cost, off);
    if (!Affordable(cost, off)) {
        LogHelper::Log(kRefused);
        return false;
    }
    // BuildPaid builds on the current seat, so it must be set first. It is set only after the
    // price check, which leaves a refused request without effect on it.
    currOpeationSeat = seat;
    LogHelper::Log(towerId);
    BuildPaid(towerId, LoadTowerData(towerId), cost, off);
    return true;
}

// Null and top-level towers are turned down before any price is looked up.
bool TowerManager::CheckUp(Tower* tower, Vector3Int seat) {
    if (!tower || tower->Level >= 3) return false;
    int cost = -1;
    float off = 0;
    GetBuildCost(tower->towerID, seat, tower->Level + 1, cost, off);
    return Affordable(cost, off);
}

bool TowerManager::AutoGrowUp(Tower* tower, Vector3Int seat) {
    // GrowUpPaid works on the current tower and seat, so both are set first. They stay set when
    // the check then refuses, and a null tower clears the current one.
    currOperationTower = tower;
    currOpeationSeat = seat;
    if (!CheckUp(tower, seat)) return false;
    GrowUpPaid();
    return true;
}

// Draws from the loadout with equal chances per entry, so an id listed twice comes up twice as
// often. An empty loadout gives an empty id.
std::string TowerManager::GetRandomTower() const {
    if (useTowerList.empty()) return {};
    return useTowerList[static_cast<std::size_t>(Random::Range(0, static_cast<int>(useTowerList.size())))];
}

// ---- Focus ----

void TowerManager::WhenClickFocus(const RaycastHit2D& hit) {
    // The tapped unit, alive.
    IUnit* unit = hit.collider ? hit.collider->GetGameObject().GetComponent<IUnit>() : nullptr;
    // A tap that hits nothing, something that is not a unit, or a dead unit leaves the present
    // focus as it is.
    if (!unit || unit->IsDead()) return;
    // The old mark goes.
    if (IUnit* old = currUnit.Get())
        if (BloodUI* bar = old->GetEUI()) bar->SetFocus(false);
    // A second tap on the focus cancels it.
    if (currUnit.Get() == unit) {
        // Sent while currUnit still holds the unit; the reference is dropped only afterwards. The
        // mark on its bar was already taken off above.
        QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::CancelFocus, {});
        currUnit.Reset();
        return;
    }
    // A new focus for every tower.
    currUnit = UnitRef(unit);
    if (BloodUI* bar = unit->GetEUI()) {
        bar->RefreshNow();
        bar->SetFocus(true);
    }
    // currUnit is set before the message goes out, so a listener that reads the roster sees the
    // same unit as the message carries.
    QMsgDispatcher::SendGlobalMsg(nullptr, MsgName::SetFocus, {std::any(currUnit)});
}

// Drops the focus when the focused unit is recycled, so that towers built later are not given it
// as their target. Units are matched by id; a message without an int as its first parameter, or
// one for another unit, changes nothing.
void TowerManager::OnIUnitRecycle(const QMsgDispatcher::ParamList& param) {
    const std::optional<int> id = param.Get<int>(0);
    if (id && currUnit && UnitId(currUnit.Get()) == *id) currUnit.Reset();
}
