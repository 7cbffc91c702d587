#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/records/AwardType.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace lf
class AchievementConfigHolder;
class MyScrowView;

// One achievement in the list: its current tier's description, progress and reward, and the claim
// button, or the finished mark once every tier is claimed.
class UIAchieveItem : public PrefabBase {
  public:
    lf::Ref<lf::Image> imgfg;
    lf::Ref<lf::Text> txtProgress;
    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtDescribe;
    lf::Ref<lf::Image> imgReward;
    lf::Ref<lf::Text> txtReward;
    lf::Ref<lf::Button> btnGet;
    lf::Ref<lf::Text> txtGetPrize;
    lf::Ref<lf::GameObject> imgDone;
    lf::Ref<lf::Text> txtGetAlready;
    std::shared_ptr<AchievementConfigHolder> currAchieve;
    int index = 0;
    int value = 0;
    AwardType awardType = AwardType::None;

    void Awake() override;
    // The argument must be an AchievementConfigHolder (shared).
    void Init(const std::any& achievement) override;
    void SetItemMsg();
    void CheckAchieveDone();
    // The stored Value reaches the current tier's goal.
    bool CheckReward() const;
    // The claim: refused below the goal; otherwise granted, shown, stored Index + 1 and written.
    void GetReward();
    static float GetProgress(int index, int saveDataNum, int goalValue);

  private:
    void FindParts();
};

// The achievement list's order: the claimable ones, then those in progress, then the finished, each in
// the given order.
std::vector<std::shared_ptr<AchievementConfigHolder>> RebuildOrder(
    const std::vector<std::shared_ptr<AchievementConfigHolder>>& holders);

// The achievement window (2302), opened from the game page: the title, the list and the close button.
class UIAchieve : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIAchieve";
    static constexpr const char* kTemplate = "UIAchieve";

    lf::Ref<lf::RectTransform> trans;
    lf::Ref<lf::Transform> itemParent;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> bgTrans;
    lf::Ref<lf::Image> imgBg;
    lf::Ref<MyScrowView> myScrowView;
    lf::Ref<lf::Text> txtAchieve;
    lf::Ref<lf::Text> txtExit;
    // The achievements listed, in display order: the started ones except A001, which never counts.
    std::vector<std::shared_ptr<AchievementConfigHolder>> originalAchievements;
    std::vector<std::shared_ptr<AchievementConfigHolder>> rebuildAchieves;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void OnEnable() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void Rebuild();

  private:
    void FindParts();
};

// The bare variant: the list only, no title, close button or animation.
class UIAchieveNew : public UIBase {
  public:
    lf::Ref<lf::Transform> itemParent;
    lf::Ref<MyScrowView> myScrowView;
    std::vector<std::shared_ptr<AchievementConfigHolder>> originalAchievements;
    std::vector<std::shared_ptr<AchievementConfigHolder>> rebuildAchieves;

    void Init(Callback callback, std::vector<std::any> args) override;
    void Rebuild();
};

// The achievement window's templates, built in code.
namespace AchieveTemplates {
void RegisterAll();
}
