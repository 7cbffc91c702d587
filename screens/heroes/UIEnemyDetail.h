#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/records/EnemyData.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class Image;
class SkeletonData;
class SkeletonGraphic;
class Text;
}  // namespace lf

// The enemy detail EnemyDetail (3301), opened with an enemy's archive record and its animation: the name,
// the rating bars of its HP and speed, the description, and a background that grows by one row of 30
// for every 15 characters of a description of 75 characters or more. No screen opens it.
class UIEnemyDetail : public UIBase {
  public:
    lf::Ref<lf::Image> imgBg;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::SkeletonGraphic> aniEnemy;
    lf::Ref<lf::Image> imgHp;
    lf::Ref<lf::Image> imgSpd;
    lf::Ref<lf::Text> txtDescribe;
    lf::Ref<lf::Text> txtName;
    lf::Vector2 baseHeight = {414, 557};
    std::shared_ptr<const EnemyData> enemyData;

    void Init(Callback callback, std::vector<std::any> args) override;

    // The background's size for a description of `characters` characters.
    static lf::Vector2 BackgroundSize(lf::Vector2 base, int characters);

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
};
