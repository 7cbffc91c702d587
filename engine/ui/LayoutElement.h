#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace lf {

// Sizes set by hand for layouts (priority 1, over the sizes the graphics report); -1 leaves a size to
// the others. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Component, public ILayoutElement {
  public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) {
        ignoreLayout_ = v;
        MarkLayoutOf(*this);
    }
    void SetMinWidth(float v) {
        minWidth_ = v;
        MarkLayoutOf(*this);
    }
    void SetMinHeight(float v) {
        minHeight_ = v;
        MarkLayoutOf(*this);
    }
    void SetPreferredWidth(float v) {
        preferredWidth_ = v;
        MarkLayoutOf(*this);
    }
    void SetPreferredHeight(float v) {
        preferredHeight_ = v;
        MarkLayoutOf(*this);
    }
    void SetFlexibleWidth(float v) {
        flexibleWidth_ = v;
        MarkLayoutOf(*this);
    }
    void SetFlexibleHeight(float v) {
        flexibleHeight_ = v;
        MarkLayoutOf(*this);
    }
    void SetLayoutPriority(int p) {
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

  private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace lf
