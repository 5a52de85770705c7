/*
 * Runs each drone's frame in one fixed order, with the variant's overrides called in between.
 * LateUpdate measures distances before anything moves and passes them to Engage, whose answer,
 * together with the shooting range, lets the shot timer run. Hits come in separately through
 * trigger callbacks and lower health, which DeathStep reads in the next LateUpdate. The free
 * functions hold the vector arithmetic for facing, separation and leash.
 */
#include "game/enemies/EnemyCore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Prefs.h"

glm::vec3 FacingPoint(glm::vec3 from, glm::vec3 to, float fraction) { return engine::Vec::Lerp(from, to, fraction); }

glm::vec3 PushedAway(glm::vec3 position, glm::vec3 neighbour, float fraction) {
    const glm::vec3 away = position - neighbour;
    const float length = engine::Vec::Magnitude(away);
    // Avoids dividing by a length of nearly zero, where there is no direction to push in.
    if (length <= 0.00001f) return glm::vec3(0.0f);
    return away / length * fraction;
}

glm::vec3 Leashed(glm::vec3 position, glm::vec3 centre, float length) {
    glm::vec3 offset = position - centre;
    // Squares are compared to spare a root: with a leash of 15, an offset of 20 (400 > 225) is cut
    // to 15 and one of 9 stays as it is.
    if (engine::Vec::SqrMagnitude(offset) > length * length) offset = engine::Vec::Normalized(offset) * length;
    return centre + offset;
}

std::string EnemyCore::MissingParts(const EnemyCore& e) {
    return e.GetComponent<engine::AudioSource>() ? "" : "a drone needs an AudioSource for its shot";
}

void EnemyCore::Start() {
    droneShot = GetComponent<engine::AudioSource>();
    player = engine::GameObject::FindWithTag("Player");
    // A grouped drone takes its parent as its zone, so it must be parented before Start runs.
    if (!individualEnemy) {
        engine::Transform* zone = transform().parent();
        enemySpawer = zone ? &zone->gameObject() : nullptr;
    }
    timeSinceLastShot = FirstShotTimer();
    intialPosition = transform().position();
}

void EnemyCore::LateUpdate() {
    const float dt = engine::Time::deltaTime;
    const glm::vec3 playerPosition = player->transform().position();
    const glm::vec3 position = transform().position();
    const StepView view{playerPosition, engine::Vec::Distance(position, playerPosition), dt, position.y};
    if (grouped()) distanceToSpawner = engine::Vec::Distance(enemySpawer->transform().position(), playerPosition);

    DeathStep(dt);

    // A dying drone still turns, moves and shoots until it is gone.
    if (Engage(view) && view.d <= shootingRange) {
        // The timer keeps its value while the conditions fail, so separate spells in range add up.
        timeSinceLastShot += dt;
        if (timeSinceLastShot >= shootingInterval) {
            ShootProjectile();
            timeSinceLastShot = 0.0f;
        }
    }

    Separate(dt);
    // The leash follows the approach and the pushes, so neither can leave the drone beyond it.
    transform().SetPosition(Leashed(transform().position(), intialPosition, kLeash));
    AfterLeash(view);
}

void EnemyCore::OnTriggerEnter(engine::Collider& other) { Hit(other); }

void EnemyCore::Face(glm::vec3 target, float dt) {
    const glm::vec3 position = transform().position();
    // Any fraction above zero lies on the line to the target, so the drone faces it fully; 0.02 s
    // gives a point 0.006 of the way.
    transform().LookAt(FacingPoint(position, target, engine::Mathf::Clamp01(kTurnRate * dt)));
}

void EnemyCore::Approach(float dt) { transform().Translate(transform().forward() * (speed * dt)); }

void EnemyCore::Hit(engine::Collider& other) {
    if (!other.CompareTag("Bullet")) return;
    health -= 1;
    Destroy(other.gameObject());
}

void EnemyCore::DeathStep(float dt) {
    if (health > 0) return;
    // Health stays at or below zero on later frames; this flag keeps the kill and the early effect
    // to one time.
    if (!destroying) {
        destroying = true;
        if (EffectAtFirstStep()) MakeDeathEffect();
        if (enemyDestroyGameobj) {
            engine::Prefs::SetInt("EnemyDestroyed", engine::Prefs::GetInt("EnemyDestroyed") + 1);
            enemyDestroyGameobj->SetActive(true);
        }
    }
    destroyTimer -= dt;
    if (destroyTimer <= 0.0f) {
        // The effect below and the rest of LateUpdate still use this object, so the code relies on
        // Destroy not freeing it at once.
        Destroy(gameObject());
        if (!EffectAtFirstStep()) MakeDeathEffect();
    }
}

void EnemyCore::MakeDeathEffect() {
    Instantiate(*droneDestroyObject, transform().position(), engine::Quat::identity());
}

void EnemyCore::ShootProjectile() {
    engine::Transform& origin = ProjectileOrigin();
    engine::GameObject& shot = Instantiate(*projectilePrefab, origin.position(), engine::Quat::identity());
    droneShot->Play();
    // The shot still has identity rotation here, so this moves it one frame's travel along the
    // unrotated forward axis; turning it first would change where it starts.
    shot.transform().Translate(shot.transform().forward() * (speed * engine::Time::deltaTime));
    shot.transform().SetRotation(origin.rotation());
}

void EnemyCore::Separate(float dt) {
    const float push = engine::Mathf::Clamp01(kSeparationRate * dt);
    const int found = engine::Physics::OverlapSphereNonAlloc(transform().position(), kSeparationRadius, neighbours_);
    for (int i = 0; i < found; ++i) {
        engine::Collider& other = *neighbours_[static_cast<size_t>(i)];
        if (!other.CompareTag("Enemy") || &other.gameObject() == &gameObject()) continue;
        // Read again for each neighbour, so that the pushes add up; at 0.02 s each is 0.01 unit.
        const glm::vec3 position = transform().position();
        transform().SetPosition(position + PushedAway(position, other.transform().position(), push));
    }
}
