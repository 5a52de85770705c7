/*
 * Serves Bullet's allocations from one free list per size class, refilled by malloc. Allocate
 * rounds a request up to its class and writes that class in a header before the block; Release
 * reads the header to find the list to return it to. Blocks above the largest class skip the lists
 * and are freed at once. One mutex guards the lists.
 */
#include "engine/physics/PhysicsHeap.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <mutex>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace engine {
namespace {

// Size classes of 32 bytes up to 32 KiB, doubling; larger blocks go straight to the heap.
constexpr int kClasses = 11;
constexpr size_t kSmallest = 32;
// Before each block: its class, padded so that the block keeps malloc's alignment.
constexpr size_t kHeader = alignof(std::max_align_t);
constexpr int kLarge = -1;

// The link is stored in the freed block itself, so a list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

std::mutex guard;
std::array<FreeBlock*, kClasses> freeLists{};
std::atomic<uint64_t> taken{0};

int ClassOf(size_t n) {
    size_t size = kSmallest;
    // For example, 100 bytes pass 32 and 64 and fit 128, class 2; 32768 is class 10, and 32769 is
    // kLarge.
    for (int c = 0; c < kClasses; ++c, size *= 2)
        if (n <= size) return c;
    return kLarge;
}

void* Allocate(size_t n) {
    const int c = ClassOf(n);
    if (c != kLarge) {
        const std::lock_guard lock(guard);
        if (FreeBlock* b = freeLists[static_cast<size_t>(c)]) {
            freeLists[static_cast<size_t>(c)] = b->next;
            // The header still holds the right class, since the list link overwrote only the
            // block's own bytes.
            return b;
        }
    }
    const size_t bytes = c == kLarge ? n : kSmallest << c;
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + bytes));
    if (!raw) throw std::bad_alloc();
    taken.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<int*>(raw) = c;
    return raw + kHeader;
}

void Release(void* p) {
    if (!p) return;
    unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
    const int c = *reinterpret_cast<int*>(raw);
    if (c == kLarge) {
        std::free(raw);
        return;
    }
    const std::lock_guard lock(guard);
    auto* b = static_cast<FreeBlock*>(p);
    b->next = freeLists[static_cast<size_t>(c)];
    freeLists[static_cast<size_t>(c)] = b;
}

}  // namespace

void PhysicsHeap::Install() {
    // A static local is initialised once, even with several threads calling, so later calls change
    // nothing.
    static const bool installed = [] {
        btAlignedAllocSetCustom(&Allocate, &Release);
        return true;
    }();
    (void)installed;
}

uint64_t PhysicsHeap::blocksTaken() { return taken.load(std::memory_order_relaxed); }

}  // namespace engine
