#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/events/BoxedField.h"
#include "foundation/windows/WindowStack.h"

namespace lf {
class RectTransform;
}

// The base of every window: the component on the root of a window's template. A window is created once
// (its creation step runs when its object wakes), shown by Init with its arguments, hidden by its own
// close, reused on later openings and destroyed by the idle sweep or with its scene. A window pushed on a
// manager's stack remembers that stack, and its close takes it off that stack only.
class UIBase : public lf::Component {
  public:
    using Callback = std::function<void(std::vector<std::any>)>;

    // Screens taller than this (height / width, single precision) move each window's "scr" child down.
    static constexpr double kTallRatio = 2.1;
    static constexpr float kTallShift = 36;

    // The tall-screen fit has been applied.
    bool haveInit = false;
    // The child "scr" that the tall-screen fit moved.
    lf::Ref<lf::RectTransform> transScr;

    // Hands the window its arguments, boxed, in the order the window defines, and shows it. Base: shows
    // the window; both arguments are ignored. A window reads its arguments through Arg.
    virtual void Init(Callback callback, std::vector<std::any> args);
    // The creation step, run once when the window's object first wakes. Base: TopFit, then
    // RegisterClickEvents, RegisterMsgEvents, InitDataStructure, LoadAndInstantiate.
    virtual void OnCreate();
    virtual void InitDataStructure() {}
    virtual void RegisterClickEvents() {}
    virtual void RegisterMsgEvents() {}
    virtual void LoadAndInstantiate() {}
    virtual void Confirm() {}
    // Base: takes the window off the stack that pushed it (whichever scene is active, whichever window is
    // on top; nothing when it is no longer on it), then PlayeSound. A window that no live stack pushed is
    // logged as a warning. A never-stacked pop-up's close does not call it.
    virtual void OnClose();
    // Base: the window-close sound.
    virtual void PlayeSound();
    // Releases what the window holds; runs when the window's object is destroyed. Base: nothing.
    virtual void OnBeforeDestroy() {}
    // Windows that keep the stacked window below them visible when they are pushed over it (the menu's
    // common show, purchase mask and skill detail pop-ups). Base: false.
    virtual bool IsNotClose() const { return false; }

    // On a screen taller than 2.1 (height / width), once: lowers the top edge of the direct child "scr" by
    // 36 units. A window without "scr" is neither moved nor marked as fitted.
    void TopFit();
    // Shows the window (activates its object).
    void ScreenFit();

    // Argument `index` of Init's arguments as a T; none, with the error "Window <id> <name>: argument
    // <index> holds <type>, read as <T>" (or "... is missing (<n> given)"), when it is absent or of
    // another type. A text may be boxed as std::string or as a literal.
    template <class T>
    std::optional<T> Arg(const std::vector<std::any>& args, std::size_t index) const {
        return BoxedField::Read<T>(args, index, WindowLabel(), "argument");
    }
    // The registry id the window was created for (-1 when it was not created from the registry).
    int WindowId() const { return windowId_; }
    // "Window 3908 CommonTips", or "Window" and the object's name without an id.
    std::string WindowLabel() const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    friend class WindowStack;
    friend struct UIProperty;

    int windowId_ = -1;
    std::string windowName_;
    // The stack that pushed the window last.
    WindowStack::Link openedBy_;
};
