// Writing and reading the player record of 999 levels, the way a save and a load do it
// (the file itself aside), with the heap allocations of each.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/storage/NrbfReader.h"
#include "engine/storage/NrbfWriter.h"
#include "support/AllocCounter.h"

namespace {

using namespace engine::nrbf;

// Names and element types mirror what PlayerRecord builds; the trailing true marks the two members
// that hold arrays. A member changed in one has to change in the other, or the read benchmark
// reports a refused record.
constexpr MemberShape kPlayerShape[] = {
    {"playerXp", PrimitiveType::Single},          {"playerMoney", PrimitiveType::Int32},
    {"levelStar", PrimitiveType::Int32, true},    {"levelXp", PrimitiveType::Single, true},
    {"levelNumber", PrimitiveType::Int32},
};

// Builds the same record on each call, so the write and read benchmarks work on equal data. Stars
// cycle through 0 to 5 and xp climbs in tens: level 8 holds 2 stars and 80 xp, and the last index,
// 998, holds 9980 xp.
ClassRecord PlayerRecord() {
    std::vector<int32_t> stars(999);
    std::vector<float> xp(999);
    for (int i = 0; i < 999; ++i) {
        stars[i] = i % 6;
        xp[i] = static_cast<float>(i * 10);
    }
    return {"PlayerData",
            "Courier.Records, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",
            {{"playerXp", 185.0f}, {"playerMoney", 362}, {"levelStar", stars}, {"levelXp", xp}, {"levelNumber", 1}}};
}

// The record is built once outside the loop, so its two vectors add nothing to the time or the
// allocation count. The output string is made anew in each iteration, and its allocations are part
// of the figure.
void BM_NrbfWritePlayerRecord(benchmark::State& state) {
    const ClassRecord record = PlayerRecord();
    uint64_t allocations = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        std::string bytes = Write(record);
        benchmark::DoNotOptimize(bytes.data());
        allocations += scope.count();
    }
    state.counters["allocs_per_op"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // One more write, after timing has ended, only to learn the size; the byte total is that size
    // times the iterations.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Write(record).size()));
}
BENCHMARK(BM_NrbfWritePlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_NrbfReadPlayerRecord(benchmark::State& state) {
    const std::string bytes = Write(PlayerRecord());
    uint64_t allocations = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        ReadResult read = Read(bytes);
        // The shape check sits inside the timed body, so the figure covers parsing and validation
        // together.
        if (!read.record || !Matches(*read.record, "PlayerData", kPlayerShape)) state.SkipWithError("record refused");
        benchmark::DoNotOptimize(read.record->members.data());
        allocations += scope.count();
    }
    state.counters["allocs_per_op"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_NrbfReadPlayerRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
