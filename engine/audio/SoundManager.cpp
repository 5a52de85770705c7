/*
 * Registers the volume component's type with the engine's reflection.
 */
#include "engine/audio/SoundManager.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(engine::SoundManager)
