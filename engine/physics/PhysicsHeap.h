#pragma once
// The memory behind the physics world. Bullet's blocks are kept when freed and handed out
// again by size, so its steady churn (broadphase entries moving between trees, contact
// pairs coming and going) takes nothing from the system heap once a level has warmed up.
#include <cstdint>

namespace engine {

class PhysicsHeap {
public:
    // Routes Bullet's allocations here; done by the first physics world, before Bullet
    // allocates anything.
    static void Install();
    // Blocks taken from the system heap so far (a steady frame takes none).
    static uint64_t blocksTaken();
};

}  // namespace engine
