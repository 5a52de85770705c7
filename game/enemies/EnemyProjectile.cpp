/*
 * Ends the projectile by age or by collision, whichever comes first. A collision with the player
 * is left alone here, because the player's HealthSystem destroys an enemy bullet itself after
 * raising its damage event.
 */
#include "game/enemies/EnemyProjectile.h"

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"

namespace {
constexpr float kLifetime = 10.0f;  // seconds
}

// A pooled copy handed out again is a new projectile.
void EnemyProjectile::Awake() { timer = 0.0f; }

void EnemyProjectile::Update() {
    timer += engine::Time::deltaTime;
    if (timer > kLifetime) Destroy(gameObject());
}

void EnemyProjectile::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject->CompareTag("Player")) Destroy(gameObject());
}

void EnemyProjectile::Reflect(engine::TypeBuilder<EnemyProjectile>& /*t*/) {}

COURIER_TYPE(EnemyProjectile)
