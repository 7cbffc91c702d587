/*
 * Answers what size an object asks for by going through its enabled layout sources and letting the
 * highest priority that gives a size decide.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace lf {
namespace {

template <class F>
float Query(const RectTransform& rt, F&& get) {
    float value = 0;
    int best = -1000000;
    for (const auto& [c, e] : rt.LayoutSources()) {
        if (!c->Alive() || !c->Enabled()) continue;
        float v = get(*e);
        // A negative size means no opinion, so a high-priority source that leaves this size at -1
        // does not hide a lower one.
        if (v < 0) continue;
        int p = e->LayoutPriority();
        // Sizes 40 and 60 at priority 0 give 60, but 30 at priority 1 beats both.
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    return Query(rt, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    float pref = Query(
        rt, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); });
    // With no preferred size the query gives 0, and the minimum then stands in.
    return std::max(pref, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
    return Query(
        rt, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); });
}

}  // namespace lf
