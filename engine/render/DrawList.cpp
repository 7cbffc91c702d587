#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace lf {

DrawItem& DrawList::Add(DrawItem item) {
    item.sequence = next_++;
    items_.push_back(std::move(item));
    return items_.back();
}

void DrawList::Sort() {
    // The keys are sorted, then each item moved once to its place: an item is large (texts, points), and
    // a sort moving the items themselves moves each many times. The index last keeps items of equal keys
    // in the order they came, as a stable sort does.
    struct Key {
        int pass, layer, order;
        uint64_t sequence;
        size_t index;
    };
    std::vector<Key> keys(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
        keys[i] = {items_[i].pass, items_[i].layer, items_[i].order, items_[i].sequence, i};
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        return std::tie(a.pass, a.layer, a.order, a.sequence, a.index) <
               std::tie(b.pass, b.layer, b.order, b.sequence, b.index);
    });
    bool inOrder = true;
    for (size_t i = 0; i < keys.size() && inOrder; ++i)
        inOrder = keys[i].index == i;
    if (inOrder) return;
    spare_.clear();
    spare_.reserve(items_.size());
    for (const Key& k : keys)
        spare_.push_back(std::move(items_[k.index]));
    items_.swap(spare_);
    spare_.clear();
}

void DrawList::Clear() {
    items_.clear();
    next_ = 0;
}

}  // namespace lf
