#pragma once
// Module-internal: turns the pairs found touching in each physics step into trigger and
// collision reports.
//
// In the first step a pair touches: OnTriggerEnter (a trigger on either side) or
// OnCollisionEnter (both solid). In every further step it still touches: OnTriggerStay.
// In the first step it no longer touches: OnTriggerExit. A pair whose collider leaves the
// world (disabled, deactivated, removed) ends there with no report at all; it starts
// afresh with an Enter if it comes back. Within a step the reports go enters first, then
// stays, then exits, each in the order of the colliders' join serials.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/internal/ColliderBody.h"

namespace engine {

class ContactTracker {
public:
    ContactTracker();

    // A pair found touching in the coming step (collected until EndStep); `normal` points from y toward x. Duplicates are
    // fine (the first one counts).
    void AddTouch(ColliderBody& x, ColliderBody& y, bool trigger, glm::vec3 point, glm::vec3 normal);
    // Whether the pair touched in the previous step.
    bool IsActive(const ColliderBody& x, const ColliderBody& y) const;
    // Compares this step's pairs with the last and delivers the reports.
    void EndStep();
    // Forgets every pair of a body that leaves the world, without reports.
    void Drop(const ColliderBody& body);
    // Forgets, without reports, the pairs of a body that `keep` no longer accepts.
    void DropUnless(const ColliderBody& body, bool (*keep)(const ColliderBody&, const ColliderBody&));
    size_t activePairs() const { return active_.size(); }

private:
    enum class Report : uint8_t { Enter, CollisionEnter, Stay, Exit };
    struct Pair {
        ColliderBody* a;  // lower serial
        ColliderBody* b;
        ObjectHandle ha, hb;
        uint64_t key;
        uint32_t order;  // insertion order within the step
        bool trigger;
        glm::vec3 point;
        glm::vec3 normal;  // from b toward a
    };
    struct Event {
        Report report;
        Pair pair;
    };

    static uint64_t Key(const ColliderBody& x, const ColliderBody& y);
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, ColliderBody& self, ObjectHandle selfHandle, ColliderBody& other,
                     ObjectHandle otherHandle, bool selfIsA);

    std::vector<Pair> active_;    // sorted by key
    std::vector<Pair> touching_;  // this step's, sorted at EndStep
    std::vector<Pair> next_;
    std::vector<Event> events_;
};

}  // namespace engine
