#pragma once
// The yard with the rifle in hand: enemies and walls made on the spot, the bullet count
// as the player reads it, and the frames at which it changes.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/TppShooterController.h"
#include "game/support/YardFixture.h"

namespace courier::test {

class GunFixture : public YardFixture {
protected:
    static constexpr float kExact = 1.0f / 64.0f;  // a frame time that sums without rounding

    void SetUp() override {
        YardFixture::SetUp();
        gun = &Get<TppShooterController>("/Player");
        noAmmo = 0;
        gun->OnNoAmmoMessageSent.Add([this](const engine::Object&, const engine::EventArgs&) { ++noAmmo; });
    }

    // An object tagged "Enemy" on the enemy layer with `colliders` sphere colliders.
    engine::GameObject& AddEnemy(const std::string& name, glm::vec3 at, float radius = 0.3f, int colliders = 1) {
        engine::GameObject& e = engine().activeScene().CreateObject(name);
        e.SetActive(false);
        e.SetTag("Enemy");
        e.SetLayer(11);
        e.transform().SetPosition(at);
        for (int i = 0; i < colliders; ++i) e.AddComponent<engine::SphereCollider>().radius = radius;
        e.SetActive(true);
        return e;
    }
    // A solid box on the default layer, which the aim ray hits.
    engine::GameObject& AddWall(const std::string& name, glm::vec3 at, glm::vec3 size) {
        engine::GameObject& w = engine().activeScene().CreateObject(name);
        w.SetActive(false);
        w.transform().SetPosition(at);
        w.AddComponent<engine::BoxCollider>().size = size;
        w.SetActive(true);
        return w;
    }

    std::string Count() { return Label("/HUD/BulletText"); }
    int CountValue() { return std::stoi(Count()); }
    // Steps `frames` frames and returns the 1-based frames after which the count changed.
    std::vector<int> CountChanges(int frames, float dt) {
        std::vector<int> at;
        std::string last = Count();
        for (int i = 1; i <= frames; ++i) {
            Step(1, dt);
            if (Count() != last) at.push_back(i);
            last = Count();
        }
        return at;
    }
    // Frames until the count next drops (a shot), at most `limit`; -1 when none.
    int FramesToNextShot(float dt, int limit = 200) {
        const int before = CountValue();
        for (int i = 1; i <= limit; ++i) {
            Step(1, dt);
            if (CountValue() < before) return i;
        }
        return -1;
    }
    bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
    std::vector<engine::GameObject*> Bullets() {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* g : engine().activeScene().rootObjects())
            if (g->CompareTag("Bullet") && g->activeInHierarchy()) out.push_back(g);
        return out;
    }

    TppShooterController* gun = nullptr;
    int noAmmo = 0;
};

}  // namespace courier::test
