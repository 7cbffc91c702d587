#include "towers/talents/TowerTalent.h"

#include <string>

#include "battle/stage/StageManager.h"
#include "engine/json/JsonReader.h"
#include "foundation/text/RVLocalization.h"

TowerTalent TowerTalent::Read(const lf::JsonReader& reader) {
    TowerTalent talent;
    ReadInto(reader, talent);
    return talent;
}

void TowerTalent::ReadInto(const lf::JsonReader& r, TowerTalent& t) {
    t.className = r.String("className", t.className, lf::JsonReader::Need::Required);
    t.rawTalentName = r.String("rawTalentName", t.rawTalentName);
    t.talentName = r.String("talentName", t.talentName);
    t.descr = r.String("descr", t.descr);
    t.starRequire = r.Int("starRequire", t.starRequire);
    t.growUpCount = r.Int("growUpCount", t.growUpCount);
    t.costList = r.List<int>("costList");
    t.talentRarity = r.Enum("talentRarity", t.talentRarity);
    t.useTower = r.String("useTower", t.useTower);
    t.value1List = r.List<float>("value1List");
    t.value2List = r.List<float>("value2List");
    t.value3List = r.List<float>("value3List");
    t.targetStageCount = r.Int("targetStageCount", t.targetStageCount);
    t.targetStageKey = r.String("targetStageKey", t.targetStageKey);
}

float TowerTalent::At(const std::vector<float>& list, int lv) {
    if (list.empty()) return 0;
    if (lv < 0) lv = 0;
    return list[static_cast<std::size_t>(lv) < list.size() ? static_cast<std::size_t>(lv) : list.size() - 1];
}

int TowerTalent::GetCost(int lv) const {
    if (costList.empty()) return 0;
    if (lv < 0) lv = 0;
    return costList[static_cast<std::size_t>(lv) < costList.size() ? static_cast<std::size_t>(lv)
                                                                   : costList.size() - 1];
}

void TowerTalent::StatisticalValue(TalentStatistical&, int) {}

void TowerTalent::Init(Tower*, std::vector<std::string>& talentFocusList,
                       std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    // 1-3. The level, the battle's register of talents to reset, the label.
    talentLv = level;
    if (StageManager* stage = StageManager::Instance())
        if (std::shared_ptr<TowerTalent> self = weak_from_this().lock()) stage->RegisterTalent(self);
    InitFocusShow(true, talentFocusList, talentFocusRarityList);
}

void TowerTalent::InitFocusShow(bool show, std::vector<std::string>& talentFocusList,
                                std::vector<TowerTalentRarity>& talentFocusRarityList) {
    if (talentLv < 1) return;
    const std::string label = RVLocalization::GetText(talentName) + " " + std::to_string(talentLv);
    if (!show) {
        talentFocusList.push_back(label);
        talentFocusRarityList.push_back(TowerTalentRarity::Out);
        return;
    }
    // Low-rarity talents show no label, but for five named ones.
    const bool named = id == "TTW101" || id == "TTW103" || id == "TTW107" || id == "TTW109" || id == "TTW112";
    if (talentRarity != TowerTalentRarity::lv1 || named) {
        talentFocusList.push_back(label);
        talentFocusRarityList.push_back(talentRarity);
    }
}

void TowerTalent::ResetValue() {
    talentLv = -1;
}

std::string TowerTalent::GetTalentName() const {
    return RVLocalization::GetText(talentName);
}
