#include "game/player/BulletProjectile.h"

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

void BulletProjectile::Awake() {
    bulletSpeed = 60.0f;
    timer = 0.0f;  // a pooled copy comes back through here
}

void BulletProjectile::Start() { intialRotaion = transform().rotation(); }

void BulletProjectile::Update() {
    transform().Translate(transform().forward() * (bulletSpeed * engine::Time::deltaTime));
    transform().SetRotation(intialRotaion);
    timer += engine::Time::deltaTime;
    if (timer > 10.0f) Destroy(gameObject());
}

void BulletProjectile::OnCollisionEnter(const engine::Collision& /*collision*/) { Destroy(gameObject()); }

void BulletProjectile::OnTriggerEnter(engine::Collider& other) {
    // Spawn areas and talk zones are wide volumes the player shoots across.
    if (other.CompareTag("EnemySpawner") || other.CompareTag("nPcTalk")) return;
    Destroy(gameObject());
}

void BulletProjectile::Reflect(engine::TypeBuilder<BulletProjectile>& /*t*/) {}

COURIER_TYPE(BulletProjectile)
