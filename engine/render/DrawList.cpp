#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace lf {

DrawItem& DrawList::Add(DrawItem item) {
    item.sequence = next_++;
    items_.push_back(std::move(item));
    return items_.back();
}

namespace {

uint32_t Biased(int v) {
    return static_cast<uint32_t>(v) ^ 0x80000000u;
}

}  // namespace

void DrawList::Sort() {
    // The keys are sorted, then each item moved once to its place: an item is large (texts, points), and
    // a sort moving the items themselves moves each many times. The place last keeps items of equal keys
    // in the order they came, as a stable sort does.
    keys_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        keys_[i] = {uint64_t{Biased(item.pass)} << 32 | Biased(item.layer), Biased(item.order),
                    static_cast<uint32_t>(i), item.sequence};
    }
    auto before = [](const SortKey& a, const SortKey& b) {
        return std::tie(a.passLayer, a.order, a.sequence, a.index) <
               std::tie(b.passLayer, b.order, b.sequence, b.index);
    };
    // The interface's items come last and in order (each canvas is walked in drawing order): only the
    // items before that ordered tail are sorted, then the two runs merged where they overlap. A list
    // wholly in order needs nothing.
    const auto tail =
        std::is_sorted_until(keys_.rbegin(), keys_.rend(), [&](const SortKey& a, const SortKey& b) {
            return before(b, a);
        }).base();
    if (tail == keys_.begin()) return;
    std::sort(keys_.begin(), tail, before);
    if (tail != keys_.end() && before(*tail, *(tail - 1)))
        std::inplace_merge(keys_.begin(), tail, keys_.end(), before);
    spare_.clear();
    spare_.reserve(items_.size());
    for (const SortKey& k : keys_)
        spare_.push_back(std::move(items_[k.index]));
    items_.swap(spare_);
    spare_.clear();
}

void DrawList::Clear() {
    items_.clear();
    next_ = 0;
}

}  // namespace lf
