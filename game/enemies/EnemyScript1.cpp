/*
 * Gives the armed variant's answers to the EnemyCore step. Engage works out one flag that drives
 * the gun, the animator and the turning, and returns it to gate the shot timer. AfterLeash aims
 * the muzzle that ProjectileOrigin hands to the shooting code.
 */
#include "game/enemies/EnemyScript1.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflection.h"

namespace {
constexpr float kCloseEnough = 7.0f;  // a grouped drone stops closing in here
constexpr float kMuzzleRise = 1.0f;   // the muzzle aims this far above the drone's own height
}  // namespace

void EnemyScript1::Start() {
    // The base part must run too: it finds the player and zone that the step uses.
    EnemyCore::Start();
    enemyAnimator = GetComponent<engine::Animator>();
}

bool EnemyScript1::Engage(const StepView& view) {
    const bool engaged = grouped() ? distanceToSpawner <= kEngageDistance : view.d <= kEngageDistance;
    gunObject->SetActive(engaged);
    enemyAnimator->SetBool("Aim", engaged);
    if (engaged) {
        Face(glm::vec3(view.player.x, view.ownHeight, view.player.z), view.dt);
        if (grouped() && view.d > kCloseEnough) Approach(view.dt);
    }
    return engaged;
}

void EnemyScript1::AfterLeash(const StepView& view) {
    // Shooting comes earlier in the step, so a projectile leaves before this frame's aim is set.
    projectileSpawnerRefGameobjtect->transform().LookAt(
        glm::vec3(view.player.x, view.ownHeight + kMuzzleRise, view.player.z));
}

void EnemyScript1::Reflect(engine::TypeBuilder<EnemyScript1>& t) {
    using T = EnemyScript1;
    using engine::Need;
    ReflectCore(t);
    t.Field("projectileSpawnerRefGameobjtect", &T::projectileSpawnerRefGameobjtect, Need::Required)
        .Field("gunObject", &T::gunObject, Need::Required)
        .Check([](const T& e) -> std::string {
            return e.GetComponent<engine::Animator>() ? "" : "an armed drone needs an Animator on its object";
        });
}

COURIER_TYPE(EnemyScript1)
