#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "features/farm/FarmDataCenter.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace lf

// One class row of the tower picker: the class's name and one button per free tower of the class that
// fits the slot. A tap hands the tower to the farm (FarmDataCenter.fillTower) and confirms the picker.
class UIFarmTowerItem : public lf::Component {
  public:
    using UITowerSelected = ::UITowerSelected;

    lf::Ref<lf::GameObject> showTower;
    lf::Ref<lf::Transform> towerFolder;
    lf::Ref<lf::Text> towerClass;
    std::vector<lf::Ref<lf::GameObject>> unlockTowerItmes;
    TowerClass currTowerClass = TowerClass::None;

    void Init(const std::vector<std::string>& towers, TowerClass tClass);
    lf::Routine CreateItem(std::vector<std::string> towers);
    void InstantiateOneTower(int index, const std::string& towerId);
    void ObjAddListener(lf::GameObject& button, const std::string& towerId);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void FindParts();
};

// The farm's tower picker (window 2401 "FarmTower", template "UIFarmTower" of "ABPrefab/UI/UIFarmTower"):
// the free towers that fit the slot being filled (FarmDataCenter.Need2FillTarget), one row per class, and
// the unload button when the slot already holds a tower. Rebuilt from the farm's free towers at every
// opening.
class UIFarmTower : public UIBase, public IMsgReceiver {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIFarmTower";
    static constexpr const char* kTemplate = "UIFarmTower";
    // The row and button templates, with the board's.
    static constexpr const char* kPartsBundle = "ABPrefab/UI/UIFarm";
    static constexpr const char* kRowTemplate = "FarmTowerItem";
    static constexpr const char* kButtonTemplate = "TowerBtn";

    lf::Ref<lf::Transform> top;
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::Transform> itemParent;
    lf::Ref<lf::Button> btnUnloadTower;
    lf::Ref<lf::Button> btnBack;
    lf::Ref<lf::Text> txtNoneTower;
    lf::Ref<lf::Text> txtUnLoad;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtExit;
    lf::Ref<lf::GameObject> towerShowItem;
    std::vector<lf::Ref<lf::GameObject>> towerShowItems;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void Confirm() override;
    void OnClose() override;
    void OnBeforeDestroy() override;

    void CreateItem(const FarmDataCenter::TowersByClass* towers);
    void Unload();

    UIFarmTower() = default;
    UIFarmTower(const UIFarmTower& other) : UIBase(other), IMsgReceiver(other) {}

  private:
    void FindParts();
    void Hide();
    lf::Routine InitOther(FarmDataCenter::TowersByClass towers);
};
