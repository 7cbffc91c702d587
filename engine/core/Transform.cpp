/*
 * Places objects in a tree by combining each node's local position, rotation and scale with its
 * parent's. World matrices and their inverses are cached and computed only when read;
 * MarkTreeDirty must run after a change that affects placement, or reads return old values. Points
 * go through the matrices, while world angles and scales are gathered by walking up the parents.
 * Changes to parent and sibling order are handed to Engine, which also supplies the order of the
 * roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace lf {

// Copies the local placement only; parent, children and cached matrices are not taken from the
// source.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localEuler_(other.localEuler_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

// Applies `in` first and this one second, so a parent's matrix goes on the left. With a parent at
// x = 10 scaled by 2 and a child at x = 3, tx becomes 2 * 3 + 10 = 16. Depth is scaled and shifted
// apart from x and y.
Transform::Affine Transform::Affine::Then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + b * in.c;
    r.b = a * in.b + b * in.d;
    r.c = c * in.a + d * in.c;
    r.d = c * in.b + d * in.d;
    r.tx = a * in.tx + b * in.ty + tx;
    r.ty = c * in.tx + d * in.ty + ty;
    r.sz = sz * in.sz;
    r.tz = sz * in.tz + tz;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    Affine r;
    float det = a * d - b * c;
    // A flattened transform, with zero scale on some axis, can't be undone. The all-zero result
    // sends every point to the origin and avoids dividing by zero.
    if (std::fabs(det) < 1e-12f || std::fabs(sz) < 1e-12f) return Affine{0, 0, 0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Uses the already inverted r.a to r.d, so these lines must follow them: the offset is turned
    // and scaled back, then negated.
    r.tx = -(r.a * tx + r.b * ty);
    r.ty = -(r.c * tx + r.d * ty);
    r.sz = 1.0f / sz;
    r.tz = -tz / sz;
    return r;
}

Transform::Affine Transform::LocalMatrix() const {
    // Most transforms are not turned: cos 0 and sin(+-0) are exact, so they are taken without the call.
    const float rad = localEuler_.z * Mathf::Deg2Rad;
    const bool turned = rad != 0;
    // For an unturned transform sn takes rad itself, which keeps the sign of a negative zero.
    const float cs = turned ? std::cos(rad) : 1.0f, sn = turned ? std::sin(rad) : rad;
    Affine m;
    // Scale is applied before rotation, and only the z angle takes part. At 90 degrees with scale
    // (2, 1), a is about 0 and c about 2, so the local x axis points up with length 2.
    m.a = cs * localScale_.x;
    m.b = -sn * localScale_.y;
    m.c = sn * localScale_.x;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.sz = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

const Transform::Affine& Transform::WorldMatrix() const {
    if (worldDirty_) {
        // The recursion climbs until it meets a clean ancestor. That is correct only while a dirty
        // node has no clean descendants, which is why marking goes down the tree.
        world_ = parent_ ? parent_->WorldMatrix().Then(LocalMatrix()) : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

const Transform::Affine& Transform::InverseWorldMatrix() const {
    if (!inverseKnown_) {  // known only while the world matrix is clean (MarkTreeDirty drops it)
        inverse_ = WorldMatrix().Inverse();
        inverseKnown_ = true;
    }
    return inverse_;
}

void Transform::MarkTreeDirty() {
    worldDirty_ = true;
    inverseKnown_ = false;
    ++placementStamp_;
    // Children must be marked too, as their world matrices contain this one.
    for (Transform* child : children_)
        child->MarkDirty();
}

Vector3 Transform::Position() const {
    // The local origin, mapped to the world, is the position.
    return WorldMatrix().Apply({});
}

void Transform::SetPositionUnderParent(Vector3 world) {
    // Needs a parent, since parent_ is used unchecked. The world point is turned into the parent's
    // space, where local positions are measured.
    SetLocalPosition(parent_->InverseWorldMatrix().Apply(world));
}

Vector3 Transform::EulerAngles() const {
    Vector3 e = localEuler_;
    // Only z is summed up the chain; x and y stay local. The sum isn't wrapped, so 350 under 20
    // reads as 370.
    for (const Transform* p = parent_; p; p = p->parent_)
        e.z += p->localEuler_.z;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    float parentZ = parent_ ? parent_->EulerAngles().z : 0.0f;
    // Undoes the sum in EulerAngles: a world z of 90 under a parent at 30 is stored as 60.
    SetLocalEulerAngles({world.x, world.y, world.z - parentZ});
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale_;
    // A plain product of scales that ignores rotation, so it can differ from the matrix when a
    // turned child sits under an unevenly scaled parent.
    for (const Transform* p = parent_; p; p = p->parent_)
        s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldMatrix().Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return InverseWorldMatrix().Apply(world);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    const Affine& m = WorldMatrix();
    // Leaves out tx, ty and tz: a direction or offset is turned and scaled but not moved.
    return {m.a * local.x + m.b * local.y, m.c * local.x + m.d * local.y, m.sz * local.z};
}

Vector3 Transform::Right() const {
    float rad = EulerAngles().z * Mathf::Deg2Rad;
    // Built from the angle alone, so the length stays 1 and a negative scale doesn't flip it.
    return {std::cos(rad), std::sin(rad), 0};
}

Vector3 Transform::Up() const {
    float rad = EulerAngles().z * Mathf::Deg2Rad;
    return {-std::sin(rad), std::cos(rad), 0};
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Debug::LogError("Transform::GetChild: index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b/" finds the same child as "a/b".
        if (name.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : at->children_) {
            // The first living child with the name is taken, with no backtracking: if two are
            // called "a" and only the second holds "b", "a/b" is not found.
            if (child->GetGameObject().Name() == name && child->Alive()) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // A path with no names in it never leaves this transform and counts as not found.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    // Roots have no parent to list them, so Engine supplies their order. The search is linear, and
    // a transform missing from the list reports 0.
    const auto& siblings = parent_ ? parent_->children_ : Engine::SiblingsOfRoot(*this);
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    Engine::MoveSibling(*this, index);
}

void Transform::SetAsLastSibling() {
    // Passes -1 as the request for the last place.
    Engine::MoveSibling(*this, -1);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Engine::Reparent(*this, parent, worldPositionStays);
}

}  // namespace lf
