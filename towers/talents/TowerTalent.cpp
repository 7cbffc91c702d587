/*
 * Implements the base that the talent kinds build on: it loads a talent's fields, picks values by
 * level, turns them into display text and attaches the talent to the running battle. Attaching
 * stores the level before anything else, because the label code and LvIndex depend on it. A
 * description runs from the localised pattern through the three formatted values to the line-break
 * pass. ResetValue closes the cycle by clearing the level.
 */
#include "towers/talents/TowerTalent.h"

#include <string>

#include "battle/stage/StageManager.h"
#include "engine/json/JsonReader.h"
#include "engine/text/TextFormat.h"
#include "foundation/records/TowerBuffInstance.h"
#include "foundation/text/RVLocalization.h"
#include "towers/core/Tower.h"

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
    // The lists are replaced by whatever the reader returns, while the scalar fields also hand it
    // their current value.
    t.costList = r.List<int>("costList");
    t.talentRarity = r.Enum("talentRarity", t.talentRarity);
    t.useTower = r.String("useTower", t.useTower);
    t.value1List = r.List<float>("value1List");
    t.value2List = r.List<float>("value2List");
    t.value3List = r.List<float>("value3List");
    t.targetStageCount = r.Int("targetStageCount", t.targetStageCount);
    t.targetStageKey = r.String("targetStageKey", t.targetStageKey);
    // Comes last, so a kind's reader can rely on the base fields already being set.
    t.ReadKind(r);
}

void TowerTalent::ReadKind(const lf::JsonReader&) {}

float TowerTalent::At(const std::vector<float>& list, int lv) {
    if (list.empty()) return 0;
    if (lv < 0) lv = 0;
    // With three entries, index 1 gives the second and index 5 gives the third. A negative index
    // was raised to 0 above, since the unsigned cast would turn it into a huge number and select
    // the last entry.
    return list[static_cast<std::size_t>(lv) < list.size() ? static_cast<std::size_t>(lv) : list.size() - 1];
}

int TowerTalent::GetCost(int lv) const {
    if (costList.empty()) return 0;
    if (lv < 0) lv = 0;
    return costList[static_cast<std::size_t>(lv) < costList.size() ? static_cast<std::size_t>(lv)
                                                                   : costList.size() - 1];
}

// ---- Texts ----

std::string TowerTalent::SubString(float propertyNum, std::string_view formatChar) {
    std::string text = lf::TextFormat::ToText(propertyNum, formatChar);
    const std::string_view tail = ".0%";
    // With "p1", 0.15 becomes 15.0%, which matches the tail and is cut to 15%; 0.155 becomes 15.5%
    // and is left alone.
    if (text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
        for (std::size_t at = text.find(".0"); at != std::string::npos; at = text.find(".0", at))
            text.erase(at, 2);
    }
    return text;
}

std::string TowerTalent::ValueText(float value, std::string_view formatChar, bool isPercent) {
    // The plain branch does not use formatChar at all.
    return isPercent ? SubString(value, formatChar) : lf::TextFormat::ToText(value);
}

std::string TowerTalent::GetValue1(int lv, std::string_view formatChar, bool isPercent) const {
    return ValueText(GetValue1(lv), formatChar, isPercent);
}

std::string TowerTalent::GetValue2(int lv, std::string_view formatChar, bool isPercent) const {
    return ValueText(GetValue2(lv), formatChar, isPercent);
}

std::string TowerTalent::GetValue3(int lv, std::string_view formatChar, bool isPercent) const {
    return ValueText(GetValue3(lv), formatChar, isPercent);
}

std::string TowerTalent::LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a lone backslash at the very end through as itself; other pairs,
        // such as a backslash and t, are copied unchanged.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string TowerTalent::FillDescr(int index, std::string_view formatChar, bool isPercent) const {
    const std::string pattern = RVLocalization::GetText(descr);
    // Line breaks are converted after the values are filled in, so the pass covers the whole
    // finished text.
    return LineBreaks(lf::TextFormat::Format(pattern, GetValue1(index, formatChar, isPercent),
                                             GetValue2(index, formatChar, isPercent),
                                             GetValue3(index, formatChar, isPercent)));
}

std::string TowerTalent::GetMainDescr(int lv, int, bool isPercent) {
    // The format, the template, the index (level 0 reads as level 1) and the three values as texts.
    const std::string format = isPercent ? "p1" : "";
    // FillDescr gets true in both cases, so the values go through SubString either way and
    // isPercent only picks the format. Level 3 reads index 2; levels 0 and 1 both read index 0.
    return FillDescr(lv == 0 ? 0 : lv - 1, format, true);
}

void TowerTalent::SetKeyValue(std::string name, std::string description) {
    talentName = std::move(name);
    descr = std::move(description);
}

std::string TowerTalent::GetScrName() const {
    return className;
}

std::string TowerTalent::GetTalentName() const {
    return RVLocalization::GetText(talentName);
}

// ---- Battle ----

void TowerTalent::StatisticalValue(TalentStatistical&, int) {}

std::shared_ptr<TowerBuffInstance> TowerTalent::NewBuff(TowerBuffType type, float strength, float duration) {
    auto buff = std::make_shared<TowerBuffInstance>();
    buff->buffType = type;
    buff->buffStrength = strength;
    buff->buffDuration = duration;
    return buff;
}

// A null tower gives key 0, so a caller may build the key before it checks the pointer.
int TowerTalent::Key(const Tower* t) {
    return t ? t->GetInstanceID() : 0;
}

// The level is kept even when there is no stage or no shared_ptr holds the talent; only the
// registration is skipped then.
void TowerTalent::Register(int level) {
    talentLv = level;
    if (StageManager* stage = StageManager::Instance())
        if (std::shared_ptr<TowerTalent> self = weak_from_this().lock()) stage->RegisterTalent(self);
}

void TowerTalent::Init(Tower*, std::vector<std::string>& talentFocusList,
                       std::vector<TowerTalentRarity>& talentFocusRarityList, int level) {
    // The level, the battle's register of talents to reset, the label.
    Register(level);
    // Must follow Register, since no label is added while talentLv is below 1.
    InitFocusShow(true, talentFocusList, talentFocusRarityList);
}

// The two lists grow in pairs, so the same index finds a label and its rarity.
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

// An override that clears its own battle state must still call this, or the old level stays in
// force for labels and LvIndex.
void TowerTalent::ResetValue() {
    talentLv = -1;
}
