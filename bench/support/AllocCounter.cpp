/*
 * Replaces the global operator new and delete, so that each request bumps one shared counter
 * before memory is taken from the C heap. AllocationCount adds the physics heap's own tally to
 * that counter.
 */
#include "support/AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics/PhysicsHeap.h"

namespace {
std::atomic<uint64_t> allocations{0};
}

namespace courier::bench {
// Bullet's blocks come from the physics heap, which counts what it takes from the system.
uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed) + engine::PhysicsHeap::blocksTaken(); }
}  // namespace courier::bench

void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for exhaustion here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // The size is rounded up to a multiple of the alignment: 20 bytes at alignment 16 become (20 +
    // 15) & ~15 = 32.
    if (void* p = std::aligned_alloc(static_cast<std::size_t>(a), (n + static_cast<std::size_t>(a) - 1) & ~(static_cast<std::size_t>(a) - 1))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
// free releases blocks of malloc and aligned_alloc alike, so all the delete forms can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
