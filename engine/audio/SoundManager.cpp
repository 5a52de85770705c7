#include "engine/audio/SoundManager.h"

COURIER_TYPE(engine::SoundManager)
