// Level 1 drawn offscreen at 1280 x 720 (SDL_VIDEODRIVER=offscreen on Mesa's llvmpipe
// unless another driver is named) as the level script plays it, with and without the
// minimap (its camera's top-down pass into the render texture, and the picture in the
// HUD corner): what the minimap costs a frame. Each measured frame waits for the GL work.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

constexpr float kFrame = 1.0f / 36.0f;

// Level 1 from the menu as its script plays it, with the minimap switched off or left on.
bool StartLevel(engine::Engine& engine, bool minimap) {
    if (!courier::bench::StartLevelOne(engine)) return false;
    if (!minimap) {
        for (const char* path : {"/Player/MinimapCamera", "/GuidanceHUD/Minimap"})
            if (engine::GameObject* g = engine.activeScene().FindPath(path).tryGet()) g->SetActive(false);
    }
    return true;
}

void BM_LevelFrameDrawn(benchmark::State& state) {
    std::string whyNot;
    const auto drawing = courier::bench::MakeDrawingBenchEngine(1280, 720, whyNot);
    if (!drawing) {
        state.SkipWithError(whyNot.c_str());
        return;
    }
    engine::Engine& engine = *drawing;
    engine::RenderSystem* render = engine::RenderSystem::Current();
    const bool minimap = state.range(0) != 0;
    if (!StartLevel(engine, minimap)) {
        state.SkipWithError("the level script does not reach level 1");
        return;
    }
    uint64_t allocations = 0;
    int64_t frames = 0, sinceStart = 0;
    for (auto _ : state) {
        if (sinceStart == 36 * 20) {  // replay the run before the hand-over's one-off work
            state.PauseTiming();
            StartLevel(engine, minimap);
            sinceStart = 0;
            state.ResumeTiming();
        }
        courier::bench::AllocationScope scope;
        engine.Frame(kFrame);
        engine::gl::Finish();
        allocations += scope.count();
        ++frames;
        ++sinceStart;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["draw_calls"] = render->renderer()->drawCallsLastFrame();
}
// 0: without the minimap, 1: with it
BENCHMARK(BM_LevelFrameDrawn)->Arg(0)->Arg(1)->ArgName("minimap")->Unit(benchmark::kMicrosecond);

}  // namespace
