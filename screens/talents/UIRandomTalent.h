#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "foundation/records/Award.h"
#include "foundation/windows/UIBase.h"

class ADButtonMainGetAllCard;
class UICardMainProp;
namespace lf {
class Animator;
class Button;
class Text;
class Transform;
}  // namespace lf

// The random-talent card flip (2202), the talent wall's free draw: three awards drawn from the talent pool
// are dealt face up, turned and shuffled; whichever card the player picks yields the first award, and the
// two others then show the second and third in card order. A watched video (get-all) grants those two as
// well and closes a second later; the return button leaves with the pick alone. Waits are on real time.
// Each opening starts a new draw: the pick of an earlier opening is cleared, so a window reused from the
// manager's cache grants again.
class UIRandomTalent : public UIBase {
  public:
    std::array<lf::Ref<UICardMainProp>, 3> cardProps;
    lf::Ref<lf::Animator> aniAppear;
    lf::Ref<lf::Button> btnReturn;
    lf::Ref<ADButtonMainGetAllCard> btnGetAll;
    lf::Ref<lf::Text> txtTitle, txtGet, txtGetAll;
    lf::Ref<lf::Transform> transAni;
    std::vector<std::string> cardObjName;
    std::vector<Award> awards;
    bool alreadyGet = false;
    lf::AnimationCurve curveBtnReturn = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float btnReturnTime = 1;
    lf::AnimationCurve curveBtnGetAll = lf::AnimationCurve::Linear(0, 0, 1, 1);
    float btnAniTime = 1;

    // The window for the cards; none while no flip window lives.
    static UIRandomTalent* Instance();

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // The pick of the card named `cardName`: it yields the first award, granted and written at once.
    void GetSinglePrize(const std::string& cardName);
    // The get-all reward after a watched video: every award after the first, one write, closed 1 s later.
    void GetOtherPrize();
    // Grants one award: talent pieces (with OnADTalentUpSuccess and WhenGetTalent) or gold.
    static void SaveResource(const Award& award);
    // Shuffles in place (each place from the back takes a uniform pick of those before it) and returns it.
    static std::vector<Award>& Reshuffle(std::vector<Award>& array);
    // Both buttons at scale 0, the shuffle off, every card's pick cleared, and the window's pick cleared.
    void Clear();

  protected:
    void OnCreate() override;
    void RegisterClickEvents() override;

  private:
    lf::Routine AppearControl();
    lf::Routine ShowOtherPrize();
    lf::Routine CloseControl();
    void ButtonsAppear();

    struct RunState {
        lf::Ref<UIRandomTalent> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};
