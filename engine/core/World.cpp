/*
 * Holds the pointer to the one running World: the constructor sets it, the destructor clears it
 * and Current() hands it out.
 */
#include "engine/core/World.h"

#include <cassert>

namespace engine {
namespace {
World* current = nullptr;
}  // namespace

World::World() {
    assert(!current && "one Engine at a time");
    current = this;
}

World::~World() { current = nullptr; }

World& World::Current() {
    assert(current && "no Engine");
    return *current;
}

bool World::HasCurrent() { return current != nullptr; }

}  // namespace engine
