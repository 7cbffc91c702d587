#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/containers/OrderedDictionary.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Vector3Int.h"
#include "foundation/events/GameEvent.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/TowerClass.h"
#include "towers/core/IUnit.h"
#include "towers/core/RosterSteps.h"
#include "towers/core/SeatSign.h"

namespace lf {
class GameObject;
class Transform;
}  // namespace lf
class Tower;
class TowerData;
class TowerTalent;
class TowerTalentCollection;

// Hashes a seat (column, row, 0) for the seat tables.
struct SeatHash {
    std::size_t operator()(const lf::Vector3Int& v) const {
        return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^
                                      (static_cast<long long>(v.y) << 8) ^ v.z);
    }
};

// The battle's tower roster: every seat of the board and the tower on it, the loadout the build ring
// offers, the focus target, and the prices of builds, upgrades and sales in battle energy (with the
// talent wall's and a hero skill's discounts). It answers taps on seats by opening the rings, carries out
// their choices, builds towers for hero skills, barrier rewards and the auto-build, and caches the
// battle's tower configurations and talent assets. Energy itself belongs to the battle controller.
//
// A component of the battle scene: Instance() is set when it wakes and cleared when it goes, so two
// battles share nothing. Set-up order (by the battle controller): Init, RegisterSeat for each seat while
// the board is laid out, InitTowerList.
class TowerManager : public lf::Component, public IMsgReceiver {
  public:
    using SeatTable = lf::OrderedDictionary<lf::Vector3Int, lf::Ref<Tower>, SeatHash>;

    // The roster of the running battle; none outside a battle.
    static TowerManager* Instance();

    TowerManager() = default;
    TowerManager(const TowerManager& other);
    ~TowerManager() override;

    // ---- Fields ----
    // A flat reduction of every upgrade price, floored at 0; set on the scene's roster object.
    int SpecialGrowUpOff = 0;
    // Build and upgrade discount fractions of a hero skill, wave by wave.
    float hs4002BuildOff = 0;
    float hs4002GrowUpOff = 0;
    // The loadout: the tower ids the build ring offers, in ring order.
    std::vector<std::string> useTowerList;
    HeroClass currHero = HeroClass::None;
    std::map<std::string, std::shared_ptr<TowerData>> towerDataDict;
    SeatTable seatToTowerDict;
    // Seat marks in the order they were first set (the fifth hero's auto-build takes the last seedling).
    lf::OrderedDictionary<lf::Vector3Int, SeatSign, SeatHash> seatToSignDict;
    lf::Ref<lf::Transform> towerParent;
    lf::Ref<Tower> currOperationTower;
    // The seat of the open ring or of the last operation; none before the first.
    std::optional<lf::Vector3Int> currOpeationSeat;
    std::vector<std::string> towerCostArray;
    // (tower, seat): a tower was upgraded through the roster.
    GameEvent<Tower*, lf::Vector3Int> OnUIGrowClick{"TowerManager.OnUIGrowClick"};
    // (seat, level sold, the sold tower component's instance id).
    GameEvent<lf::Vector3Int, int, int> OnUISaleClick{"TowerManager.OnUISaleClick"};
    // (tower, seat, whole price paid).
    GameEvent<Tower*, lf::Vector3Int, int> OnUIBuildClick{"TowerManager.OnUIBuildClick"};
    lf::Ref<IUnit> currUnit;
    std::shared_ptr<const TowerTalentCollection> tCol;
    // Talent assets with the player's levels, cached for the battle on first request.
    bool generalTalentCached = false;
    std::vector<std::shared_ptr<TowerTalent>> generalTalentList;
    std::vector<int> generalTalentLvList;
    std::map<TowerClass, std::vector<std::shared_ptr<TowerTalent>>> classTalentDict;
    std::map<TowerClass, std::vector<int>> classTalentLvDict;
    std::map<std::string, std::shared_ptr<TowerTalent>> spTalentDict;
    std::map<std::string, int> spTalentLvDict;
    lf::Ref<lf::GameObject> effBuild;
    lf::Ref<lf::GameObject> effGrowUp;
    // The calls into the battle interface and the input, wired by the battle controller.
    RosterSteps steps;

    // ---- Life cycle ----
    void Init(HeroClass currHero);
    void CollectionTalentValue();
    void InitTowerList(const std::vector<std::string>& useTowerList);

    // ---- Seats ----
    void RegisterSeat(lf::Vector3Int seat, bool set);
    void UnRegisterSeat(lf::Vector3Int seat);
    bool GetTowerFormSeat(lf::Vector3Int seat, Tower*& tower) const;
    // -1 when the seat is not registered, 0 when empty, 1 with the tower.
    int HasTower(lf::Vector3Int seat, Tower*& tower) const;
    std::vector<lf::Vector3Int> GetTotalEmptySeat() const;
    // A uniformly chosen empty seat; none when there is no empty seat.
    std::optional<lf::Vector3Int> GetRandomEmptySeat() const;
    void RegisterSeatSign(lf::Vector3Int seat, SeatSign sign);
    SeatTable& getSeatTowerDict() { return seatToTowerDict; }

