// Physics in a level-sized world (about 1000 static boxes over 190 x 190 m): the cost of
// one ray cast across the level, one sphere overlap and sphere check, one character
// mover Move, and one physics step with moving drones; and the heap allocations of each
// (Bullet's own allocations are counted too), which must be 0.
#include <array>
#include <cmath>
#include <cstdint>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

using engine::LayerMask;
using engine::QueryTriggerInteraction;

constexpr int kGrid = 32;        // 32 x 32 boxes
constexpr float kSpacing = 6.0f;  // metres between box centres
constexpr float kFrame = 1.0f / 36.0f;

// A small deterministic generator for positions and sizes.
struct Lcg {
    uint32_t s = 12345u;
    float Next() {  // [0, 1)
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

float LevelSize() { return kGrid * kSpacing; }

std::unique_ptr<engine::Engine> MakeLevel() {
    auto engine = courier::bench::MakeBenchEngine();
    engine::Scene& scene = engine->activeScene();
    const float half = LevelSize() * 0.5f;
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(LayerMask::NameToLayer("Ground"));
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<engine::BoxCollider>().size = {LevelSize() + 20.0f, 1.0f, LevelSize() + 20.0f};
    Lcg rng;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            engine::GameObject& box = scene.CreateObject("Box");
            box.SetLayer(LayerMask::NameToLayer("Obstacle"));
            const glm::vec3 size(rng.Range(1.0f, 3.0f), rng.Range(0.5f, 4.0f), rng.Range(1.0f, 3.0f));
            box.transform().SetPosition({-half + (i + 0.5f) * kSpacing, size.y * 0.5f, -half + (j + 0.5f) * kSpacing});
            box.transform().SetEulerAngles({0.0f, rng.Range(0.0f, 90.0f), 0.0f});
            box.AddComponent<engine::BoxCollider>().size = size;
        }
    for (int i = 0; i < 3; ++i) engine->Frame(kFrame);
    return engine;
}

void Report(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs_per_op"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_RaycastAcrossLevel(benchmark::State& state) {
    auto engine = MakeLevel();
    const float half = LevelSize() * 0.5f;
    Lcg rng;
    std::array<glm::vec3, 64> from, dir;
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = {-half, rng.Range(0.2f, 1.5f), rng.Range(-half, half)};
        dir[i] = glm::normalize(glm::vec3(1.0f, 0.0f, rng.Range(-0.3f, 0.3f)));
    }
    uint64_t allocations = 0;
    size_t k = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        engine::RaycastHit hit;
        // A ray along the ground from one side of the level to the other (the nearest hit
        // is found among every box along the whole ray).
        benchmark::DoNotOptimize(engine::Physics::Raycast(from[k], dir[k], hit, LevelSize()));
        allocations += scope.count();
        k = (k + 1) % from.size();
    }
    Report(state, allocations);
}
BENCHMARK(BM_RaycastAcrossLevel)->Unit(benchmark::kMicrosecond);

void BM_RaycastNearestHit(benchmark::State& state) {
    auto engine = MakeLevel();
    const float half = LevelSize() * 0.5f;
    Lcg rng;
    std::array<glm::vec3, 64> from, dir;
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = {rng.Range(-half, half), 1.0f, rng.Range(-half, half)};
        const float a = rng.Range(0.0f, 6.2831853f);
        dir[i] = {std::cos(a), -0.05f, std::sin(a)};
    }
    uint64_t allocations = 0;
    size_t k = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(from[k], dir[k], hit, 190.0f));
        allocations += scope.count();
        k = (k + 1) % from.size();
    }
    Report(state, allocations);
}
BENCHMARK(BM_RaycastNearestHit)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    auto engine = MakeLevel();
    const float radius = static_cast<float>(state.range(0));
    const float half = LevelSize() * 0.5f;
    Lcg rng;
    std::array<glm::vec3, 64> at;
    for (auto& p : at) p = {rng.Range(-half, half), 1.0f, rng.Range(-half, half)};
    std::array<engine::Collider*, 64> results{};
    uint64_t allocations = 0;
    int found = 0;
    size_t k = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        found += engine::Physics::OverlapSphereNonAlloc(at[k], radius, results, LayerMask::Everything(),
                                                        QueryTriggerInteraction::UseGlobal);
        allocations += scope.count();
        k = (k + 1) % at.size();
    }
    Report(state, allocations);
    state.counters["found_per_op"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere)->Arg(2)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_CheckSphere(benchmark::State& state) {
    auto engine = MakeLevel();
    const float half = LevelSize() * 0.5f;
    Lcg rng;
    std::array<glm::vec3, 64> at;
    for (auto& p : at) p = {rng.Range(-half, half), 0.14f, rng.Range(-half, half)};
    uint64_t allocations = 0;
    size_t k = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        // The player's ground check, against the obstacles only (the ground would always answer).
        benchmark::DoNotOptimize(engine::Physics::CheckSphere(at[k], 0.28f, LayerMask::GetMask({"Obstacle"}),
                                                              QueryTriggerInteraction::Ignore));
        allocations += scope.count();
        k = (k + 1) % at.size();
    }
    Report(state, allocations);
}
BENCHMARK(BM_CheckSphere)->Unit(benchmark::kMicrosecond);

