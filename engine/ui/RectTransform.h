#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace lf {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Mask;
class RectMask2D;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;

// The placement of an interface element: a rectangle relative to its parent's rectangle.
//
// Anchors (0..1 in the parent's rectangle) give the reference box; sizeDelta is the size beyond the
// anchors' span; pivot (0..1 in this rectangle) is the point that anchoredPosition places, measured from
// the point of the anchor box at the pivot's proportions. Offsets are the corners relative to the anchor
// corners. All in canvas units (reference pixels, y up).
//
// The base Transform's local position is kept in step: writing anchoredPosition moves it at once, and a
// change of the local position by anyone else (a tween) moves anchoredPosition by the same amount at the
// next canvas update. So a parent's new size moves anchored children, as the anchors promise.
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { noticesMoves_ = true; }
    // A copy (Instantiate) is laid out as new.
    RectTransform(const RectTransform& other) : RectTransform(other, 0) {}

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Stretches over the whole parent: anchors 0..1, offsets 0.
    void Stretch();

    // The rectangle in local space (relative to the pivot).
    Rect GetRect() const;
    Vector2 Size() const {
        const Rect r = GetRect();
        return {r.width, r.height};
    }
    // The size the parent's rectangle gives (zero without a rect parent, unless a canvas sets it).
    Vector2 ParentSize() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // What a layout does to a child on one axis (0: x, 1: y): anchors on the parent's left edge (x) or
    // top edge (y), the size when `size` >= 0, and the child's edge `pos` from that corner. The same as
    // SetAnchors, SetSizeDelta and SetAnchoredPosition in turn, placed once.
    void SetAlongAxisFromCorner(int axis, float pos, float size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;

    // Takes in an outside change of the local position and places the transform from its anchored
    // position in the parent's current rectangle. The canvas update calls it top down.
    void Refresh();

    // A canvas root: its size is set by the canvas, not by the parent.
    void SetDrivenSize(bool driven, Vector2 size = {});
    bool HasDrivenSize() const { return driven_; }

    Transform* CloneTransform() const override { return new RectTransform(*this); }
    RectTransform* AsRectTransform() override { return this; }
    const RectTransform* AsRectTransform() const override { return this; }

    // Whether the element's object carries a layout group or a content size fitter (enabled or not); read
    // from the components again only when they change, since the layout asks it of every element twice a
    // frame.
    bool HasLayoutComponents() const;
    // Whether it carries a layout element (enabled or not), read the same way.
    bool HasLayoutElement() const;
    // Its components that give layout sizes (alive or not, enabled or not: the caller asks), read the
    // same way.
    const std::vector<std::pair<const Component*, const ILayoutElement*>>& LayoutSources() const;
    // Its layout elements, content size fitters and layout groups in component order (alive or not,
    // enabled or not), read the same way.
    const std::vector<LayoutElement*>& LayoutElements() const;
    const std::vector<ContentSizeFitter*>& Fitters() const;
    const std::vector<LayoutGroup*>& Groups() const;

    // Its components the canvas's walk (drawing, hits) reads, each kind in component order (alive or not,
    // enabled or not: the walk asks), read the same way, since the walk asks it of every element each frame.
    struct CanvasParts {
        std::vector<Canvas*> canvases;
        std::vector<CanvasGroup*> groups;
        std::vector<Mask*> masks;
        std::vector<RectMask2D*> rectMasks;
        std::vector<Graphic*> graphics;
    };
    const CanvasParts& Parts() const;
    // The same read of any object now.
    static void ReadParts(const GameObject& go, CanvasParts& out);

    // Whether the local position was changed by anyone but this class since it last placed it.
    bool MovedFromOutside() const { return LocalPosition().XY() != placedLocal_; }
    // The anchored position as last placed, without a move from outside since.
    Vector2 PlacedAnchoredPosition() const { return anchoredPosition_; }

    // What the canvas update's last layout saw of the element: its placement fields, its activity, its
    // components and their layout settings and sizes, its parent and children. An element
    // that still matches it needs no layout again (engine-internal; see LayoutRebuilder).
    struct LayoutRecord {
        bool valid = false;
        bool settled = false;  // a layout run on it changed nothing
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, drivenSize;
        bool driven = false;
        bool active = false;
        const GameObject* object = nullptr;
        uint32_t componentsVersion = 0;
        const Transform* parent = nullptr;
        // A hash of the lists: children (where a layout reads them), component flags and sizes.
        uint64_t lists = 0;
    };
    LayoutRecord& Record() { return record_; }

    // Tells the canvas update that this element changed in a way a layout reads (its parents learn that
    // something below them did). Changes made while the canvas update lays out are its own and not told.
    void MarkLayoutDirty();
    void HierarchyChanged() override {
        SizesChanged();
        MarkLayoutDirty();
    }
    // The canvas update's marks: this element changed; it was only moved from outside (its local
    // position; a change of its own marks it as changed too); something below it changed or moved.
    bool LayoutDirty() const { return layoutDirty_; }
    bool MovedMark() const { return movedMark_; }
    bool DirtyBelow() const { return dirtyBelow_; }
    void ClearLayoutMarks() { layoutDirty_ = movedMark_ = dirtyBelow_ = false; }
    // While set (the canvas update), marks are not made.
    static void SetMarksHeld(bool held);

  protected:
    void Moved() override;

  private:
    RectTransform(const RectTransform& other, int);
    // Tells the parents that something below them changed or moved.
    void MarkParents();
    Vector2 AnchorReference() const;
    void ReadLayoutComponents() const {
        const GameObject& go = GetGameObject();
        if (layoutReadFrom_ != &go || layoutReadVersion_ != go.ComponentsVersion()) ReadLayoutComponentsNow();
    }
    void ReadLayoutComponentsNow() const;
    void Place();
    // The size of the rectangle, kept until any rect transform's size may have changed: a rectangle
    // follows its parents' all the way up, which every placing would otherwise walk.
    Vector2 KeptSize() const;
    // Tells every kept size that it may be out of date (a size, anchors or the parent changed).
    static void SizesChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    Vector2 placedLocal_;  // the local position this class last wrote
    bool driven_ = false;
    Vector2 drivenSize_;
    // HasLayoutComponents' and HasLayoutElement's answers, for the object and the components version
    // they were read from.
    mutable const GameObject* layoutReadFrom_ = nullptr;
    mutable uint32_t layoutReadVersion_ = 0;
    mutable bool hasLayout_ = false;
    mutable bool hasLayoutElement_ = false;
    mutable std::vector<std::pair<const Component*, const ILayoutElement*>> layoutSources_;
    mutable std::vector<LayoutElement*> layoutElements_;
    mutable std::vector<ContentSizeFitter*> fitters_;
    mutable std::vector<LayoutGroup*> groups_;
    // Parts' answer, for the object and the components version it was read from.
    mutable const GameObject* partsReadFrom_ = nullptr;
    mutable uint32_t partsReadVersion_ = 0;
    mutable CanvasParts parts_;
    // KeptSize's answer and the count of size changes it was read at (0: none kept).
    mutable Vector2 keptSize_;
    mutable uint64_t keptAt_ = 0;
    LayoutRecord record_;
    bool layoutDirty_ = true;
    bool movedMark_ = false;
    bool dirtyBelow_ = true;
    bool placing_ = false;
};

}  // namespace lf
