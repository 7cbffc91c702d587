#pragma once

#include <memory>
#include <string>
#include <vector>

#include "towers/talents/TowerTalentRarity.h"

namespace lf {
class JsonReader;
}
class Tower;

// The sums of the battle's talent statistics panel.
struct TalentStatistical {
    float atkValue = 0;
    float speedValue = 0;
    float critValue = 0;
    float critDamageValue = 0;
    float rangeValue = 0;
};

// A tower talent: a configuration asset named by its talent id ("TTW" + digits) in
// "ABPrefab/TowerTalent/Common", of one kind (`className`, "TowerTalent1005"): the kind's class, made by
// the talent kind factory when the asset is loaded (TowerTalentKinds); an unknown kind loads as this base.
// One asset serves every tower of every battle; its per-battle state (talentLv, a kind's own) is cleared
// by ResetValue when the battle ends. Value lists are read at an index (wall level - 1), the last entry
// serving every index past the end.
class TowerTalent : public std::enable_shared_from_this<TowerTalent> {
  public:
    static constexpr const char* kAssetType = "TowerTalent";
    static TowerTalent Read(const lf::JsonReader& reader);
    // Reads the base fields into an existing talent (a kind's loader reads its base part this way).
    static void ReadInto(const lf::JsonReader& reader, TowerTalent& talent);
    virtual ~TowerTalent() = default;

    // ---- Asset fields ----
    std::string className;
    std::string rawTalentName;
    std::string talentName;
    std::string descr;
    int starRequire = 0;
    int growUpCount = 0;
    std::vector<int> costList;
    TowerTalentRarity talentRarity = TowerTalentRarity::lv1;
    std::string useTower;
    std::vector<float> value1List;
    std::vector<float> value2List;
    std::vector<float> value3List;
    int targetStageCount = 0;
    std::string targetStageKey;
    // The talent id (the asset's own name), set by the loader.
    std::string id;
    // Run-time: the wall level it was attached with in this battle; -1 while not attached.
    int talentLv = -1;

    // ---- Virtual operations, in slot order ----
    // Adds the talent's share to the statistics panel's sums; the base adds nothing.
    virtual void StatisticalValue(TalentStatistical& data, int lv);
    // Attaches the talent to tower `t` at wall level `talentLv` (1 or more); the lists are the tower's
    // labels to show. The base stores the level, registers the talent with the battle and adds its label.
    virtual void Init(Tower* t, std::vector<std::string>& talentFocusList,
                      std::vector<TowerTalentRarity>& talentFocusRarityList, int talentLv);
    virtual void InitFocusShow(bool show, std::vector<std::string>& talentFocusList,
                               std::vector<TowerTalentRarity>& talentFocusRarityList);
    // The end of a battle: the base forgets the attach level.
    virtual void ResetValue();
    // The icon sprite name: the kind's class name.
    virtual std::string GetScrName() const { return className; }
    virtual std::string GetTalentName() const;

    // ---- Values at an index (wall level - 1) ----
    float GetValue1(int lv) const { return At(value1List, lv); }
    float GetValue2(int lv) const { return At(value2List, lv); }
    float GetValue3(int lv) const { return At(value3List, lv); }
    int GetCost(int lv) const;

  protected:
    // Element `lv` of the list, the last one past the end, 0 for an empty list.
    static float At(const std::vector<float>& list, int lv);
};
