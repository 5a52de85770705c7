// The stress level: level 1's player, cameras and screens in a walled arena, walking a
// circle with the rifle raised (sprint, ground check, both scan rays, the aim ray and the
// auto-aim scan every frame), among N drones of both kinds hung under spawn zones that all
// stand within 15 units of it, so every drone is engaged, closes in, keeps apart, stays on
// its leash and fires every second. Projectiles fly until they hit the arena, the player
// or their ten seconds are up. The player's bar is filled again between frames so that the
// fight goes on. Figures: ms per frame, ms per drone, heap allocations per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/ObjectPool.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/player/MovekitInputs.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

constexpr float kFrame = 1.0f / 36.0f;
constexpr int kWarmUp = 100;
constexpr int kMeasured = 3000;
constexpr int kPerZone = 5;
constexpr float kCircle = 3.0f;  // radius of the player's walk, round the arena's centre

using nlohmann::json;

json Box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    return {{"name", name},
            {"layer", "Ground"},
            {"position", {at.x, at.y, at.z}},
            {"components", json::array({{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}})}};
}

json Zone(int index, glm::vec3 at, bool armed) {
    const std::string prefab = armed ? "prefabs/ArmedDrone.json" : "prefabs/Drone.json";
    return {{"name", "Zone" + std::to_string(index)},
            {"tag", "EnemySpawner"},
            {"layer", "Trigger"},
            {"position", {at.x, at.y, at.z}},
            {"components",
             json::array({{{"type", "SphereCollider"}, {"radius", 2.5}, {"isTrigger", true}},
                          {{"type", "AudioSource"}, {"clip", "assets/sounds/SpawnWarning.json"}, {"playOnAwake", false},
                           {"loop", true}, {"volume", 0}},
                          {{"type", "EnemySpawner"}, {"enemyDrone", {{"prefab", prefab}}}, {"timer", 0.05},
                           {"enemyCount", kPerZone}}})}};
}

// Level 1 without its track, hazards and drones, in a closed arena with `drones` drones.
std::string StressScene(int drones) {
    std::ifstream in(std::string(COURIER_CONTENT_DIR) + "/scenes/1.json");
    json scene = json::parse(in);
    json kept = json::array();
    for (const json& o : scene["objects"]) {
        const std::string name = o.value("name", "");
        if (name == "Level" || name == "DropTower" || name == "Drones" || name == "SpawnSite" || name == "ElectricFence" ||
            name == "DeathWalls" || name == "HealthPickup")
            continue;
        kept.push_back(o);
    }
    kept.push_back({{"name", "Arena"},
                    {"children", json::array({Box("Floor", {0, -0.5f, 0}, {60, 1, 60}), Box("Roof", {0, 20.5f, 0}, {60, 1, 60}),
                                              Box("North", {0, 10, 30.5f}, {60, 20, 1}), Box("South", {0, 10, -30.5f}, {60, 20, 1}),
                                              Box("East", {30.5f, 10, 0}, {1, 20, 60}), Box("West", {-30.5f, 10, 0}, {1, 20, 60})})}});
    // Zone centres spread through the half ball of radius 11 over the circle's centre:
    // within 15 of the walking player wherever it is.
    engine::Random::InitState(7);
    for (int i = 0; i < drones / kPerZone; ++i) {
        glm::vec3 p;
        do {
            p = glm::vec3(engine::Random::Range(-11.0f, 11.0f), engine::Random::Range(0.0f, 11.0f), engine::Random::Range(-11.0f, 11.0f));
        } while (glm::length(p) > 11.0f);
        kept.push_back(Zone(i, p + glm::vec3(0, 0.5f, 0), i % 2 == 1));
    }
    scene["objects"] = kept;
    return scene.dump();
}

void BM_StressFrame(benchmark::State& state) {
    const int drones = static_cast<int>(state.range(0));
    auto engine = courier::bench::MakeBenchEngine();
    // A crowd this size keeps hundreds of shots in the air: the pool is filled for it at the load.
    engine::LoadErrors errors;
    if (engine::GameObject* shot = engine->content().LoadTemplate("prefabs/EnemyProjectile.json", errors)) {
        auto& pool = *shot->FindComponent<engine::ObjectPool>();
        pool.prewarm = pool.capacity;
    }
    if (!engine->LoadSceneFromText(StressScene(drones), "stress")) {
        state.SkipWithError("the stress scene did not load");
        return;
    }
    engine::GameObject& player = *engine->activeScene().FindPath("/Player");
    auto& inputs = *player.FindComponent<Movekit::MovekitInputs>();
    auto& bar = *engine->activeScene().FindPath("/HealthHud/HealthBar")->FindComponent<engine::Slider>();
    player.transform().SetPosition({kCircle, 0, 0});

    float angle = 0.0f;
    auto frame = [&] {
        // Walk the circle at sprint speed, rifle raised.
        angle += 5.335f / kCircle * kFrame;
        inputs.move = {-std::sin(angle), std::cos(angle)};
        inputs.sprint = true;
        inputs.aim = true;
        engine->Frame(kFrame);
    };
    for (int i = 0; i < kWarmUp; ++i) {
        frame();
        bar.SetValue(1.0f);
    }

    uint64_t allocations = 0;
    double seconds = 0.0;
    int frames = 0;
    for (auto _ : state) {
        const courier::bench::AllocationScope scope;
        const auto start = std::chrono::steady_clock::now();
        frame();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += scope.count();
        ++frames;
        state.PauseTiming();
        bar.SetValue(1.0f);  // the fight goes on
        state.ResumeTiming();
    }

    int alive = 0, shots = 0;
    for (engine::GameObject* g : engine->activeScene().rootObjects())
        if (g->name() == "EnemyProjectile" && g->activeSelf()) ++shots;
    for (int i = 0; i < drones / kPerZone; ++i)
        if (auto z = engine->activeScene().FindPath("/Zone" + std::to_string(i))) alive += z->transform().childCount();
    // How crowded the drones ended: others within the separation radius, on average.
    std::vector<glm::vec3> at;
    for (int i = 0; i < drones / kPerZone; ++i)
        if (auto z = engine->activeScene().FindPath("/Zone" + std::to_string(i)))
            for (int k = 0; k < z->transform().childCount(); ++k) at.push_back(z->transform().GetChild(k).position());
    int close = 0;
    for (auto& a : at) for (auto& b : at) if (glm::length(a - b) <= 2.0f) ++close;
    state.counters["neighbours"] = static_cast<double>(close) / at.size() - 1.0;
    const double msPerFrame = seconds * 1000.0 / frames;
    state.counters["ms_per_frame"] = msPerFrame;
    state.counters["ms_per_drone"] = msPerFrame / drones;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["drones"] = alive;
    state.counters["projectiles"] = shots;
}
BENCHMARK(BM_StressFrame)->Arg(10)->Arg(100)->Arg(1000)->Iterations(kMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
