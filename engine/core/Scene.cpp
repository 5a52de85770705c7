/*
 * Keeps a scene's objects in two lists: objects_ owns every object, and roots_ points at the
 * parentless ones in order. Adopt and Release move ownership in and out and update both lists,
 * while RootAdded and RootRemoved edit roots_ alone. FindPath picks a root and leaves the deeper
 * levels to Transform::Find.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Scene::Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() {
    // Children before parents does not matter: transforms only point at each other.
    roots_.clear();
    objects_.clear();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    GameObject& obj = Adopt(std::make_unique<GameObject>(std::move(name)));
    // Adopt has already listed the new object as a root, so parenting goes through SetParent,
    // which reports the change of hierarchy.
    if (parent) obj.transform().SetParent(parent, false);
    return obj;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> obj) {
    GameObject& ref = *obj;
    ref.scene_ = this;
    objects_.push_back(std::move(obj));
    if (!ref.transform().parent()) roots_.push_back(&ref);
    return ref;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it == objects_.end()) return nullptr;
    // The last entry fills the gap, so objects_ does not keep its order.
    std::unique_ptr<GameObject> out = std::move(*it);
    *it = std::move(objects_.back());
    objects_.pop_back();
    RootRemoved(obj);
    obj.scene_ = nullptr;
    return out;
}

void Scene::RootAdded(GameObject& obj) {
    // The search keeps a root from being listed twice.
    if (std::find(roots_.begin(), roots_.end(), &obj) == roots_.end()) roots_.push_back(&obj);
}

void Scene::RootRemoved(GameObject& obj) {
    auto it = std::find(roots_.begin(), roots_.end(), &obj);
    if (it != roots_.end()) roots_.erase(it);
}

Ref<GameObject> Scene::FindPath(std::string_view path) const {
    if (path.empty() || path.front() != '/') return {};
    path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* root : roots_) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return Ref<GameObject>(root);
        // A root that matches by name but lacks the rest of the path does not end the search, as
        // another root may share its name.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return Ref<GameObject>(&t->gameObject());
    }
    return {};
}

}  // namespace engine
