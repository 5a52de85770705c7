#pragma once
// A scene: the game objects loaded from one scene file (or made by code), owned here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;

class Scene {
public:
    explicit Scene(std::string name, bool live = true);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // A live scene runs its components; a template holder or a scene still loading does not.
    bool live() const { return live_; }

    // Makes an object in this scene, under `parent` if given. In a live scene its
    // components get their callbacks as they are added.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Root objects in order. Valid until the end of the frame.
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    // Every object, roots and children.
    const std::vector<std::unique_ptr<GameObject>>& allObjects() const { return objects_; }
    // "/Root/Child": an object by its path from the scene root, or absent.
    Ref<GameObject> FindPath(std::string_view path) const;

private:
    friend class Engine;
    friend class GameObject;
    friend class ObjectCloner;
    friend class SceneBuilder;
    GameObject& Adopt(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> Release(GameObject& obj);
    void RootAdded(GameObject& obj);
    void RootRemoved(GameObject& obj);

    std::string name_;
    bool live_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
