#pragma once
// Counts heap allocations made through operator new and by the physics heap, so that
// benchmarks can report the allocations of a steady frame.
#include <cstdint>

namespace courier::bench {

uint64_t AllocationCount();

// Allocations made while it lives.
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t count() const { return AllocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace courier::bench
