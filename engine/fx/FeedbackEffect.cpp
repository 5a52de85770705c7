#include "engine/fx/FeedbackEffect.h"

#include "engine/core/Reflection.h"

COURIER_TYPE(engine::FeedbackEffect)
