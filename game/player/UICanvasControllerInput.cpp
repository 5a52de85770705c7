#include "game/player/UICanvasControllerInput.h"

COURIER_TYPE(Movekit::UICanvasControllerInput)
