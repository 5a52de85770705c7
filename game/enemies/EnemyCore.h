#pragma once
// What both drone variants share: after every frame's updates a drone measures its
// distance to the player, handles its death (the kill counted once, at the first step of
// dying), turns, closes in and shoots as its variant says, keeps apart from other drones
// and stays on a 15-unit leash round the point it started from. Player bullets take its
// hit points.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

// The point `fraction` of the way from `from` to `to`; the drones look at it.
glm::vec3 FacingPoint(glm::vec3 from, glm::vec3 to, float fraction);
// One separation push: `fraction` of a unit away from `neighbour` (none when they coincide).
glm::vec3 PushedAway(glm::vec3 position, glm::vec3 neighbour, float fraction);
// The position pulled back onto the leash round `centre`.
glm::vec3 Leashed(glm::vec3 position, glm::vec3 centre, float length);

class EnemyCore : public engine::Component {
public:
    static constexpr float kEngageDistance = 15.0f;
    static constexpr float kLeash = 15.0f;
    static constexpr float kSeparationRadius = 2.0f;
    static constexpr float kSeparationRate = 0.5f;
    static constexpr float kTurnRate = 0.3f;

protected:
    // What one step knows of the player and the zone before anything moves.
    struct StepView {
        glm::vec3 player;   // the player's position
        float d;            // enemy to player
        float dt;
        float ownHeight;    // the enemy's height
    };

    explicit EnemyCore(float defaultRange) : shootingRange(defaultRange) {}

    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Shot timer before the first frame.
    virtual float FirstShotTimer() const = 0;
    // Engagement, facing and approach; true when the shooting condition's engagement part holds.
    virtual bool Engage(const StepView& view) = 0;
    virtual engine::Transform& ProjectileOrigin() { return transform(); }
    // True: the death effect appears in the first step of dying; false: at the removal.
    virtual bool EffectAtFirstStep() const = 0;
    // Last word of the step, after the leash.
    virtual void AfterLeash(const StepView& /*view*/) {}

    // Turns at once toward `target` (a frame time of 0 keeps the facing).
    void Face(glm::vec3 target, float dt);
    void Approach(float dt);
    void Hit(engine::Collider& other);
    bool grouped() const { return !individualEnemy; }

    // What the drone's object lacks, or empty.
    static std::string MissingParts(const EnemyCore& e);
    // Registers the shared fields for a variant's type.
    template <class Builder>
    static void ReflectCore(Builder& t);

    engine::Ref<engine::GameObject> projectilePrefab;
    float shootingRange;               // units
    float shootingInterval = 1.0f;     // seconds between shots
    float speed = 5.0f;                // units per second
    float timeSinceLastShot = 0.0f;    // seconds
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> enemySpawer;
    int health = 1;
    engine::Ref<engine::GameObject> droneDestroyObject;
    float destroyTimer = 0.2f;         // seconds from death to removal
    bool destroying = false;
    engine::Ref<engine::GameObject> enemyDestroyGameobj;
    engine::Ref<engine::AudioSource> droneShot;
    bool individualEnemy = false;
    float distanceToSpawner = 0.0f;
    glm::vec3 intialPosition{0.0f};

private:
    void DeathStep(float dt);
    void ShootProjectile();
    void Separate(float dt);
    void MakeDeathEffect();

    std::array<engine::Collider*, 64> neighbours_{};
};

template <class Builder>
void EnemyCore::ReflectCore(Builder& t) {
    using engine::Need;
    using T = EnemyCore;
    t.Field("projectilePrefab", &T::projectilePrefab, Need::Required)
        .Field("shootingRange", &T::shootingRange)
        .Field("shootingInterval", &T::shootingInterval)
        .Field("speed", &T::speed)
        .Field("health", &T::health)
        .Field("droneDestroyObject", &T::droneDestroyObject, Need::Required)
        .Field("destroyTimer", &T::destroyTimer)
        .Field("enemyDestroyGameobj", &T::enemyDestroyGameobj)
        .Field("individualEnemy", &T::individualEnemy)
        .Check([](const EnemyCore& e) { return MissingParts(e); });
}
