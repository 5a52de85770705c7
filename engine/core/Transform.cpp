/*
 * Stores placement only as local position, rotation and scale, and works out world values on
 * demand by walking up the parents. Nothing is cached, so moving a parent moves its children at
 * once, and each world query costs one step per ancestor. World setters convert their argument
 * into the parent's space and store the local result. SetParent changes the parent link and both
 * child lists together, then tells the owner.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"

namespace engine {

// Erasing keeps the order of the remaining siblings, which GetSiblingIndex and Find depend on. The
// owner is not told here; SetParent does that itself.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // World values come from the parent chain, so they must be read before the link changes, as
    // must wasRoot.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    const bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    // Both sides of the new link are in place before the owner hears of the change.
    owner_->HierarchyChanged(wasRoot);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Divides the parent's scale out per axis: a world scale of 6 under a parent scale of 2
        // gives a local 3. A zero parent axis cannot be divided out, so the local scale there
        // becomes 0.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
}

Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // With "Arm/Hand", a first child "Arm" without a "Hand" is passed over and a later sibling
        // named "Arm" is still tried.
        if (Transform* deeper = c->Find(name.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    // A root gives 0 whatever its place among the scene's roots.
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

glm::vec3 Transform::localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 d) { localRotation_ = Quat::Euler(d); }

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    // The parent's matrix goes on the left, so a point gets the local scale, rotation and
    // translation first and each ancestor's after that.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(glm::quat q) {
    // World rotation is parent * local, so the parent's inverse on the left leaves the local part.
    // Normalizing keeps rounding errors from building up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(glm::vec3 p, glm::quat q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(glm::vec3 d) { SetRotation(Quat::Euler(d)); }

glm::vec3 Transform::lossyScale() const {
    // A plain product per axis that ignores rotations, so it is only approximate when a rotated
    // child sits under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(glm::vec3 p) const {
    // Scale, then rotate, then move. With position 10, scale 2 and no rotation, 3 becomes 16;
    // InverseTransformPoint undoes the steps in reverse, (16 - 10) / 2 = 3.
    glm::vec3 world = localPosition_ + localRotation_ * (localScale_ * p);
    return parent_ ? parent_->TransformPoint(world) : world;
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    // A zero scale flattens that axis and the original coordinate is lost, so 0 is returned
    // instead of dividing by zero.
    return glm::vec3(localScale_.x != 0 ? unrotated.x / localScale_.x : 0.0f,
                     localScale_.y != 0 ? unrotated.y / localScale_.y : 0.0f,
                     localScale_.z != 0 ? unrotated.z / localScale_.z : 0.0f);
}

glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(rotation()) * d; }

glm::vec3 Transform::TransformVector(glm::vec3 v) const {
    glm::vec3 world = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(world) : world;
}

void Transform::Rotate(glm::vec3 eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    localRotation_ = glm::normalize(localRotation_ * Quat::Euler(eulerDegrees));
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    glm::vec3 dir = worldPoint - position();
    // A point closer than 1e-5 units gives no usable direction, so the rotation is left as it is.
    if (glm::dot(dir, dir) < 1e-10f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

}  // namespace engine
