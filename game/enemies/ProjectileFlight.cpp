/*
 * Steps its object along its own forward axis once per physics step: at speed 8 a 0.02 s step
 * covers 0.16 units.
 */
#include "game/enemies/ProjectileFlight.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

void ProjectileFlight::FixedUpdate() {
    transform().Translate(transform().forward() * (speed * engine::Time::fixedDeltaTime));
}

void ProjectileFlight::Reflect(engine::TypeBuilder<ProjectileFlight>& t) { t.Field("speed", &ProjectileFlight::speed); }

COURIER_TYPE(ProjectileFlight)
