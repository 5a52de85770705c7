/*
 * Applies COURIER_TYPE to RawImage and defines nothing else for it.
 */
#include "engine/render/RawImage.h"

COURIER_TYPE(engine::RawImage)
