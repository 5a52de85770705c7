#include "game/ui/MenuCharLook.h"

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void MenuCharLook::Start() {
    if (engine::Ref<engine::Camera> cam = engine::Camera::main()) {
        const glm::vec3 c = cam->transform().position();
        const glm::vec3 self = transform().position();
        // Same height as the character: it turns, it does not tilt.
        if (c.x != self.x || c.z != self.z) transform().LookAt({c.x, self.y, c.z});
    }
    engine::Time::timeScale = 1.0f;
}

COURIER_TYPE(MenuCharLook)
