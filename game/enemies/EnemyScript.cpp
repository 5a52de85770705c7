#include "game/enemies/EnemyScript.h"

#include "engine/core/Reflection.h"

namespace {
constexpr float kChestHeight = 1.2f;  // the drone aims this far above the player's feet
constexpr float kCloseEnough = 5.0f;  // a grouped drone stops closing in here
}  // namespace

bool EnemyScript::Engage(const StepView& view) {
    const glm::vec3 chest = view.player + glm::vec3(0.0f, kChestHeight, 0.0f);
    if (!grouped()) {
        if (view.d < kEngageDistance) Face(chest, view.dt);
    } else if (distanceToSpawner < kEngageDistance) {
        Face(chest, view.dt);
        if (view.d > kCloseEnough) Approach(view.dt);
    }
    return true;
}

void EnemyScript::OnTriggerStay(engine::Collider& other) { Hit(other); }

void EnemyScript::Reflect(engine::TypeBuilder<EnemyScript>& t) { ReflectCore(t); }

COURIER_TYPE(EnemyScript)