void BM_MoverMove(benchmark::State& state) {
    auto engine = MakeLevel();
    engine::GameObject& player = engine->activeScene().CreateObject("Player");
    player.SetLayer(LayerMask::NameToLayer("Player"));
    player.transform().SetPosition({kSpacing * 0.5f, 0.1f, 0.0f});  // between two rows of boxes
    auto& mover = player.AddComponent<engine::CharacterMover>();
    mover.center = {0.0f, 0.9f, 0.0f};
    mover.height = 1.8f;
    mover.radius = 0.28f;
    for (int i = 0; i < 5; ++i) mover.Move({0.0f, -0.1f, 0.0f});
    // Runs at 5 m/s, turning now and then, so it meets walls, corners and steps.
    Lcg rng;
    float heading = 0.0f;
    uint64_t allocations = 0;
    int64_t n = 0;
    for (auto _ : state) {
        if (++n % 60 == 0) heading = rng.Range(0.0f, 6.2831853f);
        const glm::vec3 motion(std::sin(heading) * 5.0f * kFrame, -2.0f * kFrame, std::cos(heading) * 5.0f * kFrame);
        courier::bench::AllocationScope scope;
        benchmark::DoNotOptimize(mover.Move(motion));
        allocations += scope.count();
        if (glm::length(player.transform().position()) > LevelSize() * 0.45f) player.transform().SetPosition({kSpacing * 0.5f, 0.1f, 0.0f});
    }
    Report(state, allocations);
}
BENCHMARK(BM_MoverMove)->Unit(benchmark::kMicrosecond);

// Drones: trigger spheres moved by code every step (no rigidbody), and as many bullets:
// kinematic, continuous, moved by code. One physics step with their reports.
void BM_PhysicsStep(benchmark::State& state) {
    auto engine = MakeLevel();
    engine::Scene& scene = engine->activeScene();
    const float half = LevelSize() * 0.5f;
    Lcg rng;
    std::vector<engine::GameObject*> moving;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& drone = scene.CreateObject("Drone");
        drone.transform().SetPosition({rng.Range(-half, half), 2.0f, rng.Range(-half, half)});
        auto& sphere = drone.AddComponent<engine::SphereCollider>();
        sphere.radius = 0.3f;
        sphere.isTrigger = true;
        moving.push_back(&drone);
        engine::GameObject& bullet = scene.CreateObject("Bullet");
        bullet.transform().SetPosition({rng.Range(-half, half), 1.0f, rng.Range(-half, half)});
        bullet.AddComponent<engine::SphereCollider>().radius = 0.05f;
        auto& body = bullet.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
        moving.push_back(&bullet);
    }
    int64_t n = 0;
    auto moveAll = [&] {
        ++n;
        const float sway = (n % 200 < 100) ? 1.0f : -1.0f;
        for (size_t i = 0; i < moving.size(); ++i) {
            const bool bullet = (i & 1) != 0;
            moving[i]->transform().Translate(bullet ? glm::vec3(sway * 60.0f * kFrame, 0, 0) : glm::vec3(0, 0, sway * 0.05f));
        }
    };
    // One whole sway first: every pair the motion makes has been met once, so the pair
    // caches have grown to their steady size.
    for (int i = 0; i < 200; ++i) {
        moveAll();
        engine->Frame(0.02f);
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        moveAll();
        courier::bench::AllocationScope scope;
        engine->Frame(0.02f);  // exactly one physics step
        allocations += scope.count();
    }
    Report(state, allocations);
    state.counters["colliders"] = engine::PhysicsWorld::Current()->colliderCount();
    state.counters["contacts"] = static_cast<double>(engine::PhysicsWorld::Current()->activePairs());
}
BENCHMARK(BM_PhysicsStep)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
