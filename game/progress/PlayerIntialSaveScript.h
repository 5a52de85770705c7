#pragma once
// Leaves an empty record file where there is none yet.
#include "engine/core/Component.h"

class PlayerIntialSaveScript : public engine::Component {
protected:
    void Start() override;
};
