#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/widgets/UICommonProp.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace lf
class SignInConfig;

// How a day of the sign-in calendar shows: claimed, the day to claim today, or not yet.
enum class SignState { AlreadySign = 0, CanSign = 1, CantNotSign = 2 };

// One day of the sign-in calendar: the day's award icon with its day label and the claimed mark. A day
// cell does not react to taps.
class UISignProp : public UICommonProp {
  public:
    lf::Ref<lf::GameObject> objAlreadyGet;
    lf::Ref<lf::Text> txtDay;
    lf::Ref<lf::Text> txtGet;

    void SetSignState(SignState state);
    // "First day" to "Fourth day" for 1 to 4; any other day an empty text.
    void SetDay(int day);

  protected:
    void Awake() override;
    void RegisterClickEvents() override {}
    Helper::SpritePtr GetImgOutLine() override;

  private:
    void FindDayParts();
};

// The sign-in calendar (2308 SignIn): a new player's run of five rewards, one claimed on each calendar
// day the player signs in, the days not needing to be consecutive. The first days are cells made from
// "uiSignProp", the last is the window's own large cell (a diamond chest). Rebuilt from the profile at
// each Init. The calendar keeps to its days: a claim once every day has been claimed claims nothing
// (the game page's button stays for the page's life), and a hero prize reads its hero by name.
class UISingIn : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UISignIn";
    static constexpr const char* kTemplate = "UISignIn";
    static constexpr const char* kCellBundle = "ABPrefab/UI/CommonPrefab";
    static constexpr const char* kCellTemplate = "uiSignProp";
    // The days of the calendar as the rest of the game counts them (the sign-in feature closes at 5).
    static constexpr int kDays = 5;
    static constexpr const char* kMethod = "签到获得";
    static constexpr const char* kChestMethod = "签到奖励的钻石宝箱";

    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::Transform> transPrizeFolder;
    lf::Ref<lf::Button> btnClose;
    lf::Ref<lf::Button> btnSignIn;
    lf::Ref<lf::Text> txtSignIn;
    lf::Ref<UISignProp> signProp;
    lf::Ref<lf::Text> txtTitle, txtElder, txtFifthDay, txtFifthDes, txtGetPrize;
    lf::Ref<lf::GameObject> prefabSignInItem;
    std::vector<lf::Ref<lf::GameObject>> objItemList;
    std::vector<lf::Ref<UISignProp>> scriptItemList;
    std::shared_ptr<const SignInConfig> signInConfig;
    bool canSignIn = false;
    bool operateSignIn = false;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void InitDataStructure() override;
    void LoadAndInstantiate() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

    void SetStaticText();
    // Whether a day can be claimed now: a new calendar day by the last claim's stamp (or, before the
    // server time arrives, the claim form, which the claim then refuses), while a day is left.
    void CheckSignIn();
    void InitPropItems();
    void SetPropShow();
    void SetSignBtn();
    // The claim of the next day: granted by its kind, the day marked, counted and stamped, and written.
    void OnGetClick();

    // The days the window lays out and lets claim: the calendar's five (the tuning asset's SignInTotalDay
    // must say the same).
    static int TotalDays();

  private:
    void FindParts();
    void Grant(const Award& award);
};

// The sign-in window's templates, built in code.
namespace SignInTemplates {
void RegisterAll();
}
