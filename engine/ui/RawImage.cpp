#include "engine/ui/RawImage.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(engine::RawImage)
