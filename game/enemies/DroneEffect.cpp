/*
 * Counts the effect's remaining seconds down each frame and destroys the whole object when none
 * are left.
 */
#include "game/enemies/DroneEffect.h"

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

void DroneEffect::Update() {
    timer -= engine::Time::deltaTime;
    if (timer <= 0.0f) Destroy(gameObject());
}

void DroneEffect::Reflect(engine::TypeBuilder<DroneEffect>& t) { t.Field("timer", &DroneEffect::timer); }

COURIER_TYPE(DroneEffect)
