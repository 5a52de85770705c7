/*
 * Copies the look held by a RenderEnvironment component into the global RenderSettings when the
 * component is enabled, and puts the defaults back when it is disabled. The copy is made once, so
 * later edits to the component's fields do not show until it is enabled again.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Reflection.h"

namespace engine {
namespace {
// The numbers must match the order of FogMode, since the renderer passes the enum's value on to
// its shader.
const bool kEnumRegistered =
    RegisterEnum<FogMode>({{"Linear", 0}, {"Exponential", 1}, {"ExponentialSquared", 2}});
}  // namespace

void RenderSettings::Reset() {
    // The defaults come from a fresh component, so its initialisers and those of RenderSettings
    // have to stay equal.
    const RenderEnvironment defaults;
    ambientLight = defaults.ambientLight;
    skyColor = defaults.skyColor;
    fog = defaults.fog;
    fogColor = defaults.fogColor;
    fogMode = defaults.fogMode;
    fogDensity = defaults.fogDensity;
    fogStartDistance = defaults.fogStartDistance;
    fogEndDistance = defaults.fogEndDistance;
}

void RenderEnvironment::OnEnable() {
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::skyColor = skyColor;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogMode = fogMode;
    RenderSettings::fogDensity = fogDensity;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
}

void RenderEnvironment::OnDisable() { RenderSettings::Reset(); }

void RenderEnvironment::Reflect(TypeBuilder<RenderEnvironment>& t) {
    t.Field("ambientLight", &RenderEnvironment::ambientLight)
        .Field("skyColor", &RenderEnvironment::skyColor)
        .Field("fog", &RenderEnvironment::fog)
        .Field("fogColor", &RenderEnvironment::fogColor)
        .Field("fogMode", &RenderEnvironment::fogMode)
        .Field("fogDensity", &RenderEnvironment::fogDensity)
        .Field("fogStartDistance", &RenderEnvironment::fogStartDistance)
        .Field("fogEndDistance", &RenderEnvironment::fogEndDistance)
        .Check([](const RenderEnvironment& e) -> std::string {
            // The distances matter only to linear fog, so the other modes accept any pair; in
            // linear mode equal distances, such as 20 and 20, are refused as well.
            if (e.fogDensity < 0.0f) return "fogDensity: must not be negative";
            if (e.fogMode == FogMode::Linear && e.fogEndDistance <= e.fogStartDistance)
                return "fogEndDistance: must be beyond fogStartDistance";
            return "";
        });
}

}  // namespace engine

COURIER_TYPE(engine::RenderEnvironment)
