// Frame cost of many animated characters playing the player's controller the way the game
// drives it (speed changing between walk and run, footstep events sent, a quarter of them
// vaulting with target matching every two seconds), and the heap allocations of a steady
// frame (which must be 0).
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

// Gives the animation events a receiver on each runner. Only events whose clip weighs more than
// one half are counted, so when two clips blend with weights that sum to 1, at most one of them
// adds to the count.
class StepListener : public engine::Component {
public:
    int heard = 0;
    static void Reflect(engine::TypeBuilder<StepListener>& t) {
        t.Method("OnFootstep", &StepListener::OnFootstep).Method("OnLand", &StepListener::OnLand);
    }
    void OnFootstep(engine::AnimationEvent e) { heard += e.animatorClipInfo.weight > 0.5f ? 1 : 0; }
    void OnLand(engine::AnimationEvent e) { heard += e.animatorClipInfo.weight > 0.5f ? 1 : 0; }
};

void BM_AnimatorsFrame(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    auto* controller = engine->content().Load<engine::AnimatorController>("assets/animators/Player.json");
    if (!controller) {
        state.SkipWithError("the player's controller does not load");
        return;
    }
    engine::Scene& scene = engine->activeScene();
    const int n = static_cast<int>(state.range(0));
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& g = scene.CreateObject("Runner " + std::to_string(i));
        g.transform().SetPosition({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
        auto& a = g.AddComponent<engine::Animator>();
        a.controller = controller;
        a.Rebind();
        g.AddComponent<StepListener>();
        animators.push_back(&a);
    }
    const int speed = engine::Animator::StringToHash("Speed");
    const int mirror = engine::Animator::StringToHash("VaultMirror");
    const float dt = 1.0f / 36.0f;
    int64_t frame = 0;
    auto drive = [&] {
        for (int i = 0; i < n; ++i) {
            engine::Animator& a = *animators[static_cast<size_t>(i)];
            // Speed swings between 1.9 and 5.3 (3.6 -/+ 1.7). Adding i to the phase keeps the
            // runners from changing in step.
            a.SetFloat(speed, 3.6f + 1.7f * std::sin(static_cast<float>(frame) * 0.05f + static_cast<float>(i)), 0.1f, dt);
            if (i % 4 != 0) continue;
            // 72 frames of 1/36 s are two seconds. Adding i spreads the starts: runner 0 vaults at
            // frames 0 and 72, runner 4 at 68 and 140. The mirror flag flips from one 72-frame
            // block to the next.
            if ((frame + i) % 72 == 0) {
                a.SetBool(mirror, (frame / 72) % 2 == 1);
                a.CrossFade("Vault", 0.2f);
            } else if (!a.isMatchingTarget() && !a.IsInTransition(0) && a.GetCurrentAnimatorStateInfo(0).IsName("Vault")) {
                const glm::vec3 top = a.transform().position() + glm::vec3(0.0f, 0.9f, 0.9f);
                // The weights ask for height alone: 1 for y, 0 for x, z and the rotation.
                a.MatchTarget(top, a.transform().rotation(), engine::AvatarTarget::LeftHand, {{0.0f, 1.0f, 0.0f}, 0.0f},
                              0.15f, 0.35f);
            }
        }
    };
    for (; frame < 144; ++frame) {  // two whole vault cycles before measuring
        drive();
        engine->Frame(dt);
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        // Opened before drive, so allocations made by setting parameters and starting a cross-fade
        // count as well as those of the frame.
        courier::bench::AllocationScope scope;
        drive();
        engine->Frame(dt);
        allocations += scope.count();
        ++frames;
        // Carries on from the warm-up's count, so the vault pattern runs into the measured frames
        // without a jump.
        ++frame;
    }
    // An average over all measured frames: one allocation in 1000 frames shows as 0.001, not as 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["animators"] = static_cast<double>(n);
}
// A quarter of the runners vault, so the two sizes have 25 and 250 of them.
BENCHMARK(BM_AnimatorsFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

COURIER_TYPE(StepListener)
