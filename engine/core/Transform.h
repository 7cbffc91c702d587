#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lf {

class RectTransform;

// A 2D placement: world = parent's world x translate(localPosition) x rotateZ(localEulerAngles.z) x
// scale(localScale). Rotations about x and y are kept but do not take part (the board is flat); z adds up
// through the parents. Children are kept in sibling order: the last sibling is drawn and hit in front.
class alignas(64) Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other);
    ~Transform() override;

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        if (noticesMoves_ && p != localPosition_) {
            localPosition_ = p;
            Moved();
        }
        localPosition_ = p;
        MarkDirty();
    }
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) {
        localEuler_ = e;
        MarkDirty();
    }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        MarkDirty();
    }

    Vector3 Position() const;
    void SetPosition(Vector3 world) {
        if (parent_)
            SetPositionUnderParent(world);
        else
            SetLocalPosition(world);
    }
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);
    Vector3 LossyScale() const;
    // The object's local x and y axes in the world, normalised.
    Vector3 Right() const;
    Vector3 Up() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;

    Transform* Parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the root of its scene), last among its new
    // siblings. With worldPositionStays the world placement is kept, otherwise the local one. A parent
    // inside this object's own subtree is refused with a log line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // How many children are switched on themselves (their own flag, whatever this object's), kept as
    // they change, so a count of a pool's objects in use reads no child.
    int ActiveChildCount() const { return activeChildren_; }
    Transform* GetChild(int index) const;
    // A descendant by path of names ("a/b/c"), inactive ones included; nullptr when none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // The transform an Instantiate copy starts with; a subclass (the interface's rect transform)
    // copies itself.
    virtual Transform* CloneTransform() const { return new Transform(*this); }
    // The interface's rect transform this is, or none (the canvas's walks ask it of every element every
    // frame, where a cast would cost more than the walk).
    virtual RectTransform* AsRectTransform() { return nullptr; }
    virtual const RectTransform* AsRectTransform() const { return nullptr; }

    const std::vector<Transform*>& Children() const { return children_; }

    // The object's place in the hierarchy changed: its parent, its children or their order, its
    // activity, its components or whether one is enabled. The interface's rect transform lays itself out
    // again after such a change; a plain transform has nothing to do.
    virtual void HierarchyChanged() {}

    // A number that stays the same while the world placement does: any change of this transform's or an
    // ancestor's local placement, or of its parent, made after one call gives another number at the
    // next. The physics step asks it of every body under a parent, to pass by those that did not move.
    uint32_t PlacementStamp() const {
        if (worldDirty_) WorldMatrix();
        return placementStamp_;
    }

    // Asks that changes to this transform's world placement be counted in WatchedChanges() from now on
    // (for good: a watcher that leaves only makes the count move more often than it needs to).
    void WatchPlacement() { watched_ = true; }
    // A count that moves on at each change of a watched transform's local placement or parent, and at
    // each change of an ancestor's while the watched transform's world placement is clean (read since
    // its last change). The physics step watches its bodies' transforms, reads their placements at
    // each pass, and passes by them all while the count stands.
    static uint64_t WatchedChanges() { return watchedChanges_; }

    // Asks the cache for the local placement ahead of a read (a hint: it changes nothing).
    void PrefetchPlacement() const { __builtin_prefetch(&localPosition_); }

  protected:
    // Set by a subclass that is told of every change of the local position (Moved).
    bool noticesMoves_ = false;
    virtual void Moved() {}

  private:
    friend class GameObject;
    friend class Engine;

    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
        Vector3 Apply(Vector3 p) const {
            return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz};
        }
        Affine Then(const Affine& inner) const;  // this x inner
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    const Affine& WorldMatrix() const;
    // The world matrix's inverse, kept until the placement changes (a projectile's holder is asked it
    // for every step of every projectile it holds).
    const Affine& InverseWorldMatrix() const;
    // The world matrix is cached. A dirty transform's descendants are all dirty too, so marking stops at
    // the first one that already is. Each time a clean transform turns dirty its placement stamp moves
    // on: one read of the stamp cleans it, so no change after that read goes unstamped.
    void MarkDirty() {
        if (watched_) ++watchedChanges_;
        if (!worldDirty_) MarkTreeDirty();
    }
    void MarkTreeDirty();
    void SetPositionUnderParent(Vector3 world);

    // The placement and what moving it reads, on one cache line (the class is aligned to one).
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
    mutable bool worldDirty_ = true;
    mutable bool inverseKnown_ = false;
    bool watched_ = false;
    uint32_t placementStamp_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    int activeChildren_ = 0;
    mutable Affine world_;
    mutable Affine inverse_;
    static inline uint64_t watchedChanges_ = 0;
};

}  // namespace lf
