#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/records/TalentUpCost.h"
#include "towers/talents/TowerTalent.h"

namespace lf {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace lf

// One tile of the talent wall, a pooled item of "ABPrefab/UI/UITalent/uiNewSingleTalent": the talent's
// rarity background, icon, name and level, a lock mark while it cannot be had, and a red dot while its
// next step is affordable. A tap opens the detail (3202) of the talent's tower. The tile object is named
// after the talent id and its button "btnDetail" + the id, where the guides find them.
class UINewSingleTalent : public PrefabBase {
  public:
    static constexpr const char* kPoolPath = "ABPrefab/UI/UITalent/uiNewSingleTalent";

    lf::Ref<lf::RectTransform> rectSelf;
    lf::Ref<lf::CanvasGroup> canvasGroup;
    lf::Ref<lf::Image> imgTalentBg;
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::GameObject> objLock;
    lf::Ref<lf::Button> btnDetail;
    lf::Ref<lf::GameObject> mObjRed;
    lf::Ref<lf::Image> imgSliBg;
    std::shared_ptr<TowerTalent> currTowerTalent;
    std::string towerID;
    // The price of the talent's next level; none at the cap or when the cost table has no row for it.
    std::optional<TalentUpCost> currUpCost;

    // Shows `talent` (the flag is not used): its look, its level and its red dot.
    void Init(std::shared_ptr<TowerTalent> talent, bool flag);
    using PrefabBase::Init;
    // The level display, and the price of the next level kept in currUpCost.
    void RefreshLvShow();
    void SetLevelShow();
    void SetBaseShow();
    // The background of the talent's rarity: "NewTf_12" lv3, "NewTf_11" lv2, "NewTf_10" otherwise.
    std::string SetTalentBg() const;
    // The red dot: wall level 1 to 4 and the next step affordable now.
    void OnGoldChanged();
    // Grows the tile to 1.01 in 0.2 s of real time (nothing calls it).
    void SelectedAni();

    UINewSingleTalent() = default;
    UINewSingleTalent(const UINewSingleTalent& other) = default;

  protected:
    void Awake() override;

  private:
    bool bound_ = false;
};
