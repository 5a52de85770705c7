#pragma once
// Carries a projectile straight ahead along its facing at a steady speed, moved with the
// physics steps so that what it touches in a step is where it stops.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ProjectileFlight : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ProjectileFlight>& t);

protected:
    void FixedUpdate() override;

private:
    float speed = 8.0f;  // units per second
};
