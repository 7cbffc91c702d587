/*
 * Keeps the order of open windows and decides which of them is visible. The slots live in a shared
 * block owned by the stack, and a pushed window holds a weak link to that block, so it can close
 * itself without knowing its manager. Push records whether the newcomer hid what was below, and
 * Close reads that flag when a window leaves from the middle.
 */
#include "foundation/windows/WindowStack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIProperty.h"

namespace {

void Show(const WindowStack::Entry& entry) {
    if (lf::GameObject* object = entry->obj.Get()) object->SetActive(true);
}

}  // namespace

struct WindowStack::Link::Data {
    struct Slot {
        Entry entry;
        // Pushed with closeBefore and not kept visible by the rule: it hid the window below.
        bool hidBelow = false;
    };
    std::vector<Slot> slots;
    KeepsBelowVisible rule = nullptr;
    // The manager's life; none while no manager claimed the stack.
    std::shared_ptr<const lf::detail::LifeToken> owner;

    // Only the in-use flag of the popped window changes; its object is not hidden or destroyed
    // here. The new top is shown whether or not it had been hidden.
    void PopTop() {
        if (slots.empty()) return;
        slots.back().entry->inUse = false;
        slots.pop_back();
        if (!slots.empty()) Show(slots.back().entry);
    }
};

WindowStack::WindowStack(KeepsBelowVisible rule) : data_(std::make_shared<Link::Data>()) {
    data_->rule = rule;
}

// Takes over the rule alone; the copy has no owner until SetOwner is called.
WindowStack::WindowStack(const WindowStack& other) : WindowStack(other.data_->rule) {}

void WindowStack::SetOwner(const lf::Object& owner) {
    data_->owner = owner.LifeToken();
}

void WindowStack::Push(Entry entry, bool closeBefore) {
    if (!entry) return;
    std::vector<Link::Data::Slot>& slots = data_->slots;
    UIBase* pushed = entry->uiScript.Get();
    bool hidBelow = false;
    // The old top is handled before the erase below, while it is still at the back.
    if (!slots.empty() && slots.back().entry != entry) {
        lf::GameObject* top = slots.back().entry->obj.Get();
        const bool kept = pushed && data_->rule && data_->rule(*pushed);
        hidBelow = closeBefore && !kept;
        if (top && closeBefore) top->SetActive(false);
        if (top && kept) top->SetActive(true);
    } else if (!slots.empty()) {
        // Recomputing the flag here would treat the window as its own neighbour.
        hidBelow = slots.back().hidBelow;  // already the top: pushed again, nothing changes below
    }
    std::erase_if(slots, [&entry](const Link::Data::Slot& s) { return s.entry == entry; });
    // The entry is moved only now, because the erase still compares against it.
    slots.push_back({std::move(entry), hidBelow});
    // The latest push wins: a window pushed onto another stack closes on that one.
    if (pushed) pushed->openedBy_.data_ = data_;
}

void WindowStack::Pop() {
    data_->PopTop();
}

void WindowStack::Forget(const Entry& entry) {
    // Flags and visibility stay as they are, and no new top is shown.
    std::erase_if(data_->slots, [&entry](const Link::Data::Slot& s) { return s.entry == entry; });
}

void WindowStack::Clear() {
    data_->slots.clear();
}

std::size_t WindowStack::size() const {
    return data_->slots.size();
}

bool WindowStack::empty() const {
    return data_->slots.empty();
}

const WindowStack::Entry& WindowStack::back() const {
    return data_->slots.back().entry;
}

const WindowStack::Entry& WindowStack::operator[](std::size_t i) const {
    return data_->slots[i].entry;
}

WindowStack::Link::Result WindowStack::Link::Close(const UIBase& window) const {
    // The locked pointer keeps the slots alive until the close is done. A stack without an owner
    // skips the life check.
    std::shared_ptr<Data> data = data_.lock();
    if (!data || (data->owner && !data->owner->alive)) return Result::NoStack;
    std::vector<Data::Slot>& slots = data->slots;
    auto it = std::find_if(slots.begin(), slots.end(),
                           [&window](const Data::Slot& s) { return s.entry->uiScript.Get() == &window; });
    if (it == slots.end()) return Result::NotOnStack;
    if (it + 1 == slots.end()) {
        data->PopTop();
        return Result::Closed;
    }
    // A window under the top: the window above it now lies on the one below it.
    const bool aboveHides = (it + 1)->hidBelow;
    it->entry->inUse = false;
    it = slots.erase(it);
    // With A, B, C stacked and B closing, A reappears only if C was pushed without hiding;
    // otherwise C still covers it. Closing the bottom window leaves nothing to show.
    if (it != slots.begin() && !aboveHides) Show((it - 1)->entry);
    return Result::Closed;
}
