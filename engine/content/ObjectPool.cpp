#include "engine/content/ObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

void ObjectPool::Reflect(TypeBuilder<ObjectPool>& t) { t.Field("capacity", &ObjectPool::capacity); }

void ObjectPool::MarkCopy(const GameObject& original, GameObject& copy) {
    if (!original.FindComponent<ObjectPool>()) return;
    if (ObjectPool* p = copy.FindComponent<ObjectPool>()) p->source_ = Ref<GameObject>(const_cast<GameObject*>(&original));
}

bool ObjectPool::HasRoom() {
    // Copies that went with their scene no longer count.
    std::erase_if(waiting_, [](const Ref<GameObject>& r) { return !r; });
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
    while (!home->waiting_.empty()) {
        GameObject* copy = home->waiting_.back().tryGet();
        home->waiting_.pop_back();
        if (copy && copy->scene() == &scene) return copy;
    }
    return nullptr;
}

}  // namespace engine

COURIER_TYPE(engine::ObjectPool)
