/*
 * Remembers, per template root, which reference slots take their value from a scene path, and
 * fills those slots in a copy. Locate describes a slot by field, element and call instead of by
 * pointer, so a description taken from the template's component also fits the copy's. Keep files
 * the descriptions under the root, Of finds them from any object below that root, and Resolve
 * looks up the path and writes the reference.
 */
#include "engine/content/internal/SceneLinks.h"

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PersistentCalls.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Keys are bare addresses, so an entry must be forgotten before another object can reuse its
// root's address.
std::unordered_map<const GameObject*, std::vector<SceneLink>>& Registry() {
    static std::unordered_map<const GameObject*, std::vector<SceneLink>> links;
    return links;
}

// The call at place `call` of the calls at `field`, or null when the list is shorter.
PersistentCall* CallAt(void* field, size_t call) {
    auto& calls = static_cast<PersistentCalls*>(field)->calls();
    return call < calls.size() ? &calls[call] : nullptr;
}

// True (with the call's place) when `slot` is one of the calls at `field`.
bool FindCall(void* field, const void* slot, size_t& call) {
    auto& calls = static_cast<PersistentCalls*>(field)->calls();
    for (size_t k = 0; k < calls.size(); ++k) {
        if (&calls[k] != slot) continue;
        call = k;
        return true;
    }
    return false;
}

// True when `slot` is the value at `at` or, for calls, one of its calls.
bool Holds(const FieldInfo& f, void* at, const void* slot, SceneLink& link) {
    // A plain reference leaves link.call untouched; it must come in as kNoCall, because Resolve
    // tells the two kinds apart by it.
    if (f.value.kind == FieldKind::Calls) return FindCall(at, slot, link.call);
    return at == slot;
}

std::string TypeName(const ValueType& v) {
    const TypeInfo* t = TypeRegistry::Get().Find(v.refType);
    return t ? t->name() : std::string("value of the field's type");
}

}  // namespace

bool SceneLinks::WellFormed(std::string_view path) {
    // "/" is too short, "/A/" ends in a slash and "/A//B" holds an empty name; "/A/B" passes.
    if (path.size() < 2 || path.front() != '/' || path.back() == '/') return false;
    return path.find("//") == std::string_view::npos;
}

bool SceneLinks::Locate(const Component& owner, const void* slot, SceneLink& link) {
    const TypeInfo* type = owner.typeInfo();
    if (!type) return false;
    auto& object = const_cast<Component&>(owner);
    for (const FieldInfo* f : type->AllFields()) {
        if (f->value.kind != FieldKind::Ref && f->value.kind != FieldKind::Calls) continue;
        bool found = false;
        f->ForEachValue(f->address(object), [&](void* value, size_t i) {
            // The callback cannot end the walk, so `found` keeps later values from overwriting the
            // match.
            if (found || !Holds(*f, value, slot, link)) return;
            found = true;
            link.owner = &owner;
            link.field = f;
            link.element = i;
        });
        if (found) return true;
    }
    return false;
}

void SceneLinks::Keep(const GameObject& root, std::vector<SceneLink> links) {
    if (links.empty()) Registry().erase(&root);
    else Registry()[&root] = std::move(links);
}

void SceneLinks::Forget(const GameObject& root) { Registry().erase(&root); }

const std::vector<SceneLink>* SceneLinks::Of(const GameObject& original) {
    auto& registry = Registry();
    if (registry.empty()) return nullptr;
    const Transform* t = &original.transform();
    while (t->parent()) t = t->parent();
    auto it = registry.find(&t->gameObject());
    return it == registry.end() ? nullptr : &it->second;
}

void SceneLinks::Resolve(const SceneLink& link, Component& copy, const Scene& scene) {
    const FieldInfo& f = *link.field;
    void* slot = f.address(copy);
    if (f.isArray) {
        // The copy's list may be shorter than the template's: element 2 of a list of 2 is skipped
        // without a message.
        if (link.element >= f.arraySize(slot)) return;
        slot = f.arrayElement(slot, link.element);
    }
    PersistentCall* call = link.call == SceneLink::kNoCall ? nullptr : CallAt(slot, link.call);
    if (link.call != SceneLink::kNoCall && !call) return;
    const Ref<GameObject> target = scene.FindPath(link.path);
    auto fail = [&](const std::string& why) {
        Log::Error(copy.describe() + "." + f.name + ": " + why + " in scene \"" + scene.name() + "\" (" + link.source +
                   "); the reference stays absent");
    };
    if (call) {
        const bool onObject = call->componentType->name() == "GameObject";
        // A call keeps the object as its target, but only if that object carries the component
        // type the call names.
        const bool fits = target && (onObject || target->FindComponent(*call->componentType));
        call->target = fits ? target : Ref<GameObject>();
        if (!target) fail("no object at \"" + link.path + "\"");
        else if (!fits) fail("no " + call->componentType->name() + " on \"" + link.path + "\"");
        return;
    }
    // Cleared first, so each failure below leaves the field absent instead of pointing at an
    // earlier target.
    f.value.assignRef(slot, nullptr);
    if (!target) return fail("no object at \"" + link.path + "\"");
    if (f.value.refCategory != RefCategory::Component) {
        if (!f.value.assignRef(slot, target.tryGet())) fail("\"" + link.path + "\" is not a " + TypeName(f.value));
        return;
    }
    // The first component that assignRef accepts wins, in the object's own component order.
    for (const auto& c : target->components())
        if (f.value.assignRef(slot, c.get())) return;
    fail("no " + TypeName(f.value) + " on \"" + link.path + "\"");
}

}  // namespace engine
