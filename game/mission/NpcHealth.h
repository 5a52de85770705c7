#pragma once
// An NPC's hit points: each hit by the player's bullets plays "Hit"; at zero the NPC
// plays "Dead" and is removed 0.9 s of game time later.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class NpcHealth : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NpcHealth>& t);

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int healthNpc = 0;  // hit points left
    engine::Ref<engine::Animator> animator;
    bool hit = false;   // one hit waits for the next step, however many bullets struck
    float timer = 0.9f; // seconds from the first dead frame to the removal
};
