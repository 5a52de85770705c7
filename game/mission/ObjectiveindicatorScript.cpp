#include "game/mission/ObjectiveindicatorScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace {
const glm::vec3 kAbovePlayer{0.0f, 0.3f, 0.0f};
}

void ObjectiveindicatorScript::Start() {
    childArrow = engine::GameObject::Find("Arrow");
    // Without an arrow there is nothing to show: say so once, not in every frame.
    if (!childArrow) {
        engine::Log::Error(describe() + ": no active object named \"Arrow\" at the start");
        SetEnabled(false);
    }
}

void ObjectiveindicatorScript::LateUpdate() {
    indicatiorPosition = playerGameobject->transform().position() + kAbovePlayer;
    transform().SetPosition(indicatiorPosition);
    // A full look-at: the arrow also tilts toward a target above or below it.
    if (collectPackageLocation->activeInHierarchy()) {
        transform().LookAt(collectPackageLocation->transform().position());
    } else if (deliverPackageLocation->activeInHierarchy()) {
        childArrow->SetActive(true);
        transform().LookAt(deliverPackageLocation->transform().position());
    } else {
        childArrow->SetActive(false);
    }
}

void ObjectiveindicatorScript::Reflect(engine::TypeBuilder<ObjectiveindicatorScript>& t) {
    using T = ObjectiveindicatorScript;
    using engine::Need;
    t.Field("playerGameobject", &T::playerGameobject, Need::Required)
        .Field("collectPackageLocation", &T::collectPackageLocation, Need::Required)
        .Field("deliverPackageLocation", &T::deliverPackageLocation, Need::Required);
}

COURIER_TYPE(ObjectiveindicatorScript)
