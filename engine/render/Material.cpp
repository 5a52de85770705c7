#include "engine/render/Material.h"

COURIER_TYPE(engine::Material)
