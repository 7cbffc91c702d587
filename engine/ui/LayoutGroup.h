#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/Text.h"

namespace lf {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The base of the layouts that place their children: padding, child alignment, and the children taken
// part (active, with a rect transform, not ignoring layout). A group reports the size its children need
// as its own preferred size. Layouts run in the canvas update, widths over the whole tree first, then
// heights, so that a text's height follows the width its layout gave it.
class LayoutGroup : public Component, public ILayoutElement {
  public:
    RectOffset Padding() const { return padding_; }
    void SetPadding(RectOffset p) {
        padding_ = p;
        Changed();
    }
    TextAnchor ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) {
        alignment_ = a;
        Changed();
    }
    // Counts the changes of the group's settings, so the canvas update knows when to lay it out again.
    uint32_t SettingsVersion() const { return settingsVersion_; }

    // Places the children along one axis (0: x, 1: y).
    virtual void SetLayout(int axis) = 0;
    // Whether it is a row or a column (a horizontal or vertical layout group); the canvas update asks
    // each time it lays out a health bar's frame.
    virtual bool IsRowOrColumn() const { return false; }

    float MinWidth() const override { return Calc(0).min; }
    float PreferredWidth() const override { return Calc(0).preferred; }
    float FlexibleWidth() const override { return Calc(0).flexible; }
    float MinHeight() const override { return Calc(1).min; }
    float PreferredHeight() const override { return Calc(1).preferred; }
    float FlexibleHeight() const override { return Calc(1).flexible; }

  protected:
    void Changed();
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    virtual Sizes Calc(int axis) const = 0;

    std::vector<RectTransform*> LayoutChildren() const;
    // The same into `out` (cleared first), for a layout that keeps its list from call to call.
    void LayoutChildren(std::vector<RectTransform*>& out) const;
    RectTransform* Own() const;
    float PaddingOn(int axis) const {
        return axis == 0 ? padding_.left + padding_.right : padding_.top + padding_.bottom;
    }
    float PaddingStart(int axis) const { return axis == 0 ? padding_.left : padding_.top; }
    // 0, 0.5 or 1: where the alignment puts spare room on an axis (y measured from the top).
    float AlignmentOn(int axis) const;
    // Where content of `required` size (padding not included) starts on an axis.
    float StartOffset(int axis, float required) const;
    // The same in a rectangle `available` long on the axis (the group's own, read once by the caller).
    float StartOffset(int axis, float required, float available) const;
    // Puts a child at `pos` from the top-left corner on an axis, sized when size >= 0.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

  private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    uint32_t settingsVersion_ = 0;
};

}  // namespace lf