    // ---- Configuration and art ----
    std::shared_ptr<TowerData> LoadTowerData(const std::string& towerId);
    lf::Ref<lf::GameObject> GetTowerPrefab(const std::string& towerId);
    float LoadAtkBaseUp(TowerClass theTowerClass, HeroClass theHeroClass);

    // ---- Talent caches (one catalogue query each per battle) ----
    void GetGeneralTalentList(std::vector<std::shared_ptr<TowerTalent>>& assets, std::vector<int>& levels);
    void GetSpTalent(const std::string& towerId, std::shared_ptr<TowerTalent>& asset, int& level);
    void GetClassTalentList(TowerClass classT, std::vector<std::shared_ptr<TowerTalent>>& assets,
                            std::vector<int>& levels);

    // ---- Prices ----
    void GetBuildCost(const std::string& towerId, lf::Vector3Int seat, int targetlevel, int& cost,
                      float& off);
    void GetBuildCost(int index, lf::Vector3Int seat, std::shared_ptr<TowerData>& data, int& cost,
                      float& off);
    void GetBuildSale(const std::string& towerId, int targetLevel, int& cost, float& buff);
    float GetBuildOffFormTalent();
    float GetGrowUpOffFormTalent();
    float GetSaleRiseFormTalent();
    void GetTowerBuildCostArray();
    void GetTowerOpeartopmCostArray();

    // ---- Rings and operations ----
    void WhenClickSeat(const lf::RaycastHit2D& hit, lf::Vector3Int seat);
    void WhenBuildClick(int index);
    void WhenGrowUpClick();
    void WhenSaleClick();
    void SetOpeningTower(bool set);
    void UpdateOpeningWindowInfo();
    void GrowUp();
    Tower* BuildTower(lf::Vector3Int seat, const std::string& id, std::shared_ptr<TowerData> data, int lv,
                      bool dailyCount);
    Tower* BuildTower(lf::Vector3Int seat, const std::string& id, int lv, bool dailyCount);
    void EffectGrowUp(lf::Vector3Int seat);

    // ---- Auto-build queries ----
    bool CheckBuild(const std::string& towerId, lf::Vector3Int seat);
    bool CheckUp(Tower* tower, lf::Vector3Int seat);
    bool AutoGrowUp(Tower* tower, lf::Vector3Int seat);
    std::string GetRandomTower() const;
    int GetCanBuildTowerCount() const { return static_cast<int>(useTowerList.size()); }

    // ---- Focus ----
    void WhenClickFocus(const lf::RaycastHit2D& hit);
    void OnIUnitRecycle(const QMsgDispatcher::ParamList& param);

    // ---- Virtual operations, in slot order ----
    virtual void Sale();
    virtual void Build(int index, lf::Vector3Int v3Int);
    virtual bool AutoBuild(const std::string& towerId, lf::Vector3Int seat);
    virtual void EffectBuildAndSale(lf::Vector3Int seat);

  protected:
    void Awake() override;
    void OnDestroy() override;

    // The whole price of `cost` at discount `off`: (1 - off) x cost, cut towards zero.
    static int WholePrice(int cost, float off);
    // A whole price of 0 or more that the battle's energy covers.
    static bool Affordable(int cost, float off);
    // The log line of a refused build, upgrade or sale.
    static void LogRefused();
    // The build of `Build`: the seat the tower was built on, or none when the build was refused.
    std::optional<lf::Vector3Int> BuildOnSeat(int index, lf::Vector3Int v3Int);
    // The sale of `Sale`: the seat whose tower was sold, or none when no tower was current or the sale was
    // refused.
    std::optional<lf::Vector3Int> SaleCurrent();
    // The refund of a tower of `level` before its bonus (TowerSalePercent x the sale base; -1 for no such
    // level), with the wall's sale bonus in `bonus`.
    float SaleRefund(const std::string& towerId, int level, float& bonus);

  private:
    // The wall's price talent of the tuning asset's entry (0 build, 1 upgrade, 2 sale) at its wall level.
    float WallDiscount(int entry);
    // Clears the input's pending ring flag and closes the ring.
    void CloseRing();
    // Plays an effect at a seat, making it once under the roster.
    void PlayEffect(lf::Ref<lf::GameObject>& effect, const char* name, lf::Vector3Int seat);
    // The paid part of a build from the loadout or the auto-build: the tower, the charge, its effect
    // and sound, the listeners told.
    // Returns the seat built on.
    lf::Vector3Int BuildPaid(const std::string& id, std::shared_ptr<TowerData> data, int cost, float off);
    // The paid part of an upgrade of the current tower: the new level, its effect and sound, the charge,
    // the listeners told.
    void GrowUpPaid();

    bool messageRegistered_ = false;
};
