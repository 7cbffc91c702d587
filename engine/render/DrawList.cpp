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
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.pass, a.layer, a.order, a.sequence) <
               std::tie(b.pass, b.layer, b.order, b.sequence);
    });
}

void DrawList::Clear() {
    items_.clear();
    next_ = 0;
}

}  // namespace lf
