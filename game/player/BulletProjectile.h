#pragma once
// The player's bullet: flies straight along the facing it was made with, and removes
// itself after 10 s, at its first contact, or in any trigger but a spawn zone or a talk
// zone. It deals no damage: what it hits recognises the tag "Bullet" in its own events,
// which still arrive because the removal waits for the end of the frame.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class BulletProjectile : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BulletProjectile>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float bulletSpeed = 0.0f;  // units per second, set at creation
    glm::quat intialRotaion{1.0f, 0.0f, 0.0f, 0.0f};
    float timer = 0.0f;        // seconds of flight
};
