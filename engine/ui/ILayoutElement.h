#pragma once

namespace lf {

class Component;

// What a component tells layouts about its object's size; -1 means "no say". Of several on one object
// the highest priority with a say wins, equal priorities take the largest value.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
    // Whether the sizes may follow the element's own rectangle (a wrapped text's height follows its
    // width); the canvas update trusts one layout to settle only elements whose sizes do not.
    virtual bool SizesFollowRect() const { return true; }
};

// Marks the element a component sits on as changed for the canvas update (a layout setting, a text, a
// sprite: what a layout reads).
void MarkLayoutOf(const Component& component);

}  // namespace lf
