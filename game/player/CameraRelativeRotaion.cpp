#include "game/player/CameraRelativeRotaion.h"

COURIER_TYPE(CameraRelativeRotaion)
