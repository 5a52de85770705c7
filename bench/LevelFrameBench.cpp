// Level 1 as the player plays it: microseconds per simulated frame and heap allocations
// per steady frame (before and after the hand-over), the time to load the level, and
// saving and loading the record.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/NrbfWriter.h"
#include "game/mission/MainMission.h"
#include "game/progress/SaveSystem.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

constexpr float kFrame = 1.0f / 36.0f;

void BM_LevelLoad(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    for (auto _ : state) engine->LoadSceneNow("1");
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

// Level 1 as its script plays it: from the menu, through Play and the first level button.
// False when the level does not start.
bool StartLevelOne(engine::Engine& engine) {
    engine.LoadSceneNow("Menu");
    engine::LoadErrors errors;
    engine::InputSystem::Current()->LoadScript(std::string(COURIER_CONTENT_DIR) + "/input/level1.json", errors);
    for (int i = 0; i < 36 * 30 && engine.activeScene().name() != "1"; ++i) engine.Frame(kFrame);
    if (engine.activeScene().name() != "1") return false;
    for (int i = 0; i < 36; ++i) engine.Frame(kFrame);  // past Start and the first loads
    return true;
}

void BM_LevelFrame(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    if (!StartLevelOne(*engine)) {
        state.SkipWithError("the level script does not reach level 1");
        return;
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames == 36 * 20) {  // replay the run before the hand-over's one-off work
            state.PauseTiming();
            StartLevelOne(*engine);
            frames = 0;
            state.ResumeTiming();
        }
        courier::bench::AllocationScope scope;
        engine->Frame(kFrame);
        allocations += scope.count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

// Frames after the hand-over: the level-complete screen over a stopped clock, while the
// mission keeps switching the delivery zone (a collider leaving and rejoining the world)
// and the second record copy is written and read back through the disk.
void BM_LevelFrameAfterDelivery(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    if (!StartLevelOne(*engine)) {
        state.SkipWithError("the level script does not reach level 1");
        return;
    }
    const MainMission* mission = engine->activeScene().FindPath("/Player")->FindComponent<MainMission>();
    for (int i = 0; i < 36 * 120 && !mission->IsDelivered(); ++i) engine->Frame(kFrame);
    if (!mission->IsDelivered()) {
        state.SkipWithError("the level script did not deliver the package");
        return;
    }
    // The script would press Next on the level-complete screen: it stops here instead.
    engine::LoadErrors errors;
    engine::InputSystem::Current()->LoadScriptText(R"({"entries": []})", "none", errors);
    for (int i = 0; i < 36 * 5; ++i) engine->Frame(kFrame);  // past the result and the level-complete screen
    const engine::PhysicsWorld& world = engine->system<engine::PhysicsSystem>()->world();
    const uint64_t shapesBefore = world.shapesMade();
    uint64_t allocations = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        engine->Frame(kFrame);
        allocations += scope.count();
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["shapes_per_frame"] =
        benchmark::Counter(static_cast<double>(world.shapesMade() - shapesBefore), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrameAfterDelivery)->Unit(benchmark::kMicrosecond);

// The record file as a delivery writes it and the menu reads it: through the disk.
void BM_RecordSaveAndLoad(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    const engine::nrbf::ClassRecord zeros{"PlayerData", "bench",
                                          {{"playerXp", 185.0f},
                                           {"playerMoney", int32_t{362}},
                                           {"levelStar", std::vector<int32_t>(999)},
                                           {"levelXp", std::vector<float>(999)},
                                           {"levelNumber", int32_t{1}}}};
    const PlayerData data = *SaveSystem::Deserialize(engine::nrbf::Write(zeros));
    const std::string path = (std::filesystem::temp_directory_path() / "courier-bench-record.text").string();
    for (auto _ : state) {
        SaveSystem::WriteRecord(path, data);
        benchmark::DoNotOptimize(SaveSystem::ReadRecord(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_RecordSaveAndLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
