#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/TowerBuffType.h"
#include "foundation/records/TowerTalentRarity.h"
#include "towers/talents/TalentStatistical.h"

namespace lf {
class JsonReader;
}
class Tower;
class TowerBuffInstance;

// A tower talent: a configuration asset named by its talent id ("TTW" + digits) in
// "ABPrefab/TowerTalent/Common", of one kind (`className`, "TowerTalent1005"): the kind's class, made by
// the talent kind factory when the asset is loaded (TowerTalentKinds); an unknown kind loads as this base.
// One asset serves every tower of every battle; its per-battle state (talentLv, a kind's own maps and
// shared buffs, always keyed by the towers' instance ids) is cleared by ResetValue when the battle ends.
// Value lists are read at an index (wall level - 1), the last entry serving every index past the end.
class TowerTalent : public std::enable_shared_from_this<TowerTalent> {
  public:
    static constexpr const char* kAssetType = "TowerTalent";
    static TowerTalent Read(const lf::JsonReader& reader);
    // Reads the base fields into an existing talent (the kind loader reads its base part this way), then
    // the kind's own fields (ReadKind).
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
    // Appends the talent's label (its name and level): with `show`, with its rarity (lv1 talents only for
    // five named ids); without, with the rarity Out (present, not in force).
    virtual void InitFocusShow(bool show, std::vector<std::string>& talentFocusList,
                               std::vector<TowerTalentRarity>& talentFocusRarityList);
    // The end of a battle: the base forgets the attach level.
    virtual void ResetValue();
    // The icon sprite name: the kind's class name.
    virtual std::string GetScrName() const;
    virtual std::string GetTalentName() const;
    // The description at wall level `lv` (0 reads as 1): the localised template of `descr` filled with
    // the three values of that level ("p1" percent texts when `isPercent`), "\n" pairs made line breaks.
    virtual std::string GetMainDescr(int lv, int totalLevel, bool isPercent);

    // ---- Values at an index (wall level - 1) ----
    float GetValue1(int lv) const { return At(value1List, lv); }
    float GetValue2(int lv) const { return At(value2List, lv); }
    float GetValue3(int lv) const { return At(value3List, lv); }
    int GetCost(int lv) const;
    // The value as text: formatted by SubString with `formatChar` when `isPercent`, else in general form.
    std::string GetValue1(int lv, std::string_view formatChar, bool isPercent) const;
    std::string GetValue2(int lv, std::string_view formatChar, bool isPercent) const;
    std::string GetValue3(int lv, std::string_view formatChar, bool isPercent) const;
    // The number in `formatChar`; a text ending in ".0%" loses every ".0" ("p1": 0.15 -> "15%").
    static std::string SubString(float propertyNum, std::string_view formatChar);
    // Authoring: the two localisation keys.
    void SetKeyValue(std::string talentName, std::string descr);

  protected:
    // The kind's own asset fields, read after the base fields; the base has none.
    virtual void ReadKind(const lf::JsonReader& reader);
    // Element `lv` of the list, the last one past the end, 0 for an empty list.
    static float At(const std::vector<float>& list, int lv);
    static std::string ValueText(float value, std::string_view formatChar, bool isPercent);
    // The text with every backslash followed by the letter n turned into a line break.
    static std::string LineBreaks(std::string_view text);
    // The base description with the three values of index `index` filled in.
    std::string FillDescr(int index, std::string_view formatChar, bool isPercent) const;
    // The base attach without the label: the level and the battle's register of talents.
    void Register(int level);
    // The index of the attach level (talentLv - 1, at least 0).
    int LvIndex() const { return talentLv > 1 ? talentLv - 1 : 0; }
    // A new tower buff of a talent: noEffect (no strengthen or speed effect), no timer unless `duration`.
    static std::shared_ptr<TowerBuffInstance> NewBuff(TowerBuffType type, float strength, float duration = 0);
    // The key of a tower in the per-battle maps: its component's instance id.
    static int Key(const Tower* t);
    // This asset as its kind, for the handlers it hooks onto towers and the battle (they keep it alive
    // while their owner lives); none for a talent not held by a shared_ptr.
    template <class Kind>
    std::shared_ptr<Kind> Self() {
        return std::static_pointer_cast<Kind>(weak_from_this().lock());
    }
};
