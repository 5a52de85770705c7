// Frame cost of a scene of many objects with one behaviour each, and the heap
// allocations of a steady frame (which must be 0).
#include <benchmark/benchmark.h>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

class Spinner : public engine::Component {
public:
    float speed = 90.0f;  // degrees per second
    static void Reflect(engine::TypeBuilder<Spinner>& t) { t.Field("speed", &Spinner::speed); }

protected:
    void Update() override { transform().Rotate({0.0f, speed * (1.0f / 36.0f), 0.0f}); }
};

void BM_FrameOfObjects(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    engine::Scene& scene = engine->activeScene();
    for (int i = 0; i < state.range(0); ++i) scene.CreateObject("Spinner " + std::to_string(i)).AddComponent<Spinner>();
    for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 36.0f);  // past Start
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        engine->Frame(1.0f / 36.0f);
        allocations += scope.count();
        ++frames;
    }

    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameOfObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

COURIER_TYPE(Spinner)
