#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "foundation/records/HeroClass.h"
#include "foundation/windows/UIBase.h"

class PurchaseButtonPayHero;
class UIBuyHeroBuyDiamond;
class UIHeroUp;
class UISkillBtn;
namespace lf {
class Button;
class GameObject;
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
class Transform;
}  // namespace lf

// The hero detail window UIHeroDetail (2203), opened with a hero: its worn skin's name and figure, level,
// stars, the tower-attack bonus, four skill buttons and exactly one action button by the hero's state:
// the diamond unlock (Hero2, Hero3), the store purchase (Hero4, Hero5), the button that puts an unlocked
// hero in use, or the upgrade for the hero in use below the level cap (none at the cap). Closing it sends
// WhenHeroLevelChanged so that the hero page's cards read the profile again.
class UIHeroDetail : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIHero";
    // The places of the four action buttons in bottomButtons.
    enum Bottom { kBuyDiamond = 0, kBuyMoney = 1, kUp = 2, kSelect = 3, kNone = -1 };

    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::SkeletonGraphic> skeleton;
    lf::Ref<lf::Text> txtName;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::Text> txtPropAdd;
    std::vector<lf::Ref<lf::Image>> imgStars;
    lf::Ref<lf::Transform> transSkillFolder;
    lf::Ref<lf::Button> btnChangeSuit;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<UIBuyHeroBuyDiamond> btnBuyHeroBuyDia;
    lf::Ref<PurchaseButtonPayHero> btnBuyHeroBuyMoney;
    lf::Ref<UIHeroUp> btnUp;
    lf::Ref<lf::Button> btnSelectHero;
    lf::Ref<lf::Text> mTxtDeploy;
    lf::Ref<lf::GameObject> mObjOnWar;
    lf::Ref<lf::Image> mImgHeroBg;
    lf::Ref<lf::Text> mTxtTitle;
    lf::Ref<lf::Text> mTxtOnWar;
    lf::Ref<lf::Text> mTxtSkill;
    std::array<std::shared_ptr<const lf::Sprite>, 2> mStarSprites;
    std::array<lf::Ref<lf::GameObject>, 4> bottomButtons;
    HeroClass currPageHero = HeroClass::None;
    std::array<lf::Ref<UISkillBtn>, 4> skillBtns;

    UIHeroDetail() = default;
    // A copy (of the template) finds its parts and subscribes when it is created.
    UIHeroDetail(const UIHeroDetail& other) : UIBase(other) {}

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    void OnSelectHeroClick();
    void OnChangeSuitClick();
    void AfterHeroUnlock();

    // The level part of the name: "Max  " at the cap, empty at level 0, else "LV.<n>  ".
    static std::string LevelText(int level);
    // The tower-attack text's value: the worn skin's fraction plus the level's (entry level - 1, 0 at 0).
    static float AttackBonus(HeroClass hero);
    // The action button the hero's state shows; kNone hides all four (the hero in use at the cap) and a
    // locked Girl gives kNone too, with the buttons left as they were.
    static int ButtonFor(HeroClass hero);

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;
    void RegisterMsgEvents() override;
    void LoadAndInstantiate() override;

  private:
    void ShowName();
    void ShowStars();
    void ShowPropAdd();
    void ShowSkeleton();
    void ShowSkills();
    void ShowButton();
    void InitButton();
    void ShowBackground();
    std::vector<lf::Ref<lf::GameObject>> skillObjects_;
    std::vector<lf::Subscription> messages_;
};
