/*
 * Holds only the type registration of the GetTouchInput component.
 */
#include "game/player/GetTouchInput.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(GetTouchInput)
