/*
 * Copies a hierarchy in two passes: the first creates objects and components and records which
 * copy stands for which original, the second copies field values and redirects references through
 * that record. The second has to wait for the first, because a field may name an object that comes
 * later in the tree. Refilling an existing copy skips creation and pairs the two hierarchies by
 * their position in the same depth-first walk. Scene links are resolved last on both routes.
 */
#include "engine/content/ObjectCloner.h"

#include <unordered_map>

#include "engine/content/internal/SceneLinks.h"
#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentCalls.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

// `copyOf(original)` is the copy of an object inside the copied hierarchy, or null.
template <class CopyOf>
void RemapRef(const ValueType& v, void* slot, const CopyOf& copyOf) {
    Object* target = v.readRef(slot);
    if (!target) return;
    // A target outside the hierarchy has no copy, so the slot keeps naming the original target.
    if (Object* copy = copyOf(target)) v.assignRef(slot, copy);
}

template <class CopyOf>
void RemapField(const FieldInfo& f, void* field, const CopyOf& copyOf) {
    if (f.value.kind == FieldKind::Calls) {
        // An absent target needs no test of its own: null is never recorded as an original, so
        // copyOf returns null and the call stays as it was.
        f.ForEachValue(field, [&](void* value, size_t) {
            for (auto& call : static_cast<PersistentCalls*>(value)->calls())
                if (Object* copy = copyOf(call.target.tryGet())) call.target = Ref<GameObject>(static_cast<GameObject*>(copy));
        });
        return;
    }
    if (f.value.kind == FieldKind::Ref) f.ForEachValue(field, [&](void* value, size_t) { RemapRef(f.value, value, copyOf); });
}

// Points the copy's fields that the template filled from the scene at `scene`'s objects.
template <class CopyOf>
void ResolveSceneLinks(const GameObject& original, const Scene& scene, const CopyOf& copyOf) {
    const std::vector<SceneLink>* links = SceneLinks::Of(original);
    if (!links) return;
    // A link whose owner was not copied is skipped.
    for (const SceneLink& link : *links)
        if (Object* copy = copyOf(link.owner)) SceneLinks::Resolve(link, *static_cast<Component*>(copy), scene);
}

// The objects and components of a hierarchy, depth first, each object before its components.
void Walk(const GameObject& g, std::vector<const Object*>& out) {
    out.push_back(&g);
    for (const auto& c : g.components()) out.push_back(c.get());
    for (int i = 0; i < g.transform().childCount(); ++i) Walk(g.transform().GetChild(i).gameObject(), out);
}

}  // namespace

struct ObjectCloner::State {
    CopyMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
};

GameObject& ObjectCloner::CopyObjects(const GameObject& src, Scene& scene, Transform* parent, State& state) {
    auto made = std::make_unique<GameObject>(src.name());
    GameObject& dst = *made;
    dst.SetTag(src.tag());
    dst.SetLayer(src.layer());
    // Built inactive-free: the active flags are copied as they are, callbacks come later.
    dst.activeSelf_ = src.activeSelf();
    // The parent's flag is already set here, as parents are copied before their children: an
    // object with activeSelf true under an inactive parent gets false.
    dst.activeInHierarchy_ = src.activeSelf() && (parent ? parent->gameObject().activeInHierarchy() : true);
    dst.transform_.localPosition_ = src.transform().localPosition();
    dst.transform_.localRotation_ = src.transform().localRotation();
    dst.transform_.localScale_ = src.transform().localScale();
    if (parent) {
        dst.transform_.parent_ = parent;
        parent->children_.push_back(&dst.transform_);
    }
    scene.Adopt(std::move(made));
    state.map[&src] = &dst;
    for (const auto& c : src.components()) {
        const TypeInfo* type = c->typeInfo();
        if (!type || !type->creatable()) {
            // A skipped component gets no map entry, so references to it keep naming the original.
            // The copy's walk also comes out shorter than the template's, which Refill answers
            // with false.
            Log::Error("Instantiate: " + c->describe() + " is not a registered type and was not copied");
            continue;
        }
        std::unique_ptr<Object> made2 = type->Create();
        auto* copy = static_cast<Component*>(made2.release());
        copy->owner_ = &dst;
        copy->enabled_ = c->enabled();
        dst.components_.emplace_back(copy);
        state.map[c.get()] = copy;
        state.pairs.emplace_back(c.get(), copy);
    }
    for (int i = 0; i < src.transform().childCount(); ++i)
        CopyObjects(src.transform().GetChild(i).gameObject(), scene, &dst.transform(), state);
    return dst;
}


