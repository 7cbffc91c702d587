#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace lf {

// Sizes set by hand for layouts (priority 1, over the sizes the graphics report); -1 leaves a size to
// the others. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) {
        if (v == ignoreLayout_) return;
        ignoreLayout_ = v;
        MarkLayoutOf(*this);
    }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int p) {
        if (p == priority_) return;
        priority_ = p;
        MarkLayoutOf(*this);
    }

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }
    bool SizesFollowRect() const override { return false; }

  private:
    // A size set as it was (bit for bit: the canvas update compares sizes by their bits) is no change, so
    // a bar that sets its sizes every frame is laid out again only when they move.
    void Set(float& field, float v) {
        if (std::bit_cast<uint32_t>(field) == std::bit_cast<uint32_t>(v)) return;
        field = v;
        MarkLayoutOf(*this);
    }

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace lf
