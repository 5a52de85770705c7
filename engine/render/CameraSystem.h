#pragma once
// The cameras' frame work (order 400, end of frame): every live virtual camera moves its
// shot along, then every brain places its camera. It runs after LateUpdate and after the
// effects system (390), whose camera shakes it applies, and before audio (500), which
// hears from where the main camera now stands.
#include "engine/core/EngineSystem.h"

namespace engine {

class CameraSystem : public EngineSystem {
public:
    void EndFrame() override;
};

}  // namespace engine
