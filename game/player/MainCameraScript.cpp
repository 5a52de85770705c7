#include "game/player/MainCameraScript.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Closer than this the camera holds still, whatever its speed.
constexpr float kStopDistance = 5.0f;

}  // namespace

void MainCameraScript::Start() {
    player = engine::GameObject::FindWithTag("VistarigTarget");
    // Without a target there is nothing to approach: the camera keeps its place.
    if (!player) engine::Log::Warning("MainCameraScript: no object is tagged \"VistarigTarget\"; the camera holds still");
}

void MainCameraScript::LateUpdate() {
    if (!player) return;
    if (glm::distance(transform().position(), player->transform().position()) > kStopDistance)
        transform().Translate(transform().forward() * speed * engine::Time::deltaTime);
}

void MainCameraScript::Reflect(engine::TypeBuilder<MainCameraScript>& t) { t.Field("speed", &MainCameraScript::speed); }

COURIER_TYPE(MainCameraScript)
