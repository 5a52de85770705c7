/*
 * Gives the engine a component type with no fields or methods reflected.
 */
#include "game/ui/SetSelectForLeveCompletButton.h"

#include "engine/core/Reflection.h"

void SetSelectForLeveCompletButton::Reflect(engine::TypeBuilder<SetSelectForLeveCompletButton>&) {}

COURIER_TYPE(SetSelectForLeveCompletButton)
