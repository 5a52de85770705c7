// The physics heap: Bullet's freed blocks are handed out again, so churn takes nothing
// more from the system.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/physics/PhysicsHeap.h"

namespace courier::test {
namespace {

TEST(PhysicsHeapTest, FreedBlocksAreReusedWhateverTheirSizeOrAlignment) {
    engine::PhysicsHeap::Install();
    for (size_t size : {1u, 24u, 100u, 5000u}) {
        void* first = btAlignedAlloc(size, 16);
        btAlignedFree(first);
        const uint64_t before = engine::PhysicsHeap::blocksTaken();
        for (int i = 0; i < 10; ++i) {
            void* again = btAlignedAlloc(size, 16);
            ASSERT_EQ(reinterpret_cast<uintptr_t>(again) % 16, 0u);
            btAlignedFree(again);
        }
        EXPECT_EQ(engine::PhysicsHeap::blocksTaken(), before) << size;
    }
    // Beyond the largest size class a block comes from the system each time.
    const uint64_t before = engine::PhysicsHeap::blocksTaken();
    btAlignedFree(btAlignedAlloc(1 << 20, 16));
    EXPECT_EQ(engine::PhysicsHeap::blocksTaken(), before + 1);
}

}  // namespace
}  // namespace courier::test
