/*
 * Runs the farm's rules: which columns are open, how a task stands, which task is drawn next and
 * which towers can be sent on it. The tower methods share one run state. GetUnlockTower rebuilds
 * the free towers by class, and the checks, the automatic fill and the manual choice work on that
 * result. OccupiedTower holds towers placed in slots by hand, so that a rebuild does not offer
 * them twice; the profile holds those already away. Recaclute stands apart and unlocks towers from
 * stage progress.
 */
#include "features/farm/FarmDataCenter.h"

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/farm/UIBtnConsume.h"
#include "foundation/config/ConfigComponent.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/ComponentMgr.h"
#include "foundation/startup/Global.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"
#include "towers/talents/TowerTalentCollection.h"

namespace {

// The class of a tower id: the digit at its second character ("T201" is Vegetable); None for others.
TowerClass ClassOfTower(const std::string& towerId) {
    // The length is tested before the character is read. Ids that end up as None are left out of
    // the free towers by GetUnlockTower.
    if (towerId.size() < 2 || towerId[1] < '1' || towerId[1] > '5') return TowerClass::None;
    return static_cast<TowerClass>(towerId[1] - '0');
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Whether the furthest stage has reached (chapter, stage).
bool Reached(int chapter, int stage) {
    // With the furthest stage at chapter 3, stage 5, the pairs (2, 9) and (3, 5) are reached and
    // (3, 6) is not.
    return chapter < SaveData::maxChapter || (chapter == SaveData::maxChapter && SaveData::maxStage >= stage);
}

// Without the config component the id itself serves as the name.
std::string TowerName(const std::string& towerId) {
    ConfigComponent* config = ComponentMgr::GetConfigComponent();
    return config ? config->GetTowerName(towerId) : towerId;
}

}  // namespace

void FarmDataCenter::SetData(std::shared_ptr<const QuestCollection> collection,
                             std::shared_ptr<const QuestUnLockConfig> unlock) {
    State().qc = std::move(collection);
    State().unLockConfig = std::move(unlock);
}

int FarmDataCenter::GetAllColumNum() {
    const auto& unlock = State().unLockConfig;
    return unlock ? static_cast<int>(unlock->UnlockStage.size()) : 0;
}

// Counts up to the first entry not reached, so the lists have to be in order of progress; a
// reached entry behind an unreached one is not counted. For (1, 1), (2, 5), (4, 1) and a furthest
// stage of 3-2 the result is 2.
int FarmDataCenter::GetCurrOpenNum() {
    const auto& unlock = State().unLockConfig;
    if (!unlock) return 0;
    const std::size_t count = std::min(unlock->UnlockChapter.size(), unlock->UnlockStage.size());
    for (std::size_t i = 0; i < count; ++i)
        if (!Reached(unlock->UnlockChapter[i], unlock->UnlockStage[i])) return static_cast<int>(i);
    return static_cast<int>(count);
}

TaskStatus FarmDataCenter::CheckTaskStatus(const QuestInfo& info, const QuestConfig& config) {
    const lf::DateTime now = Global::DateTimeNow();
    // Strictly later: the clock counts whole seconds, and a task started this second has started (read
    // as waiting, its row would offer the start again while its towers stay away).
    if (info.TaskTime > now) return TaskStatus::CanNotStart;
    // QuestDuration is in hours, and fractions count: a 4 hour task started at 08:00 is still
    // Doing at 11:59 and Done from 12:00.
    if ((now - info.TaskTime).TotalHours() >= static_cast<double>(config.QuestDuration))
        return TaskStatus::Done;
    return TaskStatus::Doing;
}

std::shared_ptr<const QuestConfig> FarmDataCenter::CreateNewTask(const std::vector<std::string>& onBoard) {
    // Without the config the limit is 0, so no task is created.
    const GlobalConfig* config = Global::GetGlobalConfig();
    const int limit = config ? config->FarmAdLimit : 0;
    const int count = SaveData::GetFarmAdCount();
    if (count >= limit) return nullptr;
    // Raised before the draw; the branch for a failed draw puts the old count back.
    SaveData::SaveFarmAdCount(count + 1);
    // The very first request skips the draw and gives a fixed quest. It still uses up one of the
    // day's count.
    if (!SaveData::GetGuideTask()) {
        SaveData::SaveGuideTask();
        return QuestConfig::Load(QuestConfig::kFirstQuestId);
    }
    // True until a draw has succeeded with it. The flag is saved after the draw, so a failed one
    // does not use it up.
    const bool isProtect = !SaveData::GetFarmSpTask();
    if (!State().qc)
        State().qc = lf::AssetStore::Load<QuestCollection>(QuestCollection::kBundle, QuestCollection::kName);
    std::shared_ptr<const QuestConfig> drawn =
        State().qc ? State().qc->Draw(isProtect, SaveData::maxChapter, onBoard) : nullptr;
    if (!drawn) {
        // Nothing open is left to draw: the day's count and flag stay as they were.
        lf::Debug::LogError("FarmDataCenter: no open task left to draw");
        SaveData::SaveFarmAdCount(count);
        return nullptr;
    }
    if (isProtect) SaveData::SaveFarmSpTask(true);
    return drawn;
}

// Leaves an existing, empty list in either case. Before this, the optional may hold no list at
// all, which readers have to check.
void FarmDataCenter::InitOccupiedTower() {
    if (State().OccupiedTower)
        State().OccupiedTower->clear();
    else
        State().OccupiedTower.emplace();
}

// Starts from all unlocked towers and drops those away on tasks, those placed in a slot and those
// without a class. The result is a reference to shared state: the next call refills it, and
// GetTower and ConfirmUseTower remove entries from it.
FarmDataCenter::TowersByClass& FarmDataCenter::GetUnlockTower() {
    RunState& s = State();
    s.idList = SaveData::GetUnlockTower();
    std::optional<std::vector<std::string>> away;
    SaveData::GetOccupiedTower(away);
    s.unlockTower.clear();
    for (const std::string& id : s.idList) {
        if (away && Contains(*away, id)) continue;
        if (s.OccupiedTower && Contains(*s.OccupiedTower, id)) continue;
        const TowerClass towerClass = ClassOfTower(id);
        if (towerClass == TowerClass::None) continue;
        s.unlockTower[towerClass].push_back(id);
    }
    return s.unlockTower;
}

// Counts what the last GetUnlockTower left, without a rebuild, so callers that need current
// numbers must call that first.
std::map<TowerClass, int> FarmDataCenter::GetInHomeTower() {
    std::map<TowerClass, int> counts;
    for (const auto& [towerClass, ids] : State().unlockTower)
        counts[towerClass] = static_cast<int>(ids.size());
    return counts;
}

// Requirements with the class digits 2, 0, 2 become (2, 2), (0, 1): class digit and number, in
// order of first appearance.
std::vector<std::pair<int, int>> FarmDataCenter::GetNeedTower(const std::vector<QuestRequire>& reqs) {
    std::vector<std::pair<int, int>> need;
    for (const QuestRequire& require : reqs) {
        const int digit = require.ClassDigit();
        auto it = std::find_if(need.begin(), need.end(), [digit](const auto& n) { return n.first == digit; });
        if (it == need.end())
            need.emplace_back(digit, 1);
        else
            ++it->second;
    }
    return need;
}

bool FarmDataCenter::CheckTaskCanDo(const std::vector<QuestRequire>& reqs) {
    GetUnlockTower();
    std::map<TowerClass, int> counts = GetInHomeTower();
    int any = 0;
    for (const auto& [digit, number] : GetNeedTower(reqs)) {
        // Digit 0 accepts any class. It can stand anywhere in the list, so it is set aside until
        // the class needs have taken their share.
        if (digit == 0) {
            any = number;
            continue;
        }
        const TowerClass towerClass = static_cast<TowerClass>(digit);
        // A class without free towers gets an entry of 0 here and fails the test below. The map is
        // a local copy, so subtracting does not change the free towers.
        int& have = counts[towerClass];
        if (have == 0 || have < number) {
            Helper::ShowCommonMsg(Helper::GetTowerClassName(towerClass) +
                                  RVLocalization::GetText("UI_UIFarmText_LACK_TOWER_CLASS"));
            return false;
        }
        have -= number;
    }
    // What remains after the class needs has to cover the any-class slots. With 3 flowers and a
    // need of two flowers plus one of any class, 1 is left and the task can start; with only 2
    // flowers it cannot.
    int left = 0;
    for (const auto& [towerClass, number] : counts)
        left += number;
    if (any > 0 && left < any) {
        Helper::ShowCommonMsg(RVLocalization::GetText("UI_UIFarmText_LACK_TOWER_CLASS"));
        return false;
    }
    return true;
}

// Returns one tower id per requirement, in the same order, or an empty list on failure. The check
// also rebuilds the free towers used below. Picked ids are not entered in OccupiedTower, so until
// the caller records them the next GetUnlockTower lists them again.
std::vector<std::string> FarmDataCenter::GetTower(const std::vector<QuestRequire>& reqs) {
    if (!CheckTaskCanDo(reqs)) return {};
    TowersByClass& free = State().unlockTower;
    // Towers the class slots still to come will take; an any-class slot leaves them alone.
    std::map<TowerClass, int> reserved;
    for (const QuestRequire& require : reqs)
        if (require.ClassDigit() != 0) ++reserved[static_cast<TowerClass>(require.ClassDigit())];
    std::vector<std::string> towers;
    for (const QuestRequire& require : reqs) {
        TowerClass towerClass = static_cast<TowerClass>(require.ClassDigit());
        if (towerClass == TowerClass::None) {
            int best = 0;
            for (const auto& [candidate, ids] : free) {
                // For the slots any, flower, flower with 2 flowers and 1 fruit free, flowers have
                // 2 - 2 = 0 to spare and fruit has 1, so the open slot takes the fruit. On a tie
                // the lower class wins, as the map is sorted and the test is strict.
                const int spare = static_cast<int>(ids.size()) - reserved[candidate];
                if (spare > best) {
                    best = spare;
                    towerClass = candidate;
                }
            }
            // A fallback: after a passed check the spare towers are enough for the any-class
            // slots.
            if (towerClass == TowerClass::None) towerClass = GetAnythingTowerClass();
        } else {
            // This slot is being filled now, so its reservation must go, or later any-class slots
            // would see too few spare towers.
            --reserved[towerClass];
        }
        auto it = free.find(towerClass);
        if (it == free.end() || it->second.empty()) {
            lf::Debug::LogError("FarmDataCenter: no free tower of class " +
                                std::to_string(static_cast<int>(towerClass)) + " left for an automatic fill");
            return {};
        }
        // Removed at once so that a later slot cannot receive the same tower.
        towers.push_back(it->second.front());
        it->second.erase(it->second.begin());
    }
    return towers;
}

// Picks the class with the most free towers left, and None when all are used up.
TowerClass FarmDataCenter::GetAnythingTowerClass() {
    TowerClass chosen = TowerClass::None;
    int best = 0;
    for (const auto& [towerClass, number] : GetInHomeTower())
        if (number > best) {
            best = number;
            chosen = towerClass;
        }
    if (chosen == TowerClass::None) lf::Debug::Log("通用塔数量不足，之前计算有误，请检查");
    return chosen;
}

// Lists the towers that fit the slot in Need2FillTarget. Null means that no slot is chosen; an
// empty map means that nothing fits. The lists are copies, so a later ConfirmUseTower does not
// shorten them.
FarmDataCenter::TowersByClass* FarmDataCenter::FindSuitableTower() {
    TowersByClass& free = GetUnlockTower();
    RunState& s = State();
    s.suitableTower.clear();
    UIBtnConsume* slot = s.Need2FillTarget.Get();
    if (!slot) return nullptr;
    if (slot->requireType == QuestRequireType::TowerClass) {
        // Built only to reuse ClassDigit for turning the slot's value into a class.
        QuestRequire require{slot->requireType, slot->requireValue};
        const TowerClass towerClass = static_cast<TowerClass>(require.ClassDigit());
        auto it = free.find(towerClass);
        if (it != free.end() && !it->second.empty()) s.suitableTower[towerClass] = it->second;
    } else if (slot->requireType == QuestRequireType::Anything) {
        s.suitableTower = free;
    }
    return &s.suitableTower;
}

// Puts the tower in fillTower into the slot in Need2FillTarget; both must be set beforehand,
// otherwise nothing happens.
void FarmDataCenter::ConfirmUseTower() {
    RunState& s = State();
    UIBtnConsume* slot = s.Need2FillTarget.Get();
    if (!slot || s.fillTower.towerName.empty()) return;
    if (!s.OccupiedTower) s.OccupiedTower.emplace();
    // Releases the tower being replaced. This must run while questId still holds the old id; that
    // tower is offered again after the next GetUnlockTower.
    if (slot->filled) RemoveOccupiedTower(slot->questId);
    if (lf::Text* label = slot->txt.Get()) label->SetText(TowerName(s.fillTower.towerName));
    slot->questId = s.fillTower.towerName;
    if (lf::Image* icon = slot->img.Get()) {
        icon->SetSprite(s.fillTower.sp);
        if (auto* rect = dynamic_cast<lf::RectTransform*>(&icon->GetTransform()))
            rect->SetSizeDelta({138, 140});
    }
    slot->filled = true;
    auto it = s.unlockTower.find(s.fillTower.towerClass);
    // Taking the tower out of the free list here keeps it in step with OccupiedTower without a
    // rebuild.
    if (it != s.unlockTower.end()) std::erase(it->second, s.fillTower.towerName);
    s.OccupiedTower->push_back(s.fillTower.towerName);
}

void FarmDataCenter::UnloadTower() {
    UIBtnConsume* slot = State().Need2FillTarget.Get();
    if (!slot || !slot->filled) return;
    slot->filled = false;
    // Needs the id, so it comes before questId is cleared.
    RemoveOccupiedTower(slot->questId);
    slot->questId.clear();
    if (lf::Text* label = slot->txt.Get())
        label->SetText(CacluteTowerName(slot->requireType, slot->requireValue));
    if (lf::Image* icon = slot->img.Get()) {
        icon->SetSprite(Helper::GetMainIcon("icon_Add"));
        icon->SetNativeSize();
    }
}

// Does nothing when the list does not exist or the id is not in it.
void FarmDataCenter::RemoveOccupiedTower(const std::string& towerId) {
    if (State().OccupiedTower) std::erase(*State().OccupiedTower, towerId);
}

std::string FarmDataCenter::CacluteTowerName(QuestRequireType type, const std::string& value) {
    if (type == QuestRequireType::TowerClass) {
        static constexpr const char* kKeys[] = {"UI_UIFarmText_FLOWER", "UI_UIFarmText_VEGETABLE",
                                                "UI_UIFarmText_FRUIT", "UI_UIFarmText_MUSHROOM",
                                                "UI_UIFarmText_SUCCULENT"};
        // Class values are one character from 1 to 5, and the keys start at 0: "2" takes the
        // second key, the vegetable text. Other values get the any-tower text.
        if (value.size() == 1 && value[0] >= '1' && value[0] <= '5')
            return RVLocalization::GetText(kKeys[value[0] - '1']);
    }
    return RVLocalization::GetText("UI_UIFarmText_ANY_TOWER");
}

std::string FarmDataCenter::CacluteTowerName(const QuestRequire& require) {
    return CacluteTowerName(require.requireType, require.requireValue);
}

// Can be run again at any time, since towers already unlocked are skipped. With write false,
// saving is left to the caller.
void FarmDataCenter::Recaclute(bool write) {
    const GlobalConfig* config = Global::GetGlobalConfig();
    if (!config) {
        lf::Debug::LogWarning("FarmDataCenter.Recaclute: no tuning asset; no tower unlocked");
        return;
    }
    const auto& ids = config->towerUnlockDictKey;
    const auto& chapters = config->towerUnlockChapterDictValue;
    const auto& stages = config->towerUnlockStageDictValue;
    // The three lists are read in parallel, so the shortest one sets the limit.
    const std::size_t count = std::min({ids.size(), chapters.size(), stages.size()});
    if (count != ids.size() || count != chapters.size())
        lf::Debug::LogError("FarmDataCenter.Recaclute: the tower unlock lists differ in length; " +
                            std::to_string(count) + " entries read");
    std::shared_ptr<const TowerTalentCollection> talents = TowerTalentCollection::TCol();
    for (std::size_t i = 0; i < count; ++i) {
        if (!Reached(chapters[i], stages[i]) || SaveData::GetTowerUnlock(ids[i])) continue;
        SaveData::SaveTowerUnlock(ids[i]);
        const std::string talent = talents ? talents->GetSpTalentID(ids[i]) : std::string();
        // Only a talent still at level 0 or below is raised to 1, so progress already made is not
        // reset.
        if (!talent.empty() && SaveData::GetTalentWallLevel(talent) <= 0)
            SaveData::SaveTalentWallLevel(talent, 1, true);
        // Comes after the unlock is stored, so whatever reacts to it finds the tower unlocked.
        Global::ActionTowerUnlock(ids[i]);
    }
    if (write) SaveData::Write();
}
