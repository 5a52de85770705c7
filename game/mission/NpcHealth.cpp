#include "game/mission/NpcHealth.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

void NpcHealth::Start() { animator = GetComponent<engine::Animator>(); }

// Trigger reports reach a switched-off component too: a bullet that strikes the buyer
// before the hand-over leaves its hit waiting.
void NpcHealth::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Bullet") && healthNpc > 0) hit = true;
}

void NpcHealth::Update() {
    if (healthNpc <= 0) {
        animator->SetTrigger("Dead");
        timer -= engine::Time::deltaTime;
        if (timer <= 0.0f) Destroy(gameObject());
    }
    if (hit) {
        healthNpc -= 1;
        animator->SetTrigger("Hit");
        hit = false;
    }
}

void NpcHealth::Reflect(engine::TypeBuilder<NpcHealth>& t) { t.Field("healthNpc", &NpcHealth::healthNpc); }

COURIER_TYPE(NpcHealth)
