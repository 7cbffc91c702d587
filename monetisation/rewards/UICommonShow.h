#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/records/Award.h"
#include "foundation/records/AwardType.h"
#include "foundation/windows/UIBase.h"

class AllPropDes;
namespace lf {
class Button;
class LayoutElement;
class Text;
class Transform;
}  // namespace lf

// The reward description CommonDesShow (3903): a small panel at the tapped position with the reward's
// name and description, and an optional extra line. A stacked window that keeps the window below it in
// view. Arguments, in one of two forms: the award form (a world position and an Award, whose amount a
// skill level or tower strength needs) or the kind form (a world position, an AwardType, the item key,
// and optionally a fourth text shown as the extra line, except "battle", which the battle's tip sends).
// The kind form has no amount: a skill shows its level-1 description, tower strength its generic text.
class UICommonShow : public UIBase {
  public:
    lf::Ref<lf::Transform> bgTrans;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDes;
    lf::Ref<lf::Text> txtBattlePassShow;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::LayoutElement> layoutElement;
    lf::Ref<lf::LayoutElement> conditionElement;

    AwardType awardType = AwardType::None;
    std::string rewardThing;
    Award tempAward;
    std::shared_ptr<const AllPropDes> propDes;

    void Init(Callback callback, std::vector<std::any> args) override;
    // Takes the window off the stack and hides it, with no animation.
    void OnClose() override;
    bool IsNotClose() const override { return true; }

  protected:
    // Finds the template's parts before the base's creation step registers the clicks on them.
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;

  private:
    void Fill(bool hasAmount);
    void SetEntry(AwardType type, const std::string& key);
};
