#pragma once
// A marker that projectile content may carry; it does nothing by itself.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class ProjectileScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ProjectileScript>& /*t*/) {}
};
