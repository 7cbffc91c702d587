#pragma once

#include "engine/ui/LayoutGroup.h"

namespace lf {

// Children in a row (or a column) with spacing. Along the row, a child gets between its min and
// preferred size as room allows, and spare room goes to flexible children (force expand makes every
// child flexible); without flexible children the row sits where the alignment puts it. Across, a child
// fills the inner size when flexible, else takes its preferred size. Sizes are set only on the axes the
// group controls; otherwise a child keeps its size and is only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) {
        spacing_ = s;
        Changed();
    }
    bool ChildControlWidth() const { return control_[0]; }
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlWidth(bool v) {
        control_[0] = v;
        Changed();
    }
    void SetChildControlHeight(bool v) {
        control_[1] = v;
        Changed();
    }
    bool ChildForceExpandWidth() const { return expand_[0]; }
    bool ChildForceExpandHeight() const { return expand_[1]; }
    void SetChildForceExpandWidth(bool v) {
        expand_[0] = v;
        Changed();
    }
    void SetChildForceExpandHeight(bool v) {
        expand_[1] = v;
        Changed();
    }

    void SetLayout(int axis) override;
    bool IsRowOrColumn() const final { return true; }

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Sizes Calc(int axis) const override;

  private:
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    std::vector<Sizes> SizesOf(const std::vector<RectTransform*>& children, int axis) const;
    void SizesOf(const std::vector<RectTransform*>& children, int axis, std::vector<Sizes>& out) const;
    // The row's own sizes from its children's.
    Sizes Total(const std::vector<Sizes>& sizes, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
    // SetLayout's lists, kept from call to call so that a layout allocates nothing once they have grown
    // (nothing a layout calls lays this group out again).
    std::vector<RectTransform*> children_;
    std::vector<Sizes> sizes_;
};

}  // namespace lf
