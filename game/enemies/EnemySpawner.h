#pragma once
// A spawn zone: a trigger volume that, a set time after the level starts, makes a group of
// drones round its centre as its own children. While the player is inside, a warning sound
// swells (and fades when the player leaves); once the player, inside, has found all its
// drones gone, the sound fades out and the zone goes, with the object above it.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class EnemySpawner : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnemySpawner>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Spawn();
    void SetVolume(float v);

    engine::Ref<engine::GameObject> enemyDrone;
    float timer = 3.0f;                      // seconds from the zone's first frame to the spawn
    int enemyCount = 2;
    bool alreadySpawned = false;
    engine::Ref<engine::AudioSource> enemyNearAudio;
    bool playerPresent = false;
    bool enemyDestroyed = false;             // the last check found no children: cleared
    float destroyGameobjectTimer = 3.0f;     // seconds to the next check while the player is inside
    float destroyGameobjectTimerTwo = 2.0f;  // seconds of being cleared before the fade-out
};
