#include "engine/ui/TextLabel.h"

COURIER_TYPE(engine::TextLabel)
