/*
 * Runs the life of a scene object: its components, its place in the hierarchy and the active state
 * that follows from both. SetActive and HierarchyChanged both end in RefreshActive, which
 * recomputes the state, calls the component hooks and recurses into the children. Hooks run only
 * while the owning scene is live; before that only the flags change. The static lookups walk the
 * loaded scenes and return active objects only.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/ComponentCalls.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children are held as plain pointers, so this drops the links and destroys no child.
    // Components are destroyed while the name and transform still exist.
    transform_.children_.clear();
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    const Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

// Stops as soon as the combined state is unchanged, because the children depend only on that.
// Setting a child active under an inactive parent gives false && true = false, so no hook runs
// until the parent is activated.
void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (scene_ && scene_->live()) {
        // Indexed, because a hook may add components and reallocate the vector. The reference c
        // survives that, since each component is held through its own pointer.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.removed_) continue;
            if (now) {
                // Flags are set before the hook they stand for, so a hook that re-enters this code
                // does not run a second time.
                if (!c.awoken_) {
                    c.awoken_ = true;
                    ComponentCalls::Awake(c);
                }
                // Awake may have deactivated this object or disabled the component, so both are
                // read again.
                if (c.enabled_ && !c.onEnabled_ && activeInHierarchy_) {
                    c.onEnabled_ = true;
                    ComponentCalls::OnEnable(c);
                }
            } else if (c.onEnabled_) {
                c.onEnabled_ = false;
                ComponentCalls::OnDisable(c);
                World::Current().StopRoutines(c);
            }
        }
    }
    // Passes on the member rather than `now`, as a hook above may have changed the state again.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->gameObject().RefreshActive(activeInHierarchy_);
}

// Takes ownership and links the component before any hook, so Awake can already reach its object
// and siblings. On an inactive object Awake waits for RefreshActive.
Component& GameObject::Attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    if (scene_ && scene_->live()) {
        World::Current().ListComponent(ref);
        if (activeInHierarchy_) {
            ref.awoken_ = true;
            ComponentCalls::Awake(ref);
            if (ref.enabled_ && !ref.onEnabled_ && !ref.removed_) {
                ref.onEnabled_ = true;
                ComponentCalls::OnEnable(ref);
            }
        }
    }
    return ref;
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    // `type` must create a Component. The cast happens while `made` still owns the object; release
    // then hands it over, leaving one owner.
    std::unique_ptr<Object> made = type.Create();
    auto* c = dynamic_cast<Component*>(made.get());
    assert(c && "AddComponent needs a component type");
    made.release();
    return Attach(std::unique_ptr<Component>(c));
}

// Goes by registered type in the order of adding; components without type info are passed over.
Component* GameObject::FindComponent(const TypeInfo& type) const {
    for (const auto& c : components_) {
        const TypeInfo* t = c->typeInfo();
        if (t && t->IsA(type)) return c.get();
    }
    return nullptr;
}

Component* GameObject::FindInChildren(bool (*match)(const Component&), bool includeInactive) const {
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    for (const auto& c : components_)
        if (match(*c)) return c.get();
    for (const Transform* child : transform_.children_)
        if (Component* c = child->gameObject().FindInChildren(match, includeInactive)) return c;
    return nullptr;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
    // The size is read anew each round, so a component added by a receiver gets the message too.
    // Components without the method are skipped silently.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        const TypeInfo* t = c.typeInfo();
        const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
        if (!m) continue;
        ComponentCalls::Guard(c, m->name.c_str(), [&] { m->invoke(c, arg); });
    }
}

// Expects the transform's parent link to be updated already; wasRoot tells how things stood
// before. A move from one parent to another leaves the scene's root list alone.
void GameObject::HierarchyChanged(bool wasRoot) {
    const Transform* parent = transform_.parent();
    if (scene_) {
        if (wasRoot && parent) scene_->RootRemoved(*this);
        if (!wasRoot && !parent) scene_->RootAdded(*this);
    }
    // A child always lives in its parent's scene.
    if (parent && parent->gameObject().scene_ != scene_ && scene_) {
        Scene* target = parent->gameObject().scene_;
        // The list grows while it is walked, hence the index; parents come before their children.
        std::vector<GameObject*> subtree{this};
        for (size_t i = 0; i < subtree.size(); ++i)
            for (Transform* c : subtree[i]->transform_.children_) subtree.push_back(&c->gameObject());
        for (GameObject* g : subtree) target->Adopt(scene_->Release(*g));
    }
    // The move can flip the active state: an active object put under an inactive parent is
    // disabled here.
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

std::string GameObject::path() const {
    std::string p = "/" + name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = "/" + t->gameObject().name() + p;
    return p;
}

namespace {

template <class Match>
GameObject* SearchDepthFirst(GameObject& g, const Match& match) {
    // Prunes the whole branch, since nothing below an inactive object is active.
    if (!g.activeInHierarchy()) return nullptr;
    if (match(g)) return &g;
    for (int i = 0; i < g.transform().childCount(); ++i)
        if (GameObject* found = SearchDepthFirst(g.transform().GetChild(i).gameObject(), match)) return found;
    return nullptr;
}

template <class Match>
Ref<GameObject> SearchLoaded(const Match& match) {
    if (!World::HasCurrent()) return {};
    // Scene indices run from 0 until loadedScene gives null.
    for (int s = 0;; ++s) {
        const Scene* scene = World::Current().loadedScene(s);
        if (!scene) break;
        for (GameObject* root : scene->rootObjects())
            if (GameObject* found = SearchDepthFirst(*root, match)) return Ref<GameObject>(found);
    }
    return {};
}

}  // namespace

Ref<GameObject> GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // Any slash makes the name a path from a root: "Root/Child" becomes "/Root/Child". An
        // inactive match moves the search on to the next scene.
        std::string absolute = name.front() == '/' ? std::string(name) : "/" + std::string(name);
        for (int s = 0; World::HasCurrent(); ++s) {
            const Scene* scene = World::Current().loadedScene(s);
            if (!scene) break;
            Ref<GameObject> found = scene->FindPath(absolute);
            if (found && found->activeInHierarchy()) return found;
        }
        return {};
    }
    return SearchLoaded([name](const GameObject& g) { return g.name() == name; });
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return SearchLoaded([tag](const GameObject& g) { return g.tag() == tag; });
}

namespace {
struct GameObjectMethods {
    static void Reflect(TypeBuilder<GameObject>& t) { t.Method("SetActive", &GameObject::SetActive); }
};
// The initialiser does the work: it registers the type during static initialisation, and the value
// itself is never read.
[[maybe_unused]] const bool registered = [] {
    TypeInfo& info = TypeRegistry::Get().Add("GameObject", typeid(GameObject));
    TypeBuilder<GameObject> builder(info);
    GameObjectMethods::Reflect(builder);
    return true;
}();
}  // namespace

}  // namespace engine
