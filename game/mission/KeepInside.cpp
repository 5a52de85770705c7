#include "game/mission/KeepInside.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"

void KeepInside::Awake() {
    // A marker follows its parent: without one it has nothing to mark.
    if (!transform().parent()) {
        engine::Log::Error(describe() + ": a minimap marker must be the child of what it marks");
        SetEnabled(false);
    } else if (!MinimapCam) {
        // A copy made in a scene without the map's camera: off, rather than an error a frame.
        engine::Log::Error(describe() + ": no minimap camera in this scene; the marker is off");
        SetEnabled(false);
    }
}

void KeepInside::Update() {
    const glm::vec3 marked = transform().parent()->position();
    transform().SetPosition({marked.x, transform().position().y, marked.z});
}

void KeepInside::LateUpdate() {
    const glm::vec3 centre = MinimapCam->transform().position();
    TempV3 = transform().position();
    TempV3.x = engine::Mathf::Clamp(TempV3.x, centre.x - MinimapSize, centre.x + MinimapSize);
    TempV3.z = engine::Mathf::Clamp(TempV3.z, centre.z - MinimapSize, centre.z + MinimapSize);
    transform().SetPosition(TempV3);
}

void KeepInside::Reflect(engine::TypeBuilder<KeepInside>& t) {
    t.Field("MinimapCam", &KeepInside::MinimapCam, engine::Need::Required).Field("MinimapSize", &KeepInside::MinimapSize);
}

COURIER_TYPE(KeepInside)
