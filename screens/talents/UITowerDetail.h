#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/records/TalentUpCost.h"
#include "foundation/windows/UIBase.h"
#include "towers/talents/TowerTalent.h"

struct TowerData;
namespace lf {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
class Transform;
}  // namespace lf

// The tower detail (3202), opened with a tower id: the tower's figure, name and stat bars, its unlock
// condition while locked, and its special talent on the wall: stars for the wall level, ten progress steps,
// and the two upgrades of a cycle, a level-up step paid in currency and, at progress 10, a star-up paid in
// pieces and currency. Both are priced by the talent's next level (RedPotManager::GetTalentUpCost), the one
// price the wall and its dots read too. Every change is announced with OnNormalTalentUpSuccess.
class UITowerDetail : public UIBase {
  public:
    static constexpr int kProgressSteps = 10;

    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::SkeletonGraphic> aniLv1;
    lf::Ref<lf::Image> sliAtk, sliAtsp, sliRange, sliCost;
    lf::Ref<lf::Image> sliAtk_1, sliAtsp_1, sliRange_1;
    lf::Ref<lf::Transform> transBgParent;
    std::array<lf::Ref<lf::Image>, 5> imgStars;
    lf::Ref<lf::GameObject> objUpProgressSli;
    lf::Ref<lf::Image> imgSliFg;
    lf::Ref<lf::Text> mTxtSliProgress;
    lf::Ref<lf::Text> txtTitle_1, txtDes_1, txtTitle_2, txtDes_2;
    lf::Ref<lf::Text> txtDamage, txtSpeed, txtRange, txtPrice;
    lf::Ref<lf::Text> txtUnlockCondition;
    std::array<std::shared_ptr<const lf::Sprite>, 2> mSpriteStars;
    std::string towerID;
    std::shared_ptr<TowerData> towerData;
    std::string talentID;
    std::shared_ptr<TowerTalent> currTowerTalent;
    bool isUpStar = false;
    lf::Ref<lf::GameObject> upStarPin;
    lf::Ref<lf::Image> imgTalentPiece;
    lf::Ref<lf::Text> txtTalentPiece;
    lf::Ref<lf::Button> btnUpStar;
    lf::Ref<lf::Image> imgUpStarRes;
    lf::Ref<lf::Text> txtUpStarRes;
    lf::Ref<lf::Button> btnUpProgress;
    lf::Ref<lf::Image> imgRes;
    lf::Ref<lf::Text> txtRes;

    // One argument: the tower id text.
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void FreshPage();
    // A level-up step: refused with the shortage tip when the currency is short, else paid and saved.
    void UpProgress();
    // A star-up: refused for short pieces (message) and then for short currency (tip), else paid and saved.
    void UpStar();
    // The bonus steps of the talent bars: wall level x 10 - 10 + progress, never below 0.
    static int BonusSteps(int wallLevel, int progress);
    // The unlock condition of a locked tower in the shown numbering; empty for an unlocked one.
    static std::string UnlockCondition(const std::string& towerID);

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;

  private:
    void SetUnlockCondition();
    void SetLevelUpTexts(const std::optional<TalentUpCost>& cost);
    void SetUpStarTexts(const std::optional<TalentUpCost>& cost);
    std::string Descr(int level);
};
