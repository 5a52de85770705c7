#pragma once
// Base of everything a scene or the content holds: game objects, components, assets.
// Every object has a handle that reads as dead once the object is removed, which is
// what makes Ref<T> safe to keep across frames.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;
class TypeInfo;

// Raised when code uses a reference whose object has been removed (or was never set).
// The engine catches it around every callback, logs it and goes on.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Index into the live-object table plus the generation the object was created with.
struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectHandle&) const = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }
    // True while the object behind the handle exists.
    static bool IsAlive(ObjectHandle h);
    // The registered type of this object, or null for unregistered types.
    const TypeInfo* typeInfo() const;
    // Name used in log lines: the object's path for scene things, the file for assets.
    virtual std::string describe() const;

    // Clones a scene object or template hierarchy into the active scene; Awake and
    // OnEnable of the clone's components run inside the call.
    static GameObject& Instantiate(const GameObject& original);
    static GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation);
    static GameObject& Instantiate(const GameObject& original, Transform& parent);
    static GameObject& Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation, Transform& parent);
    // Removes a game object (with its children) or a component at the end of this
    // frame, or once `delay` seconds of scaled time have passed.
    static void Destroy(Object& obj, float delay = 0.0f);
    // Keeps a root game object alive across single-mode scene loads.
    static void DontDestroyOnLoad(Object& obj);

private:
    friend class Engine;
    // Gives the object a fresh handle: references to it read as absent from now on, as
    // for a removed object (a pooled copy waiting for reuse).
    void RenewHandle();

    ObjectHandle handle_;
};

}  // namespace engine
