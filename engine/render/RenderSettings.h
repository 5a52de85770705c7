#pragma once
// The look of the world that is not a light: ambient light, the sky (the cameras' clear
// colour) and fog. A scene sets them with a RenderEnvironment component; code may change
// them at any time.
#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct RenderSettings {
    static inline glm::vec4 ambientLight{0.42f, 0.45f, 0.52f, 1.0f};
    static inline glm::vec4 skyColor{0.53f, 0.68f, 0.85f, 1.0f};
    static inline bool fog = false;
    static inline glm::vec4 fogColor{0.62f, 0.70f, 0.78f, 1.0f};
    static inline FogMode fogMode = FogMode::Linear;
    static inline float fogDensity = 0.01f;        // per unit, exponential modes
    static inline float fogStartDistance = 20.0f;  // units from the camera, linear mode
    static inline float fogEndDistance = 200.0f;
    // Back to the values above.
    static void Reset();
};

// Sets RenderSettings while it is enabled (the defaults come back when it is disabled or
// its scene goes).
class RenderEnvironment : public Component {
public:
    glm::vec4 ambientLight{0.42f, 0.45f, 0.52f, 1.0f};
    glm::vec4 skyColor{0.53f, 0.68f, 0.85f, 1.0f};
    bool fog = false;
    glm::vec4 fogColor{0.62f, 0.70f, 0.78f, 1.0f};
    FogMode fogMode = FogMode::Linear;
    float fogDensity = 0.01f;
    float fogStartDistance = 20.0f;
    float fogEndDistance = 200.0f;

    static void Reflect(TypeBuilder<RenderEnvironment>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
