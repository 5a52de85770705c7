#pragma once
// Wipes every preference key (the record file is left alone).
#include "engine/core/Component.h"

class PlayerPerfDelete : public engine::Component {
protected:
    void Start() override;
};
