#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"

namespace lf {
class Button;
class Camera;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace lf
class Material;

// The two rings over a seat: the build ring (one button per tower the battle offers, with its price) over
// an empty seat, and the upgrade-and-sell ring (the tower's range circle, the upgrade price or the
// max-level text, the refund) over a built one. It places the rings and their buttons so that nothing
// leaves a 720-wide reference screen, greys the upgrade price while the energy cannot pay it (at once and
// every 0.25 s of game time while the ring is open), and sends every choice back to the tower roster,
// which opens the rings, computes the texts and builds, upgrades or sells.
//
// A component of the ring object under the battle interface; its parts are found by name when it wakes
// ("BuildOperation/btnFolder/towerFolder", "TowerOperatoin/imaRange", "TowerOperatoin/operationBtnFolder/
// btnGrowUp" with "txtCost" and the backgrounds "imgBigBg", "imgSmallBg", ".../btnSale" with "txtSale").
class UIOperation : public lf::Component {
  public:
    // The reference screen in which every ring offset is measured.
    struct ConstValue {
        static constexpr float BaseWidth = 720;
        static constexpr float ScreenBaseHeight = 1280;
    };
    // A screen point in reference units: x from the left, y from the bottom, and the screen's height.
    struct ReferencePoint {
        float x = 0;
        float y = 0;
        float height = ConstValue::ScreenBaseHeight;
    };

    UIOperation() = default;
    UIOperation(const UIOperation& other);

    // ---- Fields ----
    std::shared_ptr<const Material> grayMaterial;
    lf::Ref<lf::Image> imgBigBg;
    lf::Ref<lf::Image> imgSmallBg;
    lf::Ref<lf::Transform> BuildOperation;
    lf::Ref<lf::Image> imaRange;
    lf::Ref<lf::Transform> TowerOperatoin;
    lf::Ref<lf::Transform> operationBtnFolder;
    lf::Ref<lf::Button> btnGrowUp;
    lf::Ref<lf::Button> btnSale;
    lf::Ref<lf::Text> txtCost;
    lf::Ref<lf::Text> txtSale;
    lf::Ref<lf::Transform> btnFolder;
    lf::Ref<lf::Transform> towerFolder;
    lf::Ref<lf::Camera> mainCam;
    lf::Vector3Int currTarget;
    std::vector<std::string> towerIDList;
    lf::Ref<lf::GameObject> towerBtnPrefab;
    std::array<lf::Vector2, 4> pos{};
    bool isOpening = false;
    bool isInit = false;
    std::vector<lf::Ref<lf::GameObject>> towers;
    std::vector<std::string> textS;
    lf::Color gray{0.4627451f, 0.30980393f, 0, 1};
    lf::Color red{0.36862746f, 0.36862746f, 0.36862746f, 1};

    // The build ring's tower buttons for this battle: button i named after tower i, its icon and
    // description, at (100 i + 50 - 50 n, 0).
    void Init(const std::vector<std::string>& userTowerList,
              const std::vector<std::shared_ptr<const lf::Sprite>>& sprites,
              const std::vector<std::string>& strDes);
    // The main camera and the four ring offsets, on first use.
    void Init();
    // The build ring over `tr` with one price per offered tower.
    void OpenBuildOpeartion(lf::Vector3Int tr, const std::vector<std::string>& texts);
    // The upgrade-and-sell ring over `tr` with [upgrade price or max-level text, refund] and the range.
    void OpenTowerOpeartion(lf::Vector3Int tr, const std::vector<std::string>& texts, float range);
    // New texts for the open ring: type 1 the build prices, any other the upgrade price and refund.
    void RefreshBuildPrice(int type, const std::vector<std::string>& texts);
    void CloseOpeningWindow();
    void OnGrowUpClick();
    static void OnSaleClick();
    void ChangeColor();
    // Places the upgrade (first) and sell (second) buttons for a seat at `point` with the tower's range.
    static std::pair<lf::Vector2, lf::Vector2> ChangeOperationPos(ReferencePoint point, float range);
    // The position of the build ring's button row for a seat at `point` with `num` buttons.
    static lf::Vector2 ChangeBtnFolderPos(ReferencePoint point, int num);
    // The screen point (pixels, y down) of a seat, in reference units.
    ReferencePoint ToReference(lf::Vector2 screen) const;
    // The upgrade price greyed by the last colour refresh.
    bool UpgradeGreyed() const { return upgradeGreyed_; }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    // The seat's screen point through the main camera.
    lf::Vector2 SeatScreenPoint(lf::Vector3Int cell) const;
    // Places `ring` at a screen point, in its parent's space.
    void PlaceAt(lf::Transform& ring, lf::Vector2 screen) const;
    bool upgradeGreyed_ = false;
    bool bound_ = false;
};
