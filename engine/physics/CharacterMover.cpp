#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/SlideProjection.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
// Air left between the skin and what a sweep ran into, units.
constexpr float kGap = 1e-3f;
constexpr float kTiny = 1e-6f;

void Remember(ColliderBody& mover, const SweepResult& r) {
    if (!r.body) return;
    for (int i = 0; i < mover.contactCount; ++i)
        if (mover.contacts[static_cast<size_t>(i)].body == r.body) return;
    if (mover.contactCount >= static_cast<int>(mover.contacts.size())) return;
    mover.contacts[static_cast<size_t>(mover.contactCount++)] =
        MoverContact{r.body, r.body->handle, r.point, r.normal};
}

struct Pass {
    PhysicsWorld& world;
    ColliderBody& mover;
    float cosLimit;

    // Collide-and-slide of a sideways motion. Walkable slopes are followed (up or down);
    // steeper ones and walls act as vertical walls, so they are never climbed.
    glm::vec3 Side(glm::vec3 pos, glm::vec3 motion, CollisionFlags& flags) {
        const glm::vec3 wanted = motion;
        glm::vec3 remaining = motion;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kTiny; ++i) {
            const SweepResult r = world.SweepMover(mover, pos, remaining);
            if (!r.hit) {
                pos += remaining;
                break;
            }
            const float length = glm::length(remaining);
            const glm::vec3 dir = remaining / length;
            const float travel = std::max(0.0f, r.distance - kGap);
            pos += dir * travel;
            Remember(mover, r);
            const SlideStep slide = ProjectSlide(dir * (length - travel), r.normal, wanted, cosLimit);
            flags |= slide.touched;
            if (slide.stop) break;
            remaining = slide.rest;
        }
        return pos;
    }

    // A straight vertical sweep; returns what it met.
    SweepResult Vertical(glm::vec3& pos, float dy) {
        if (std::abs(dy) <= kTiny) return SweepResult{};
        const glm::vec3 motion(0.0f, dy, 0.0f);
        const SweepResult r = world.SweepMover(mover, pos, motion);
        if (!r.hit) {
            pos += motion;
            return r;
        }
        pos.y += std::copysign(std::max(0.0f, r.distance - kGap), dy);
        Remember(mover, r);
        return r;
    }

    // Whether landing on `r` ends a step: no higher than `stepOffset` above the ground the
    // mover stood on, and on walkable ground. A contact on the rim of a step looks steep,
    // so the face just beyond the contact decides: the flat top of a step is walkable,
    // the face of a steep slope is not.
    bool StepLanding(const SweepResult& r, glm::vec3 capsuleCenter, float groundLevel, float stepOffset) {
        if (r.point.y - groundLevel > stepOffset + kGap) return false;
        if (r.normal.y >= cosLimit) return true;
        glm::vec3 away(r.point.x - capsuleCenter.x, 0.0f, r.point.z - capsuleCenter.z);
        if (glm::length(away) < kTiny) return false;
        away = glm::normalize(away);
        const glm::vec3 origin = r.point + away * 0.02f + glm::vec3(0.0f, 0.05f, 0.0f);
        RaycastHit below;
        return world.Raycast(origin, {0.0f, -1.0f, 0.0f}, 0.1f, LayerMask::Everything(), QueryTriggerInteraction::Ignore,
                             &below) &&
               below.normal.y >= cosLimit;
    }
};

}  // namespace

void CharacterMover::Reflect(TypeBuilder<CharacterMover>& t) {
    t.Field("height", &CharacterMover::height)
        .Field("radius", &CharacterMover::radius)
        .Field("skinWidth", &CharacterMover::skinWidth)
        .Field("stepOffset", &CharacterMover::stepOffset)
        .Field("slopeLimit", &CharacterMover::slopeLimit)
        .Field("minMoveDistance", &CharacterMover::minMoveDistance);
}

bool CharacterMover::UpdateShape(ColliderShape& shape) const {
    ColliderShape now;
    now.kind = ShapeKind::Capsule;
    now.upright = true;
    now.center = center;
    now.radius = std::abs(radius);
    now.height = std::abs(height);
    now.skin = std::max(skinWidth, 0.0f);
    if (now == shape) return false;
    shape = now;
    return true;
}

CollisionFlags CharacterMover::Move(glm::vec3 motion) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!enabled() || !world || !inWorld()) return CollisionFlags::None;
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) return flags_;
    if (glm::length(motion) < minMoveDistance) return flags_;
    ColliderBody& b = *body_;
    world->Refresh(b);  // shape fields or a transform moved by code since the last step

    const glm::vec3 start = b.world.center;
    const glm::vec3 free = world->Depenetrate(b, start);
    const float groundLevel = free.y - b.world.halfSegment - b.world.radius - b.local.skin;
    const float cosLimit = std::cos(Mathf::Clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad) - 1e-4f;
    const glm::vec3 side(motion.x, 0.0f, motion.z);
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    Pass pass{*world, b, cosLimit};

    auto attempt = [&](float stepUp, CollisionFlags& flags, SweepResult& ground) {
        b.contactCount = 0;
        flags = CollisionFlags::None;
        glm::vec3 pos = free;
        // Up: the motion's rise plus the step height, stopped by a ceiling.
        const float before = pos.y;
        const SweepResult ceiling = pass.Vertical(pos, rise + stepUp);
        if (rise > 0.0f && ceiling.hit && ceiling.normal.y < 0.0f) flags |= CollisionFlags::Above;
        const float stepped = std::max(0.0f, pos.y - before - rise);
        pos = pass.Side(pos, side, flags);
        // Down: undo the step and apply the motion's fall.
        ground = pass.Vertical(pos, -(stepped + fall));
        if (ground.hit && ground.normal.y > 0.0f) flags |= CollisionFlags::Below;
        return pos;
    };

    CollisionFlags flags;
    SweepResult ground;
    glm::vec3 end = attempt(0.0f, flags, ground);
    // Blocked while walking on the ground: try again lifted by the step offset. The step
    // counts when it gets further and lands on walkable ground no higher than the step
    // offset (a step onto a steep slope would climb it).
    const bool tryStep = isGrounded() && motion.y <= 0.0f && glm::length(side) > kTiny && stepOffset > 0.0f;
    if (tryStep && HasFlags(flags, CollisionFlags::Sides)) {
        const auto keptContacts = b.contacts;
        const int keptCount = b.contactCount;
        CollisionFlags stepFlags;
        SweepResult stepGround;
        const glm::vec3 stepped = attempt(stepOffset, stepFlags, stepGround);
        const glm::vec3 way = glm::normalize(side);
        const bool further = glm::dot(stepped - end, way) > kTiny;
        if (further && HasFlags(stepFlags, CollisionFlags::Below) &&
            pass.StepLanding(stepGround, stepped, groundLevel, stepOffset)) {
            end = stepped;
            flags = stepFlags;
        } else {
            b.contacts = keptContacts;
            b.contactCount = keptCount;
        }
    }

    world->PlaceMover(b, end);
    const float dt = Time::deltaTime;
    velocity_ = dt > 0.0f ? (b.world.center - start) / dt : glm::vec3(0.0f);
    flags_ = flags;
    return flags;
}

}  // namespace engine

COURIER_DERIVED_TYPE(engine::CharacterMover, engine::Collider)
