#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"

namespace lf {
class Button;
class Image;
class Text;
}  // namespace lf

// The hero head in the menu's top bar: the current hero's head in its worn skin and its level. A tap runs
// the action of the first Init (the main panel's: to the hero page); later Inits keep their action in `ac`
// but only refresh the head and the level. Its parts are found below its object when it wakes: "imgHead",
// "txtLevel", "btnHead".
class UIHeadBar : public lf::Component, public IMsgReceiver {
  public:
    lf::Ref<lf::Image> imgHead;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::Button> btnHead;
    std::function<void()> ac;
    bool isRegister = false;

    void Init(std::function<void()> action);
    void SetHeroHead();
    void OnHeroLevelChanged(const QMsgDispatcher::ParamList& = {});
    void OnHeroChanged(const QMsgDispatcher::ParamList& = {});
    void OnHeroSuitChanged(const QMsgDispatcher::ParamList& = {});

    UIHeadBar() = default;
    UIHeadBar(const UIHeadBar& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void OnDestroy() override;
};
