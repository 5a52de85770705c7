#pragma once
// The armed drone: engaged while the player (stand-alone) or its zone (grouped) is within
// 15 units, it shows its gun, sets the animator bool "Aim", faces the player level and, if
// grouped, closes in to 7 units; it fires from its muzzle once it has been engaged with
// the player within 7 units for a whole interval, and aims the muzzle at the player as the
// last thing it does each frame. Its death effect appears as it is removed.
#include "engine/core/TypeBuilderFwd.h"
#include "game/enemies/EnemyCore.h"

namespace engine {
class Animator;
}

class EnemyScript1 : public EnemyCore {
public:
    EnemyScript1() : EnemyCore(7.0f) {}

    static void Reflect(engine::TypeBuilder<EnemyScript1>& t);

protected:
    void Start() override;

    float FirstShotTimer() const override { return 0.0f; }
    bool Engage(const StepView& view) override;
    engine::Transform& ProjectileOrigin() override { return projectileSpawnerRefGameobjtect->transform(); }
    bool EffectAtFirstStep() const override { return false; }
    void AfterLeash(const StepView& view) override;

private:
    engine::Ref<engine::GameObject> projectileSpawnerRefGameobjtect;
    engine::Ref<engine::GameObject> gunObject;
    engine::Ref<engine::Animator> enemyAnimator;
};
