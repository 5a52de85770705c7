#pragma once
// The plain drone: it tilts toward the player's chest, fires from itself whenever the
// player is within 6 units (engaged or not, and at once in its first frame in range), and
// a player bullet that stays in its trigger hits it again in every physics step. A grouped
// drone turns and closes in to 5 units while its zone is within 15 units of the player; a
// stand-alone one only turns while the player is within 15 units.
#include "engine/core/TypeBuilderFwd.h"
#include "game/enemies/EnemyCore.h"

class EnemyScript : public EnemyCore {
public:
    EnemyScript() : EnemyCore(6.0f) {}

    static void Reflect(engine::TypeBuilder<EnemyScript>& t);

protected:
    void OnTriggerStay(engine::Collider& other) override;

    float FirstShotTimer() const override { return shootingInterval; }
    bool Engage(const StepView& view) override;
    bool EffectAtFirstStep() const override { return true; }
};