GameObject& ObjectCloner::Clone(const GameObject& original, Scene& scene, Transform* parent) {
    State state;
    GameObject& root = CopyObjects(original, scene, parent, state);
    const auto copyOf = [&](const Object* o) -> Object* {
        auto it = state.map.find(o);
        return it == state.map.end() ? nullptr : it->second;
    };
    for (auto& [src, dst] : state.pairs) {
        const TypeInfo* type = src->typeInfo();
        for (const FieldInfo* f : type->AllFields()) {
            void* to = f->address(*dst);
            // Copying brings over the original's references as they are, so remapping must come
            // after it.
            f->copy(to, f->address(const_cast<Component&>(*src)));
            RemapField(*f, to, copyOf);
        }
    }
    // Field copies would overwrite resolved links with the template's absent values, so this runs
    // last.
    ResolveSceneLinks(original, scene, copyOf);
    return root;
}

bool ObjectCloner::Refill(const GameObject& original, GameObject& copy) {
    // Kept between calls so that a warm pool allocates nothing.
    static std::vector<const Object*> from, to;
    from.clear();
    to.clear();
    Walk(original, from);
    Walk(copy, to);
    if (from.size() != to.size()) return false;
    // All pairs are checked before the first write, so a mismatch returns with the copy untouched.
    for (size_t i = 0; i < from.size(); ++i) {
        const bool object = dynamic_cast<const GameObject*>(from[i]) != nullptr;
        if (object != (dynamic_cast<const GameObject*>(to[i]) != nullptr)) return false;
        if (!object && from[i]->typeInfo() != to[i]->typeInfo()) return false;
    }
    const auto copyOf = [&](const Object* o) -> Object* {
        // Position i in one walk matches position i in the other, which stands in for Clone's map
        // without allocating; the price is a scan of the list for each lookup.
        for (size_t i = 0; i < from.size(); ++i)
            if (from[i] == o) return const_cast<Object*>(to[i]);
        return nullptr;
    };
    for (size_t i = 0; i < from.size(); ++i) {
        if (auto* src = dynamic_cast<const GameObject*>(from[i])) {
            auto& dst = *const_cast<GameObject*>(static_cast<const GameObject*>(to[i]));
            // Name, tag, layer and scale are restored on the root as well; the rest is skipped for
            // it below.
            dst.name_ = src->name_;
            dst.tag_ = src->tag_;
            dst.layer_ = src->layer_;
            dst.transform_.localScale_ = src->transform_.localScale_;
            if (&dst == &copy) continue;  // the root is placed and switched on by its caller
            dst.activeSelf_ = src->activeSelf_;
            dst.transform_.localPosition_ = src->transform_.localPosition_;
            dst.transform_.localRotation_ = src->transform_.localRotation_;
            continue;
        }
        auto& src = *static_cast<const Component*>(from[i]);
        auto& dst = *const_cast<Component*>(static_cast<const Component*>(to[i]));
        dst.enabled_ = src.enabled_;
        // Following base() reaches inherited fields too, starting with the most derived type.
        for (const TypeInfo* type = src.typeInfo(); type; type = type->base()) {
            for (const FieldInfo& f : type->ownFields()) {
                void* field = f.address(dst);
                f.copy(field, f.address(const_cast<Component&>(src)));
                RemapField(f, field, copyOf);
            }
        }
    }
    // The field copies above set these links back to the template's values, so they are looked up
    // again; a copy without a scene skips this.
    if (const Scene* scene = copy.scene()) ResolveSceneLinks(original, *scene, copyOf);
    return true;
}

}  // namespace engine
