#pragma once
// Drones in an empty world: the player as a bare object tagged "Player" (with the minimap
// camera that the drones' markers need), drones from the level's templates placed and
// tuned in the scene text, and what they leave behind (projectiles, bursts) counted among
// the scene's root objects.
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "support/SceneFixture.h"

namespace courier::test {

class DroneFixture : public SceneFixture {
protected:
    static constexpr float kExact = 1.0f / 64.0f;  // a frame time that sums without rounding

    void TearDown() override { engine::Time::timeScale = 1.0f; }

    static std::string Vec(glm::vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
    }
    // A drone from `prefab` ("Drone" or "ArmedDrone"); `fields` adds to its behaviour's values.
    static std::string Drone(const std::string& name, const std::string& prefab, glm::vec3 at, bool standAlone,
                             const std::string& fields = "") {
        const std::string script = prefab == "Drone" ? "EnemyScript" : "EnemyScript1";
        return R"({"prefab": "prefabs/)" + prefab + R"(.json", "name": ")" + name + R"(", "position": )" + Vec(at) +
               R"(, "overrides": {"": {"components": {")" + script + R"(": {"individualEnemy": )" +
               (standAlone ? "true" : "false") + (fields.empty() ? "" : ", " + fields) + "}}}}}";
    }
    // A bare zone object (no spawner) that grouped drones can hang under.
    static std::string Zone(glm::vec3 at, const std::string& children) {
        return R"({"name": "Zone", "position": )" + Vec(at) + R"(, "children": [)" + children + "]}";
    }
    // The player's minimap camera, which the drones' minimap markers follow.
    static constexpr const char* kMinimapCamera = R"("children": [{"name": "MinimapCamera"}])";
    static std::string PlayerAt(glm::vec3 at) {
        return R"({"name": "Player", "tag": "Player", "position": )" + Vec(at) + ", " + kMinimapCamera + "}";
    }
    void Load(const std::string& objects) { LoadScene(R"({"objects": [)" + objects + "]}"); }

    // Copies in play: pooled ones wait switched off.
    int CountRoots(std::string_view name) {
        int n = 0;
        for (engine::GameObject* g : engine().activeScene().rootObjects())
            if (g->name() == name && g->activeSelf()) ++n;
        return n;
    }
    int Shots() { return CountRoots("EnemyProjectile"); }
    int Bursts() { return CountRoots("DroneBurst"); }
    int Kills() { return engine::Prefs::GetInt("EnemyDestroyed"); }
    bool Alive(std::string_view path) {
        const auto g = engine().activeScene().FindPath(path);
        return g && g->activeInHierarchy();
    }
    // Frames until the first projectile appears, at most `limit`; -1 when none.
    int FramesToFirstShot(int limit, float dt = kExact) {
        for (int i = 1; i <= limit; ++i) {
            Step(1, dt);
            if (Shots() > 0) return i;
        }
        return -1;
    }
    // A player bullet standing still at `at` (tagged "Bullet", kinematic, no flight of its own).
    engine::GameObject& AddBullet(glm::vec3 at);
};

}  // namespace courier::test
