// Level 1 with the rifle firing: microseconds per frame and heap allocations per frame
// (ours and the physics library's) while bullets are made and removed all the time.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/player/MovekitInputs.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

constexpr float kFrame = 1.0f / 36.0f;
// One round: 4 s aiming with fire held (the magazine empties), then 9.5 s out of aim
// while it fills again at one bullet per 0.3 s.
constexpr int kFiringFrames = 36 * 4;
constexpr int kRoundFrames = kFiringFrames + 36 * 19 / 2;

void Hold(Movekit::MovekitInputs& inputs, int frameInRound) {
    const bool firing = frameInRound < kFiringFrames;
    inputs.aim = firing;
    inputs.shoot = firing;
}

void BM_LevelFrameFiring(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    engine->LoadSceneNow("1");
    auto* inputs = engine->activeScene().FindPath("/Player")->FindComponent<Movekit::MovekitInputs>();
    // Warm up over two rounds: the bullets' copies and every list reach their size.
    int frame = 0;
    for (; frame < 2 * kRoundFrames; ++frame) {
        Hold(*inputs, frame % kRoundFrames);
        engine->Frame(kFrame);
    }
    auto* count = engine->activeScene().FindPath("/HUD/BulletText")->FindComponent<engine::TextLabel>();
    uint64_t allocations = 0;
    int shots = 0;
    for (auto _ : state) {
        Hold(*inputs, frame % kRoundFrames);
        const char before = count->text().back();
        const size_t length = count->text().size();
        courier::bench::AllocationScope scope;
        engine->Frame(kFrame);
        allocations += scope.count();
        if (count->text().size() != length || count->text().back() != before) shots += frame % kRoundFrames < kFiringFrames;
        ++frame;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["shots"] = shots;
}
BENCHMARK(BM_LevelFrameFiring)->Unit(benchmark::kMicrosecond)->Iterations(36 * 60);

}  // namespace
