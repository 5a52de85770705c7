/*
 * Holds only the type registration of a component that does nothing.
 */
#include "game/player/ProjectileScript.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(ProjectileScript)
