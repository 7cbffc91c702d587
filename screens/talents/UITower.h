#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/records/TowerClass.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace lf

// One tower of the archive: its icon ("TowerIconAtlas", greyed with a lock mark while the tower is locked,
// as it was when the button was made); a tap opens the tower's detail.
class BtnTowerItem : public lf::Component {
  public:
    lf::Ref<lf::Button> btnDetail;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::GameObject> objLock;
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::CanvasGroup> canvasGroup;
    std::string towerID;

    void Init(const std::string& id);
    // Fades the button in over 0.4 s of real time.
    void InitAni();

  protected:
    void Awake() override;
};

// One class row of the archive: the class name and a button per tower, made once, one a frame, and only
// faded in again on later openings.
class UITowerClassItem : public lf::Component {
  public:
    lf::Ref<lf::Text> towerName;
    lf::Ref<lf::Transform> uiTowerFolder;
    lf::Ref<lf::GameObject> uiTowerPrefab;
    std::vector<lf::Ref<BtnTowerItem>> uiTowerLst;
    std::vector<std::string> towerList;

    void Init(TowerClass towerClass, const std::vector<std::string>& ids);

  protected:
    void Awake() override;

  private:
    lf::Routine MakeButtons();
};

// The tower archive (2307): every tower of the tuning's unlock list, one row per tower class, the rows built
// once per window object and growing in from the last to the first at every opening. No screen opens it.
class UITower : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UITower";

    lf::Ref<lf::Transform> towerClassParent;
    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Text> txtTitle, txtExit;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::GameObject> towerClassItem;
    std::vector<lf::Ref<lf::GameObject>> towerClassObjs;
    std::vector<lf::Ref<UITowerClassItem>> towerClassItems;
    std::map<TowerClass, std::vector<std::string>> allTowers;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void OnBeforeDestroy() override;

  private:
    lf::Routine BuildRows();
};
