#include "engine/core/Object.h"

#include <vector>

#include "engine/content/Reflection.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct Slot {
    const Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 stays empty so that a default handle never names a live object.
std::vector<Slot>& Slots() {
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

void ThrowMissingReference(const char* typeName) {
    const TypeInfo* t = TypeRegistry::Get().FindByMangledName(typeName);
    throw MissingReference(std::string("the referenced ") + (t ? t->name() : std::string("object")) +
                           " has been removed or was never set");
}

}  // namespace engine
