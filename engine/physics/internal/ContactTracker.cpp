/*
 * Turns the touches found in a physics step into enter, stay and exit reports. AddTouch collects
 * pairs during the step; EndStep sorts them by key, merges them with the pairs active since the
 * step before, and then delivers the resulting events to the components on both sides. The lists
 * are settled before the first report goes out, because a handler may disable or destroy colliders
 * and so call back into Drop. Each event therefore carries object handles, which are checked again
 * before each call.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/ComponentCalls.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Reserved once so that ordinary steps need no heap memory; more pairs still work, but make the
// vectors grow.
constexpr size_t kReservedPairs = 4096;

// The handle must be tested first: the body is owned by its collider, so once that is dead `b` may
// not be read.
bool InWorld(const ColliderBody& b, ObjectHandle h) { return Object::IsAlive(h) && b.index >= 0; }

}  // namespace

ContactTracker::ContactTracker() {
    active_.reserve(kReservedPairs);
    touching_.reserve(kReservedPairs);
    next_.reserve(kReservedPairs);
    events_.reserve(kReservedPairs);
}

// The same key comes out in either argument order: serials 7 and 3 give 3 in the high half and 7
// in the low half. Sorting by key thus sorts by join order.
uint64_t ContactTracker::Key(const ColliderBody& x, const ColliderBody& y) {
    const uint32_t lo = std::min(x.serial, y.serial), hi = std::max(x.serial, y.serial);
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

// `normal` points from y toward x. Side a is the one with the lower serial, so the normal is
// flipped when y becomes a, and the stored one points from b toward a.
void ContactTracker::AddTouch(ColliderBody& x, ColliderBody& y, bool trigger, glm::vec3 point, glm::vec3 normal) {
    Pair p;
    const bool xFirst = x.serial < y.serial;
    p.a = xFirst ? &x : &y;
    p.b = xFirst ? &y : &x;
    p.ha = p.a->handle;
    p.hb = p.b->handle;
    p.key = Key(x, y);
    p.trigger = trigger;
    p.point = point;
    p.normal = xFirst ? normal : -normal;
    p.order = static_cast<uint32_t>(touching_.size());
    touching_.push_back(p);
}

bool ContactTracker::IsActive(const ColliderBody& x, const ColliderBody& y) const {
    const uint64_t key = Key(x, y);
    // The binary search needs active_ sorted by key; EndStep builds it in that order, and the
    // erasing in Drop and DropUnless keeps it.
    auto it = std::lower_bound(active_.begin(), active_.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != active_.end() && it->key == key;
}

// Erasing the pair from active_ ends the contact with no exit report, and a later touch counts as
// new.
void ContactTracker::Drop(const ColliderBody& body) {
    std::erase_if(active_, [&](const Pair& p) { return p.a == &body || p.b == &body; });
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &body || p.b == &body; });
}

void ContactTracker::DropUnless(const ColliderBody& body, bool (*keep)(const ColliderBody&, const ColliderBody&)) {
    auto gone = [&](const Pair& p) { return (p.a == &body || p.b == &body) && !keep(*p.a, *p.b); };
    std::erase_if(active_, gone);
    std::erase_if(touching_, gone);
}

void ContactTracker::EndStep() {
    // Equal keys keep their insertion order, so the first touch of a pair wins. (std::sort
    // with a total order: stable_sort may take a heap buffer.)
    std::sort(touching_.begin(), touching_.end(),
              [](const Pair& x, const Pair& y) { return x.key != y.key ? x.key < y.key : x.order < y.order; });
    // std::unique drops only neighbouring repeats, so it relies on the sort above.
    touching_.erase(std::unique(touching_.begin(), touching_.end(),
                                [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                    touching_.end());

    next_.clear();
    events_.clear();
    size_t i = 0, j = 0;
    // Walks two key-sorted lists in step. With triggers touching at keys 5 and 7 and active at 5
    // and 9, key 5 gives a stay, 7 an enter and 9 an exit; next_ becomes 5 and 7.
    while (i < touching_.size() || j < active_.size()) {
        if (j == active_.size() || (i < touching_.size() && touching_[i].key < active_[j].key)) {
            const Pair& t = touching_[i++];
            events_.push_back(Event{t.trigger ? Report::Enter : Report::CollisionEnter, t});
            next_.push_back(t);
        } else if (i == touching_.size() || active_[j].key < touching_[i].key) {
            const Pair& old = active_[j++];
            // A solid pair that parted has no report; it is just left out of next_, so touching
            // again gives a new CollisionEnter.
            if (old.trigger) events_.push_back(Event{Report::Exit, old});
        } else {
            const Pair& t = touching_[i++];
            const Pair& old = active_[j++];
            if (t.trigger != old.trigger) {
                // A collider turned trigger or solid: the old contact ends quietly.
                events_.push_back(Event{t.trigger ? Report::Enter : Report::CollisionEnter, t});
            } else if (t.trigger) {
                events_.push_back(Event{Report::Stay, t});
            }
            // Solid pairs that still touch are carried over without an event, or they would report
            // an enter at every step.
            next_.push_back(t);
        }
    }
    // Must come before delivery, so that a Drop called by a handler works on the new list.
    active_.swap(next_);
    touching_.clear();  // reports may already add touches for the next step

    // Enters (of both kinds) first, then stays, then exits; by pair order within each.
    auto phase = [](Report r) { return r == Report::Stay ? 1 : r == Report::Exit ? 2 : 0; };
    std::sort(events_.begin(), events_.end(), [&](const Event& x, const Event& y) {
        const int px = phase(x.report), py = phase(y.report);
        return px != py ? px < py : x.pair.key < y.pair.key;
    });
    for (size_t k = 0; k < events_.size(); ++k) Deliver(events_[k]);
}

void ContactTracker::Deliver(const Event& e) {
    const Pair& p = e.pair;
    if (!InWorld(*p.a, p.ha) || !InWorld(*p.b, p.hb)) return;
    DeliverSide(e, *p.a, p.ha, *p.b, p.hb, true);
    // The first side's handlers may have removed either collider, so the second side is told only
    // if both remain.
    if (!InWorld(*p.a, p.ha) || !InWorld(*p.b, p.hb)) return;
    DeliverSide(e, *p.b, p.hb, *p.a, p.ha, false);
}

void ContactTracker::DeliverSide(const Event& e, ColliderBody& self, ObjectHandle selfHandle, ColliderBody& other,
                                 ObjectHandle otherHandle, bool selfIsA) {
    Collision collision;
    if (e.report == Report::CollisionEnter) {
        Rigidbody* otherBody = other.rigidbody;
        collision.collider = Ref<Collider>(other.collider);
        collision.rigidbody = Ref<Rigidbody>(otherBody);
        collision.gameObject = Ref<GameObject>(otherBody ? &otherBody->gameObject() : &other.collider->gameObject());
        collision.point = e.pair.point;
        collision.normal = selfIsA ? e.pair.normal : -e.pair.normal;
        collision.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
    }
    // The collider's own object hears it, and its rigidbody's object when that is another one.
    GameObject* receivers[2] = {&self.collider->gameObject(), nullptr};
    // Without the comparison, a collider on the rigidbody's own object would be reported there
    // twice.
    if (self.rigidbody && &self.rigidbody->gameObject() != receivers[0]) receivers[1] = &self.rigidbody->gameObject();
    for (GameObject* obj : receivers) {
        if (!obj || !obj->activeInHierarchy()) continue;
        // Goes by index and reads the size each time, since a handler may add components and make
        // the list grow.
        for (size_t i = 0; i < obj->components().size(); ++i) {
            // Ends the whole delivery for this side as soon as a handler takes either collider out
            // of the world.
            if (!InWorld(self, selfHandle) || !InWorld(other, otherHandle)) return;
            Component& c = *obj->components()[i];
            if (ComponentCalls::Removed(c)) continue;
            switch (e.report) {
                case Report::Enter: ComponentCalls::TriggerEnter(c, *other.collider); break;
                case Report::Stay: ComponentCalls::TriggerStay(c, *other.collider); break;
                case Report::Exit: ComponentCalls::TriggerExit(c, *other.collider); break;
                case Report::CollisionEnter: ComponentCalls::CollisionEnter(c, collision); break;
            }
        }
    }
}

}  // namespace engine
