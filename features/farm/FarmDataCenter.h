#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "features/farm/QuestCollection.h"
#include "features/farm/QuestConfig.h"
#include "foundation/records/QuestInfo.h"
#include "foundation/records/TowerClass.h"

class UIBtnConsume;

// The state of a farm task.
enum class TaskStatus { None = 0, CanNotStart = 1, Doing = 2, Done = 3 };

// The tower just picked in the tower picker: its id, class and icon.
struct UITowerSelected {
    std::string towerName;
    TowerClass towerClass = TowerClass::None;
    std::shared_ptr<const lf::Sprite> sp;
};

// The farm's rules, all static: which task slots are open, the drawing of new tasks, a task's state,
// which towers are free, the feasibility and automatic filling of a task's slots, the tower picker's
// actions, and the recount of the towers that progress unlocks (after every victory and at the main
// panel's start). Its state lives in one struct renewed at every engine reset.
class FarmDataCenter {
  public:
    using TowersByClass = std::map<TowerClass, std::vector<std::string>>;

    static void SetData(std::shared_ptr<const QuestCollection> collection,
                        std::shared_ptr<const QuestUnLockConfig> unlock);
    // The number of task slots (entries of UnlockStage); 0 without the unlock table.
    static int GetAllColumNum();
    // The number of open slots: the index of the first slot the player's furthest stage has not reached.
    static int GetCurrOpenNum();

    // CanNotStart while its start is later than now, Done once its hours have passed, else Doing.
    static TaskStatus CheckTaskStatus(const QuestInfo& info, const QuestConfig& config);

    // The next task, counted towards today's allowance; none once the allowance is used up. The first
    // task ever is "9999"; then the first of each day comes from the protect pool, the rest from the
    // normal pool. `onBoard` are the ids of the other tasks on the board, never drawn again (the store
    // keeps one task per id). None, with the count given back, when no open task is left to draw.
    static std::shared_ptr<const QuestConfig> CreateNewTask(const std::vector<std::string>& onBoard = {});

    // Empties the list of towers put into slots of waiting tasks.
    static void InitOccupiedTower();
    // The free towers by class, rebuilt: the unlocked towers in id order without those away on started
    // tasks and those put into waiting slots; only classes with a free tower.
    static TowersByClass& GetUnlockTower();
    static std::map<TowerClass, int> GetInHomeTower();
    // The slots per requested class digit (0: any class), in the order of the first request.
    static std::vector<std::pair<int, int>> GetNeedTower(const std::vector<QuestRequire>& reqs);
    // Whether the free towers can fill every slot; shows the lack message when not.
    static bool CheckTaskCanDo(const std::vector<QuestRequire>& reqs);
    // The towers of an automatic fill, one per slot in slot order; empty (after the lack message) when
    // the slots cannot all be filled. An any-class slot takes from the class with the most towers to
    // spare (free towers less those the later class slots of the task still need), so that a fill that
    // the feasibility test allows always completes.
    static std::vector<std::string> GetTower(const std::vector<QuestRequire>& reqs);
    // The class with the most free towers, the first in class order on a tie; None (logged) when there
    // is no free tower.
    static TowerClass GetAnythingTowerClass();

    // The free towers that fit the slot being filled, rebuilt; none without a slot.
    static TowersByClass* FindSuitableTower();
    // The slot being filled takes the picked tower (the slot's earlier tower is released).
    static void ConfirmUseTower();
    // The slot being filled gives its tower back.
    static void UnloadTower();
    static void RemoveOccupiedTower(const std::string& towerId);

    static std::string CacluteTowerName(QuestRequireType type, const std::string& value);
    static std::string CacluteTowerName(const QuestRequire& require);

    // Unlocks every tower of the tuning asset's unlock lists that the furthest stage has reached and that
    // is still locked: its special talent starts at wall level 1 and OnTowerUnlock is raised, once per
    // tower. With `write`, the profile is written at the end.
    static void Recaclute(bool write);

    // The farm's state: the assets handed over by the board, the unlocked towers at the last count, the free
    // towers by class, those that fit the slot being filled, the towers put into waiting slots since the
    // board opened, the slot being filled and the tower just picked.
    struct RunState {
        std::shared_ptr<const QuestCollection> qc;
        std::shared_ptr<const QuestUnLockConfig> unLockConfig;
        std::vector<std::string> idList;
        TowersByClass unlockTower;
        TowersByClass suitableTower;
        std::optional<std::vector<std::string>> OccupiedTower;
        lf::Ref<UIBtnConsume> Need2FillTarget;
        UITowerSelected fillTower;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
