#pragma once
// A thing in a scene: a name, a tag, a layer, an active flag, a Transform and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;
class TypeInfo;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The scene that owns this object (a loaded scene, or a template holder).
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    // True while the object is a copy waiting in its template's pool (inactive, its old
    // references absent); see content/ObjectPool.h.
    bool inPool() const { return inPool_; }
    // Active itself and every parent active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time) and OnEnable; deactivation runs OnDisable and
    // stops the coroutines of the object's components.
    void SetActive(bool active);

    // Components, in the order they were added. Valid until the end of the frame.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* FindComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const { return Ref<T>(FindComponent<T>()); }
    Component* FindComponent(const TypeInfo& type) const;
    // This object first, then its children depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Ref<T>(dynamic_cast<T*>(FindInChildren([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, includeInactive)));
    }
    // This object first, then its parents.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().FindComponent<T>()) return Ref<T>(c);
        return {};
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    // Calls the named registered method on every component that has it.
    void SendMessage(std::string_view method, const MessageArg& arg = {});

    // "/Root/Child/Name".
    std::string path() const;
    std::string describe() const override { return path(); }

    // The first active object with this name / tag in the loaded scenes.
    static Ref<GameObject> Find(std::string_view name);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static Ref<GameObject> FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class ObjectCloner;
    Component& Attach(std::unique_ptr<Component> c);
    Component* FindInChildren(bool (*match)(const Component&), bool includeInactive) const;
    void HierarchyChanged(bool wasRoot);
    void RefreshActive(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool inPool_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
