/*
 * Gives the engine a component type whose reflection is empty.
 */
#include "game/ui/SetactiveFlowers.h"

#include "engine/core/Reflection.h"

void SetactiveFlowers::Reflect(engine::TypeBuilder<SetactiveFlowers>&) {}

COURIER_TYPE(SetactiveFlowers)
