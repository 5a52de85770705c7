#pragma once
// The effects' frame work (order 390, end of frame): moves every playing feedback
// sequence on, so that this frame's camera shakes reach the cameras (400) and this
// frame's sounds the audio (500).
#include "engine/core/EngineSystem.h"

namespace engine {

class FxSystem : public EngineSystem {
public:
    void EndFrame() override;
};

}  // namespace engine
