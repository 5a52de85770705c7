/*
 * Builds a player bullet piece by piece while it is switched off, so that it enters the scene
 * complete, with its tag, place, radius and kinematic body already set.
 */
#include "game/enemies/DroneFixture.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace courier::test {

engine::GameObject& DroneFixture::AddBullet(glm::vec3 at) {
    engine::GameObject& b = engine().activeScene().CreateObject("Bullet");
    b.SetActive(false);
    b.SetTag("Bullet");
    b.transform().SetPosition(at);
    b.AddComponent<engine::SphereCollider>().radius = 0.06f;
    auto& body = b.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    b.SetActive(true);
    return b;
}

}  // namespace courier::test
