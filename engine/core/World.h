#pragma once
// The running engine as the core's objects and the modules see it: the loaded scenes, the
// components in script order, removals, routines and the modules' systems. The runtime's
// Engine is its one implementation; one exists at a time (World::Current()).
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation;
class Component;
class GameObject;
class Object;
class Scene;
class Transform;

class World {
public:
    static World& Current();
    static bool HasCurrent();

    template <class T>
    T* system() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    virtual Scene& activeScene() = 0;
    virtual Scene& persistentScene() = 0;
    // Loaded scenes in update order: the active scene, then the persistent one.
    virtual const Scene* loadedScene(int index) const = 0;

    virtual void ListComponent(Component& c) = 0;
    virtual void UnlistComponent(Component& c) = 0;
    virtual void QueueDestroy(Object& obj, float delay) = 0;
    virtual void DontDestroyOnLoad(GameObject& obj) = 0;
    virtual std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name) = 0;
    virtual RoutineId StartRoutine(Component& owner, Routine routine) = 0;
    virtual void StopRoutine(RoutineId id) = 0;
    virtual void StopRoutines(const Component& owner) = 0;
    virtual void DeliverFocus(bool focused) = 0;
    // A copy of `original` in `scene`, under `parent` (null: a root); not yet brought to life.
    virtual GameObject& Clone(const GameObject& original, Scene& scene, Transform* parent) = 0;
    // Awake/OnEnable for a freshly built or cloned hierarchy that now lives in a live scene.
    virtual void BringToLife(GameObject& root) = 0;
    // A live root copy of `original` in the active scene, placed there when given: a copy
    // waiting in the template's pool made new again (content/ObjectPool.h), or a fresh one.
    virtual GameObject& InstantiateRoot(const GameObject& original, const glm::vec3* position,
                                        const glm::quat* rotation) = 0;

protected:
    World();
    virtual ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    std::vector<std::unique_ptr<EngineSystem>> systems_;
};

}  // namespace engine
