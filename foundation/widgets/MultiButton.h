#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

// A button with separate down, up, click and long-press actions. A press held longer than
// mLongPressLimit seconds of game time runs the long-press action, and the release after it clicks
// nothing.
class MultiButton : public lf::Component,
                    public lf::IPointerDownHandler,
                    public lf::IPointerUpHandler,
                    public lf::IPointerExitHandler {
  public:
    bool mPress = false;
    float mPressTime = 0;
    float mLongPressLimit = 1;
    std::function<void()> mAcBtnDown;
    std::function<void()> mAcBtnUp;
    std::function<void()> mAcLongPress;
    std::function<void()> mAcClick;

    void AddDownAc(std::function<void()> ac) { mAcBtnDown = std::move(ac); }
    void AddUpAc(std::function<void()> ac) { mAcBtnUp = std::move(ac); }
    void AddClickListener(std::function<void()> ac) { mAcClick = std::move(ac); }
    void AddLongPressListener(std::function<void()> ac) { mAcLongPress = std::move(ac); }

    void OnPointerDown(lf::PointerEventData& e) override;
    void OnPointerUp(lf::PointerEventData& e) override;
    void OnPointerExit(lf::PointerEventData& e) override;

    MultiButton() = default;
    MultiButton(const MultiButton& other) : Component(other), mLongPressLimit(other.mLongPressLimit) {}

  protected:
    void Update() override;
};
