/*
 * Stores each object's pose relative to its parent and derives world values on demand. The world
 * matrix is cached: local setters mark the node and its descendants dirty, and localToWorldMatrix
 * rebuilds what is dirty. World setters convert their input into the parent's space and end in the
 * local setters, so a change of pose passes through one place. Parent and child links are plain
 * pointers kept in step by SetParent and Detach.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Quaternion products apply from right to left, hence Z, then X, then Y. Euler(0, 90, 0) turns +Z
// to +X.
glm::quat Transform::Euler(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of Y·X·Z: read the rotation matrix entries that isolate each angle.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry slightly past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: fold roll into yaw
        // Near the poles yaw and roll turn about the same axis, so only their combination can be
        // recovered: (90, 30, 10) comes back as about (90, 20, 0), which is the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalizing here keeps rounding errors from building up when Rotate multiplies onto the
    // stored rotation again and again.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(Euler(degrees)); }

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty node's descendants are already dirty
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

// Recursion cleans the ancestors first, so a clean node never sits below a dirty one; the early
// return in MarkDirty depends on that. The local matrix scales first, then rotates, then
// translates.
const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

// Multiplies scales per axis and ignores rotations between the levels, so it is only approximate
// when a rotated child sits under a non-uniformly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Under a parent at (10, 0, 0) with scale 2, world (14, 0, 0) becomes local (2, 0, 0). The
// parent's matrix must be invertible, so no axis of its world scale may be 0.
void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1)) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

// Self turns the step by the object's rotation but does not scale it, so delta is in world units
// in both spaces.
void Transform::Translate(const glm::vec3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat r = Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

// Turns both the offset from the point and the object itself. About the origin and +Y, 90 degrees
// takes (0, 0, 1) to (1, 0, 0). The axis must not be zero, as it is normalized.
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + r * (position() - point));
    SetRotation(r * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    // glm::quatLookAtLH builds a rotation whose +Z looks along `dir`, as our forward does.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::Detach() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing itself and its descendants as parent keeps the hierarchy free of cycles, which
    // would make root() and the recursive methods run forever.
    if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(*this))) return;
    // The world pose must be read before the links change, since it is computed through the old
    // parent.
    const glm::vec3 p = position();
    const glm::quat q = rotation();
    const glm::vec3 s = lossyScale();
    gameObject_.scene_ = newParent ? &newParent->gameObject_.scene() : &gameObject_.scene();
    Detach();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    // Clearing the flag first makes MarkDirty walk the subtree instead of returning early.
    dirty_ = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(q);
        // The local scale is what remains after the new parent's share: world scale 2 under a
        // parent of scale 4 gives 0.5.
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
        SetLocalScale(s / ps);
    }
    World::Current().RefreshActivation(gameObject_);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[index] : nullptr;
}

// Each path segment is matched against direct children only, so a single name does not search
// deeper. With siblings of equal name, a failed search below the first goes on to the next.
Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject_.name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The clamp follows the removal, so index is the final position: in A, B, C, moving A to 2
    // gives B, C, A. SetAsLastSibling passes 3 there and is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// The walk starts at this node, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
