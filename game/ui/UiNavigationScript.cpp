/*
 * Registers the component type with no fields or methods exposed.
 */
#include "game/ui/UiNavigationScript.h"

#include "engine/core/Reflection.h"

void UiNavigationScript::Reflect(engine::TypeBuilder<UiNavigationScript>&) {}

COURIER_TYPE(UiNavigationScript)
