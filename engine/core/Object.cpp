/*
 * Gives each object a slot in one shared table and a handle made of slot index and generation. The
 * constructor takes a slot, the destructor frees it and advances its generation, and IsAlive
 * checks a handle against the table without touching the object. The static scene operations at
 * the end forward to the current World.
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Slot {
    const Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that a default handle never names a live object.
std::vector<Slot>& Slots() {
    // Built on first use, so objects constructed during static initialisation find the table
    // ready.
    static std::vector<Slot> slots(1);
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Reached by index because emplace_back may move the slots. The first object gets {1, 1}; its
    // removal leaves slot 1 at generation 2, so the next object there gets {1, 2} and the old
    // handle no longer matches.
    slots[index].object = this;
    handle_ = {index, slots[index].generation};
}

Object::~Object() {
    auto& slot = Slots()[handle_.index];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(handle_.index);
}

void Object::RenewHandle() {
    // The same slot under the next generation: handles made before read as dead.
    Slot& slot = Slots()[handle_.index];
    ++slot.generation;
    handle_.generation = slot.generation;
}

bool Object::IsAlive(ObjectHandle h) {
    if (h.index == 0) return false;
    const auto& slots = Slots();
    return h.index < slots.size() && slots[h.index].generation == h.generation &&
           slots[h.index].object != nullptr;
}

const TypeInfo* Object::typeInfo() const { return TypeRegistry::Get().Find(typeid(*this)); }

std::string Object::describe() const {
    const TypeInfo* t = typeInfo();
    return t ? t->name() : std::string("object");
}

// The text names the Ref's declared type, or just "object" when that type is not registered.
void ThrowMissingReference(const char* typeName) {
    const TypeInfo* t = TypeRegistry::Get().FindByMangledName(typeName);
    throw MissingReference(std::string("the referenced ") + (t ? t->name() : std::string("object")) +
                           " has been removed or was never set");
}

// ---- the static faces of the world's operations ----

GameObject& Object::Instantiate(const GameObject& original) {
    return World::Current().InstantiateRoot(original, nullptr, nullptr);
}

GameObject& Object::Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation) {
    return World::Current().InstantiateRoot(original, &position, &rotation);
}

// The copy joins the parent's scene, or the active scene when the parent has none. It is brought
// to life here only if the parent's scene is already live.
GameObject& Object::Instantiate(const GameObject& original, Transform& parent) {
    World& e = World::Current();
    Scene* scene = parent.gameObject().scene();
    GameObject& copy = e.Clone(original, scene ? *scene : e.activeScene(), &parent);
    if (scene && scene->live()) e.BringToLife(copy);
    return copy;
}

GameObject& Object::Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation,
                                Transform& parent) {
    World& e = World::Current();
    Scene* scene = parent.gameObject().scene();
    GameObject& copy = e.Clone(original, scene ? *scene : e.activeScene(), &parent);
    // Set before BringToLife, so code that runs there already sees the final pose.
    copy.transform().SetPositionAndRotation(position, rotation);
    if (scene && scene->live()) e.BringToLife(copy);
    return copy;
}

void Object::Destroy(Object& obj, float delay) { World::Current().QueueDestroy(obj, delay); }

// A component stands for its game object; any other kind of object is ignored.
void Object::DontDestroyOnLoad(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) World::Current().DontDestroyOnLoad(*go);
    else if (auto* c = dynamic_cast<Component*>(&obj)) World::Current().DontDestroyOnLoad(c->gameObject());
}

}  // namespace engine
