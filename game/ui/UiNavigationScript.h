#pragma once
// A marker that menu objects carry; it does nothing of its own.
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class UiNavigationScript : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UiNavigationScript>& t);
};
