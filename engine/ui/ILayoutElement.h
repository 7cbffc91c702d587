#pragma once

namespace lf {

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
};

}  // namespace lf
