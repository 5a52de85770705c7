#include "engine/content/ObjectCloner.h"

#include <unordered_map>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentCalls.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

using CopyMap = std::unordered_map<const Object*, Object*>;

void RemapRef(const ValueType& v, void* slot, const CopyMap& map) {
    Object* target = v.readRef(slot);
    if (!target) return;
    auto it = map.find(target);
    if (it != map.end()) v.assignRef(slot, it->second);
}

void RemapField(const FieldInfo& f, void* field, const CopyMap& map) {
    if (f.value.kind == FieldKind::Calls) {
        auto remapCalls = [&](PersistentCalls& calls) {
            for (auto& call : calls.calls()) {
                auto it = map.find(call.target.tryGet());
                if (it != map.end()) call.target = Ref<GameObject>(static_cast<GameObject*>(it->second));
            }
        };
        if (f.isArray) {
            for (size_t i = 0, n = f.arraySize(field); i < n; ++i)
                remapCalls(*static_cast<PersistentCalls*>(f.arrayElement(field, i)));
        } else {
            remapCalls(*static_cast<PersistentCalls*>(field));
        }
        return;
    }
    if (f.value.kind != FieldKind::Ref) return;
    if (f.isArray) {
        for (size_t i = 0, n = f.arraySize(field); i < n; ++i) RemapRef(f.value, f.arrayElement(field, i), map);
    } else {
        RemapRef(f.value, field, map);
    }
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
    for (auto& [src, dst] : state.pairs) {
        const TypeInfo* type = src->typeInfo();
        for (const FieldInfo* f : type->AllFields()) {
            void* to = f->address(*dst);
            f->copy(to, f->address(const_cast<Component&>(*src)));
            RemapField(*f, to, state.map);
        }
    }
    return root;
}

}  // namespace engine
