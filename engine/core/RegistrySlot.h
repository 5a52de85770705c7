#pragma once
// A component's place in one ComponentRegistry (engine/core/ComponentRegistry.h): the only
// part of the registry a component header needs. It leaves its registry when destroyed.
#include <cstddef>

namespace engine {

class RegistrySlot;

// What a slot calls to leave its registry.
class SlotOwner {
public:
    virtual void Drop(RegistrySlot& slot) = 0;

protected:
    ~SlotOwner() = default;
};

// A component's place in one registry. Copies start unlisted (a clone is listed by its
// own OnEnable).
class RegistrySlot {
public:
    RegistrySlot() = default;
    RegistrySlot(const RegistrySlot&) {}
    RegistrySlot& operator=(const RegistrySlot&) { return *this; }
    ~RegistrySlot() {
        if (owner_) owner_->Drop(*this);
    }
    bool listed() const { return owner_ != nullptr; }

private:
    template <class T>
    friend class ComponentRegistry;
    SlotOwner* owner_ = nullptr;
    size_t index_ = 0;
};

}  // namespace engine
