#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/records/HeroClass.h"
#include "foundation/records/ResourceType.h"

class UpStarMsg;
namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf

// The hero detail's upgrade button for the hero in use below the level cap. When the hero has fewer stars
// than its level asks for, the next step is a star-up (hero pieces and a currency, one star, the profile
// written at once so a kill cannot lose what was spent); otherwise a level-up (one currency, the level's
// reward, the profile written). A shortage changes nothing and names the missing currency. Its parts are
// found below its object when it wakes: "mObjHeroPiece" (with "imgHeroPiece", "txtPieceCount"),
// "imgResource", "txtResCount", "mObjRed", "mTxtUp"; the button is its own object's.
class UIHeroUp : public lf::Component {
  public:
    lf::Ref<lf::GameObject> mObjHeroPiece;
    lf::Ref<lf::Image> imgHeroPiece;
    lf::Ref<lf::Text> txtPieceCount;
    lf::Ref<lf::Image> imgResource;
    lf::Ref<lf::Text> txtResCount;
    lf::Ref<lf::Button> btnUp;
    lf::Ref<lf::GameObject> mObjRed;
    lf::Ref<lf::Text> mTxtUp;
    HeroClass currPageHero = HeroClass::None;
    bool isUpStar = false;

    void Init(HeroClass hero);
    void SetShowState(HeroClass hero);
    void OnUpClick(HeroClass hero);

    // The rules, read from the hero table and the profile at each call.
    // A star-up is next while the hero's stars are below the need of its level (entry level - 1 of
    // LevelUpNeddStar, entry 0 at level 0).
    static bool IsUpStar(HeroClass hero);
    // The stars the hero's level needs; 0 when the table does not reach it.
    static int NeedStar(HeroClass hero);
    // The star-up price: entry need - 2 of upStarMsgList, the same for every missing star of a level;
    // false when the table has none.
    static bool GetUpStarMsg(HeroClass hero, UpStarMsg& msg);
    // The level-up's currency and price (entry level - 1); false when the table does not reach it.
    static bool GetLevelUpMsg(HeroClass hero, ResourceType& type, int& price);
    // The reward of the hero's new level: a skill reward sets that skill's level to the reward's value.
    static void GetUpLevelPrize(HeroClass hero);

  protected:
    void Awake() override;

  private:
    void FindParts();
    void UpStar();
    void UpLevel();
};
