#include "engine/render/Material.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(engine::Material)
