/*
 * Keeps removed copies on the pool component of their template and hands them out again. A copy
 * carries the same component, whose source reference leads back to the template; a removal follows
 * it to find the pool, and a later request takes from that pool's list. A separate search finds
 * the templates to fill ahead of time.
 */
#include "engine/content/ObjectPool.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace engine {

void ObjectPool::Reflect(TypeBuilder<ObjectPool>& t) {
    t.Field("capacity", &ObjectPool::capacity).Field("prewarm", &ObjectPool::prewarm);
}

void ObjectPool::MarkCopy(const GameObject& original, GameObject& copy) {
    if (!original.FindComponent<ObjectPool>()) return;
    if (ObjectPool* p = copy.FindComponent<ObjectPool>()) p->source_ = Ref<GameObject>(const_cast<GameObject*>(&original));
}

bool ObjectPool::HasRoom() {
    // Copies that went with their scene no longer count.
    std::erase_if(waiting_, [](const Ref<GameObject>& r) { return !r; });
    // Reserving up front lets Keep push without growing the list. The max stops a negative
    // capacity from becoming a huge size_t.
    if (waiting_.capacity() < static_cast<size_t>(std::max(capacity, 0))) waiting_.reserve(static_cast<size_t>(capacity));
    return static_cast<int>(waiting_.size()) < capacity;
}

GameObject* ObjectPool::HomeFor(GameObject& copy) {
    if (copy.transform().parent()) return nullptr;
    ObjectPool* mark = copy.FindComponent<ObjectPool>();
    if (!mark || !mark->source_) return nullptr;
    ObjectPool* home = mark->source_->FindComponent<ObjectPool>();
    return home && home->HasRoom() ? mark->source_.tryGet() : nullptr;
}

GameObject* ObjectPool::TakeWaiting(const GameObject& original, const Scene& scene) {
    ObjectPool* home = original.FindComponent<ObjectPool>();
    if (!home) return nullptr;
    // Newest first; entries that are gone or belong to another scene are dropped from the list on
    // the way.
    while (!home->waiting_.empty()) {
        GameObject* copy = home->waiting_.back().tryGet();
        home->waiting_.pop_back();
        if (copy && copy->scene() == &scene) return copy;
    }
    return nullptr;
}

std::vector<GameObject*> ObjectPool::TemplatesToPrewarm(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> found;
    std::unordered_set<const GameObject*> seen;
    std::vector<const GameObject*> walk(roots.begin(), roots.end());
    const auto visit = [&](Object* target) {
        auto* t = dynamic_cast<GameObject*>(target);
        // A template is a root held outside every live scene.
        if (!t || t->transform().parent() || !t->scene() || t->scene()->live() || !seen.insert(t).second) return;
        // Templates without a pool are still walked, since they may name pooled ones; seen admits
        // each template once, so two that name each other do not loop.
        if (const ObjectPool* pool = t->FindComponent<ObjectPool>(); pool && pool->prewarm > 0) found.push_back(t);
        walk.push_back(t);
    };
    while (!walk.empty()) {
        // g names the object, not the stack slot, so the pop and the pushes made by visit leave it
        // valid.
        const GameObject& g = *walk.back();
        walk.pop_back();
        for (const auto& c : g.components())
            for (const FieldInfo* f : c->typeInfo()->AllFields()) {
                if (f->value.kind != FieldKind::Ref) continue;
                f->ForEachValue(f->address(*c), [&](void* value, size_t) { visit(f->value.readRef(value)); });
            }
        for (int k = 0; k < g.transform().childCount(); ++k) walk.push_back(&g.transform().GetChild(k).gameObject());
    }
    return found;
}

}  // namespace engine

COURIER_TYPE(engine::ObjectPool)
