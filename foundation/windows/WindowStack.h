#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class UIBase;
struct UIProperty;
namespace lf {
class Object;
}

// The window stack of a window manager (UIMgr in the menu, FUIManager in battle; nothing else uses it).
// Top at the back. Each manager keeps its own rule of which pushed windows keep the window below
// visible although they were pushed with closeBefore (in the menu: the windows whose IsNotClose says so;
// in battle: none).
//
// Every window pushed remembers this stack (UIBase keeps a Link), so its close takes its own entry off
// whatever scene is active and whatever window is on top:
// - the top window's close pops it and shows the new top;
// - a window lower down (closed by its own button or a routine while another window opened over it)
//   leaves the stack without touching the window above; the window below it is shown again when the one
//   above did not hide what lay under it;
// - a window no longer on the stack (closed twice, by its button and by a routine) changes nothing, so
//   nothing is ever popped twice.
class WindowStack {
  public:
    using Entry = std::shared_ptr<UIProperty>;
    // Whether `pushed` keeps the window below visible although it was pushed with closeBefore.
    using KeepsBelowVisible = bool (*)(const UIBase& pushed);

    explicit WindowStack(KeepsBelowVisible rule = nullptr);
    // A copy (a manager copied from a template) is a new, empty stack under the same rule.
    WindowStack(const WindowStack& other);
    WindowStack& operator=(const WindowStack&) = delete;

    // The manager the stack belongs to: once it is destroyed the stack's windows close onto no stack.
    void SetOwner(const lf::Object& owner);

    // Pushes a window and makes this stack the one that closes it. closeBefore hides the window below
    // unless the rule keeps it visible. A window already on the stack is moved to the top, never pushed
    // twice (so that its close pops it and no other).
    void Push(Entry entry, bool closeBefore);
    // Pops the top window (out of use) and shows the new top. Nothing on an empty stack.
    void Pop();
    // Leaves out an entry whose window went some other way (destroyed from outside), touching no other.
    void Forget(const Entry& entry);
    void Clear();

    std::size_t size() const;
    bool empty() const;
    // The top entry; the stack must not be empty.
    const Entry& back() const;
    // Entry i from the bottom.
    const Entry& operator[](std::size_t i) const;

    // What an open window keeps of the stack that pushed it: a weak link, none once the stack's manager
    // is gone.
    class Link {
      public:
        enum class Result {
            Closed,      // the window's entry left the stack
            NotOnStack,  // the stack lives but the window is not on it (closed already)
            NoStack,     // never pushed, or the stack's manager is destroyed
        };
        // Takes `window` off the stack that pushed it (see WindowStack).
        Result Close(const UIBase& window) const;

      private:
        friend class WindowStack;
        struct Data;
        std::weak_ptr<Data> data_;
    };

  private:
    std::shared_ptr<Link::Data> data_;
};
