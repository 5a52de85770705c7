/*
 * Takes a zone from waiting through spawning to removal with a few timers and flags. Update counts
 * down to Spawn, moves the warning volume and runs the closing fade. The trigger callbacks track
 * the player's presence and count the zone's children at intervals, and that count decides
 * enemyDestroyed. Cleared therefore means childless: any other object parented to the zone would
 * hold it open.
 */
#include "game/enemies/EnemySpawner.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace {
constexpr float kLoudest = 0.72f;   // the swell stops once past this volume
constexpr float kFadeSlowdown = 5.0f;  // fades run at a fifth of the frame time
}  // namespace

void EnemySpawner::Awake() { enemyNearAudio = GetComponent<engine::AudioSource>(); }

void EnemySpawner::Start() { alreadySpawned = false; }

void EnemySpawner::Update() {
    const float dt = engine::Time::deltaTime;

    // The countdown stops once it reaches -1; alreadySpawned, not the timer, prevents a second
    // spawn.
    if (timer > -1.0f) timer -= dt;
    if (timer <= 0.0f && !alreadySpawned) Spawn();

    const float volume = enemyNearAudio->volume;
    if (playerPresent) {
        if (!enemyDestroyed && volume <= kLoudest) SetVolume(volume + dt);
    } else if (volume > 0.0f) {
        // The swell gains 1 per second and this fade loses 0.2, so falling from 0.72 takes about
        // 3.6 s.
        SetVolume(volume - dt / kFadeSlowdown);
    }

    if (enemyDestroyed) {
        destroyGameobjectTimerTwo -= dt;
        if (destroyGameobjectTimerTwo <= 0.0f) {
            // Read afresh because the fade above may have lowered it this frame; with the player
            // away both apply, 0.008 in all at 0.02 s.
            SetVolume(enemyNearAudio->volume - dt / kFadeSlowdown);
            if (enemyNearAudio->volume <= 0.0f) {
                if (engine::Transform* above = transform().parent()) Destroy(above->gameObject());
                Destroy(gameObject());
            }
        }
    }
}

void EnemySpawner::Spawn() {
    const glm::vec3 centre = transform().position();
    for (int i = 0; i < enemyCount; ++i) {
        const int x = engine::Random::Range(-2, 2);
        const int z = engine::Random::Range(-2, 2);
        engine::GameObject& drone = Instantiate(
            *enemyDrone, centre + glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)), transform().rotation());
        // Both sides depend on this parenting: a grouped drone finds its zone through it, and the
        // cleared check counts it.
        drone.transform().SetParent(&transform(), true);
    }
    alreadySpawned = true;
}

// Volumes stay within 0 to 1, as the audio source's own setting would keep them.
void EnemySpawner::SetVolume(float v) { enemyNearAudio->volume = engine::Mathf::Clamp01(v); }

void EnemySpawner::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // Starts from silence, so re-entering during a fade begins the swell again from zero.
    SetVolume(0.0f);
    playerPresent = true;
    enemyNearAudio->Play();
    engine::Log::Info("Enter");
}

void EnemySpawner::OnTriggerStay(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    destroyGameobjectTimer -= engine::Time::fixedDeltaTime;
    if (destroyGameobjectTimer <= 0.0f) {
        enemyDestroyed = transform().childCount() == 0;
        // The first check waits for the configured time, later ones for one second of the player's
        // stay.
        destroyGameobjectTimer = 1.0f;
    }
}

void EnemySpawner::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("Player")) playerPresent = false;
}

void EnemySpawner::Reflect(engine::TypeBuilder<EnemySpawner>& t) {
    using T = EnemySpawner;
    using engine::Need;
    t.Field("enemyDrone", &T::enemyDrone, Need::Required)
        .Field("timer", &T::timer)
        .Field("enemyCount", &T::enemyCount)
        .Field("destroyGameobjectTimer", &T::destroyGameobjectTimer)
        .Field("destroyGameobjectTimerTwo", &T::destroyGameobjectTimerTwo)
        .Check([](const T& z) -> std::string {
            return z.GetComponent<engine::AudioSource>() ? "" : "a spawn zone needs an AudioSource for its warning sound";
        });
}

COURIER_TYPE(EnemySpawner)
