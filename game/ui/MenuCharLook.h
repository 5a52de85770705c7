#pragma once
// The menu character: turns to face the main camera about the vertical axis and sets the
// time scale to 1 (the menu may be reached from a paused or finished level).
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

class MenuCharLook : public engine::Component {
protected:
    void Start() override;
};
