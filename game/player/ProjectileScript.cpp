#include "game/player/ProjectileScript.h"

COURIER_TYPE(ProjectileScript)
