#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "foundation/records/HeroClass.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace lf

// One hero row of the experience chest: icon, name, level and an experience bar that reads 0 (heroes no
// longer gain experience), and an ad button for spending saved experience that only logs that it is gone.
class UICheseExpItem : public lf::Component, public IMsgReceiver {
  public:
    static constexpr const char* kNoMoreExp = "设计已修改,不再有经验";

    lf::Ref<lf::Image> imgIcon;
    lf::Ref<lf::Text> txtName, txtLevel;
    lf::Ref<lf::Image> imgExp;
    lf::Ref<lf::Text> txtEXPChange, txtEXPEnd;
    lf::Ref<lf::Button> btnAD;
    HeroClass heroClass = HeroClass::None;
    int heroLevel = 0;
    int heroExp = 0;
    std::function<void()> onADOverAction;

    void Init(HeroClass hero, std::function<void()> action);
    // Greyed and not interactable while no saved experience is left.
    void SetADButtonState(const QMsgDispatcher::ParamList& = {});

    UICheseExpItem() = default;
    UICheseExpItem(const UICheseExpItem& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnAD();
    lf::Routine SpendExp();
    bool bound_ = false;
};

// The experience chest window (2103): a bar of the saved experience (LeftExp of maxSaveEXP) and one row per
// unlocked hero, growing in from the last to the first. Its spending grants nothing. No screen opens it.
class UICheseExp : public UIBase {
  public:
    lf::Ref<lf::Transform> trans;
    lf::Ref<lf::Button> btnBack;
    lf::Ref<lf::Image> imgSaveExp;
    lf::Ref<lf::Button> btnTips;
    lf::Ref<lf::GameObject> objDes;
    lf::Ref<lf::Transform> transCenter;
    lf::Ref<lf::Button> btnDesExit;
    lf::Ref<lf::Text> txtLeftExp;
    lf::Ref<lf::Transform> transParent;
    lf::Ref<lf::GameObject> itemTemplate;
    std::vector<lf::Ref<lf::GameObject>> cheseExpItems;
    std::vector<HeroClass> unLockHero;
    int leftExp = 0;
    float beforeRate = 0;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // Animates the bar from the fill shown to the saved experience's in 1 s of real time (nothing calls it).
    void FreshBar();

  protected:
    void OnCreate() override;
    void InitDataStructure() override;
    void RegisterClickEvents() override;
    void LoadAndInstantiate() override;

  private:
    float SavedRate() const;
    lf::Routine GrowRows();
};
