#include "engine/fx/FeedbackEffect.h"

COURIER_TYPE(engine::FeedbackEffect)
