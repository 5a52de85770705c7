#pragma once
// Placement of a game object: local position, rotation and scale relative to its parent,
// and the world placement derived from the chain of parents. Angles are degrees; Euler
// angles apply z, then x, then y. Forward is +z, right +x, up +y.
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Hierarchy. Pointers stay valid while both objects exist (this frame at least).
    Transform* parent() const { return parent_; }
    // Re-parents (null: to the scene root). With worldPositionStays the world placement
    // is kept and the local one recomputed; otherwise the local placement is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    // A direct child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();
    int GetSiblingIndex() const;

    // Local placement.
    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World placement.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 p);
    glm::quat rotation() const;
    void SetRotation(glm::quat q);
    void SetPositionAndRotation(glm::vec3 p, glm::quat q);
    glm::vec3 eulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    // Conversions between this object's local space and world space.
    glm::vec3 TransformPoint(glm::vec3 p) const;
    glm::vec3 InverseTransformPoint(glm::vec3 p) const;
    glm::vec3 TransformDirection(glm::vec3 d) const;         // rotation only
    glm::vec3 InverseTransformDirection(glm::vec3 d) const;  // rotation only
    glm::vec3 TransformVector(glm::vec3 v) const;            // rotation and scale
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

    // Moves by a world-space offset.
    void Translate(glm::vec3 worldOffset) { SetPosition(position() + worldOffset); }
    // Turns by Euler angles about the object's own axes.
    void Rotate(glm::vec3 eulerDegrees);
    // Turns so that forward points at a world point.
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectCloner;
    friend class Engine;
    friend class SceneBuilder;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
