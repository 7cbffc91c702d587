#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

struct TowerData;
namespace lf {
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace lf

// A panel announcing a newly unlocked tower: its name with "unlocked", its short description in a box sized
// to it, and its figure idling. It keeps the action it is given without running it. Nothing shows it yet.
class UINewTowerShow : public lf::Component {
  public:
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::RectTransform> rectDes;
    lf::Ref<lf::SkeletonGraphic> aniTower;
    std::shared_ptr<TowerData> towerData;
    std::function<void()> action;

    void Show(std::shared_ptr<TowerData> data, std::function<void()> act);

  private:
    lf::Routine FitDescription();
};
