#include "game/player/GetTouchInput.h"

COURIER_TYPE(GetTouchInput)
