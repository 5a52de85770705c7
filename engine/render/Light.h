#pragma once
// A directional light: it shines along its object's forward axis, with a colour and an
// intensity. The first enabled light with `shadows` casts the shadow map (at quality
// levels that have shadows). The first kMaxLights enabled lights are used.
#include <span>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/RegistrySlot.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
public:
    static constexpr int kMaxLights = 4;

    LightType type = LightType::Directional;
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.8f;  // 0: shadows invisible, 1: only ambient light in shadow

    // The world direction the light travels in.
    glm::vec3 direction() const;

    // The enabled lights on active objects. Valid until a light is enabled or disabled.
    static std::span<Light* const> enabledLights();

    static void Reflect(TypeBuilder<Light>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RegistrySlot listed_;
};

}  // namespace engine
