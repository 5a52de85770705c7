// Frame cost of the cameras, audio and effects with a busy scene: a following camera
// rig, looping sounds, one-shots every frame and a feedback sequence replayed over and
// over; and the heap allocations of a steady frame (which must be 0).
#include <benchmark/benchmark.h>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/fx/Feedbacks.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

// The benchmark looks up /Player, /Aim and /Hit by path, and the components name /Player/Target
// and /Damage the same way, so a renamed object has to be changed in each place. Aim starts
// inactive; the loop below switches it.
constexpr const char* kScene = R"({"objects": [
    {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "Player", "children": [{"name": "Target", "position": [0, 1.4, 0]}]},
    {"name": "Follow", "components": [{"type": "VirtualCamera", "follow": "/Player/Target"}]},
    {"name": "Aim", "active": false, "components": [{"type": "VirtualCamera", "follow": "/Player/Target",
      "cameraDistance": 1.5, "priority": 20}]},
    {"name": "Damage", "components": [{"type": "Volume", "weight": 0}]},
    {"name": "Hit", "components": [
        {"type": "Feedbacks"},
        {"type": "CameraShakeFeedback", "duration": 0.2},
        {"type": "SoundFeedback", "delay": 0.05, "clip": "assets/sounds/FallDamage.json"},
        {"type": "VolumeFlashFeedback", "delay": 0.1, "volume": "/Damage"},
        {"type": "ScalePunchFeedback", "target": "/Player"}]}]})";

// The argument is the number of looping sources, 10 or 60. Scene, clip and sources are set up
// before the timed loop, so only moving, triggering and the frame itself are measured.
void BM_MediaFrame(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    if (!engine->LoadSceneFromText(kScene, "bench")) {
        state.SkipWithError("scene did not load");
        return;
    }
    engine::Scene& scene = engine->activeScene();
    // Loaded once and shared by the loops and the one-shots, which keeps the load out of the
    // measured frames.
    auto* step = engine->content().Load<engine::AudioClip>("assets/sounds/Footstep01.json");
    for (int i = 0; i < state.range(0); ++i) {
        auto& src = scene.CreateObject("Loop " + std::to_string(i)).AddComponent<engine::AudioSource>();
        src.clip = engine::Ref<engine::AudioClip>(step);
        src.loop = true;
        src.spatialBlend = 1.0f;
        src.Play();
    }
    auto player = scene.FindPath("/Player");
    auto aim = scene.FindPath("/Aim");
    auto hit = scene.FindPath("/Hit")->FindComponent<engine::Feedbacks>();
    // Ten unmeasured frames, about 0.28 s of game time, let first-frame work finish before
    // allocations are counted.
    for (int i = 0; i < 10; ++i) engine->Frame(1.0f / 36.0f);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Opened before the moves and triggers, so what they allocate counts towards the frame
        // too.
        courier::bench::AllocationScope scope;
        player->transform().Translate({0.05f, 0.0f, 0.05f});
        player->transform().Rotate({0.0f, 2.0f, 0.0f});
        engine::AudioSource::PlayClipAtPoint(*step, player->transform().position(), 0.5f);
        // Frame 0 satisfies both tests: the feedbacks restart every 20 frames (about 0.56 s), and
        // Aim goes on at frame 0, off at 90, on at 180, which is a change every 2.5 s.
        if (frames % 20 == 0) hit->PlayFeedbacks();
        if (frames % 90 == 0) aim->SetActive(!aim->activeSelf());
        engine->Frame(1.0f / 36.0f);
        allocations += scope.count();
        ++frames;
    }
    // An average over the run, so a rare allocation still shows: one in 1000 frames reads 0.001,
    // not 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_MediaFrame)->Arg(10)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
