/*
 * Holds only the type registration, since the component has no behaviour.
 */
#include "game/player/CameraRelativeRotaion.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(CameraRelativeRotaion)
