/*
 * Blends a node's rotation between its remembered rest and a look at the target. The rest is kept
 * in the parent's space and brought into the world on each call, so the node still follows its
 * body.
 */
#include "engine/animation/Rig.h"

#include <glm/geometric.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace engine {

void Rig::Reflect(TypeBuilder<Rig>& t) {
    t.Field("weight", &Rig::weight)
        .Field("aimNode", &Rig::aimNode, Need::Required)
        .Field("target", &Rig::target, Need::Required);
}

void Rig::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Add(*this);
}

void Rig::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Remove(*this);
}

void Rig::Apply() {
    GameObject* node = aimNode.tryGet();
    if (!node) return;
    Transform& t = node->transform();
    // Taken once per aim node: later the local rotation is this rig's own output, and blending
    // from that would creep toward the target call by call.
    if (restOf_ != aimNode) {
        rest_ = t.localRotation();
        restOf_ = aimNode;
    }
    const glm::quat parent = t.parent() ? t.parent()->rotation() : Quat::identity();
    const glm::quat restWorld = parent * rest_;
    glm::quat aim = restWorld;
    const float w = Mathf::Clamp01(weight);
    if (GameObject* goal = target.tryGet(); goal && w > 0.0f) {
        const glm::vec3 dir = goal->transform().position() - t.position();
        // A target at the node's own position gives no direction, so the rest rotation stands.
        if (glm::length(dir) > 1e-5f) aim = Quat::LookRotation(dir, {0.0f, 1.0f, 0.0f});
    }
    t.SetRotation(Quat::Slerp(restWorld, aim, w));
}

}  // namespace engine

COURIER_TYPE(engine::Rig)
