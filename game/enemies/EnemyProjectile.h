#pragma once
// A drone's projectile: removed once it is 10 s old, and at once when it runs into
// anything but the player (the player's health removes it on touching it).
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class EnemyProjectile : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnemyProjectile>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    float timer = 0.0f;  // seconds since it was made
};
