/*
 * Keeps the list of enabled lights and describes the light's fields to the reflection system.
 * Enabling a light adds it to the list and disabling removes it, with listed_ as the slot that
 * ties the light to its entry.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"

namespace engine {
namespace {

// The constant exists so that the registration runs during static initialisation.
const bool kEnumRegistered = RegisterEnum<LightType>({{"Directional", 0}});

ComponentRegistry<Light>& List() {
    static ComponentRegistry<Light> list(ListOrder::Any, 64);
    return list;
}

}  // namespace

glm::vec3 Light::direction() const { return transform().forward(); }

std::span<Light* const> Light::enabledLights() { return List().items(); }

void Light::OnEnable() { List().Add(this, listed_); }

void Light::OnDisable() { List().Remove(listed_); }

void Light::Reflect(TypeBuilder<Light>& t) {
    t.Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Check([](const Light& l) -> std::string {
            return l.type == LightType::Directional ? "" : "type: only Directional lights are drawn";
        });
}

}  // namespace engine

COURIER_TYPE(engine::Light)
