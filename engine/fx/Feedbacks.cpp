/*
 * Runs each sequence as a list of slots that go from Waiting to Running to Done. PlayFeedbacks
 * fills the slots from the object's enabled effects, lists the sequence in a shared registry and
 * takes a first step at time 0. AdvanceAll then steps the listed sequences by elapsed scaled time
 * and removes the finished ones.
 */
#include "engine/fx/Feedbacks.h"

#include <algorithm>

#include "engine/core/ComponentCalls.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

ComponentRegistry<Feedbacks>& Playing() {
    static ComponentRegistry<Feedbacks> list(ListOrder::Kept, 64);
    return list;
}

constexpr double kDue = 1e-6;  // seconds of slack when comparing times

}  // namespace

void Feedbacks::Reflect(TypeBuilder<Feedbacks>& t) {
    t.Method("PlayFeedbacks", &Feedbacks::PlayFeedbacks).Method("StopFeedbacks", &Feedbacks::StopFeedbacks);
}

void Feedbacks::Awake() { slots_.reserve(8); }

void Feedbacks::OnDisable() {
    StopFeedbacks();
    Unlist();
}

void Feedbacks::Unlist() { Playing().Remove(listed_); }

float Feedbacks::totalDuration() const {
    // A delay of 0.5 with a duration of 0.2 ends at 0.7; a negative duration counts as 0.
    float end = 0.0f;
    for (const auto& c : gameObject().components())
        if (auto* e = dynamic_cast<const FeedbackEffect*>(c.get()); e && e->enabled())
            end = std::max(end, e->delay + std::max(e->duration, 0.0f));
    return end;
}

void Feedbacks::PlayFeedbacks() {
    if (!isActiveAndEnabled()) return;
    // Must come before the slots are cleared, or effects still running would never get their
    // Finish.
    StopFeedbacks();
    slots_.clear();
    for (const auto& c : gameObject().components())
        if (auto* e = dynamic_cast<FeedbackEffect*>(c.get()); e && e->enabled() && !ComponentCalls::Removed(*e))
            slots_.push_back(Slot{e, e->handle(), Phase::Waiting});
    startTime_ = Time::timeAsDouble;
    playing_ = true;
    Playing().Add(this, listed_);
    // Starts effects without a delay and finishes instant ones within this call, but advances
    // none.
    Step(0.0, false);
}

void Feedbacks::StopFeedbacks() {
    for (Slot& s : slots_) {
        // Waiting effects never began, so they get no Finish.
        if (s.phase == Phase::Running && Object::IsAlive(s.handle)) s.effect->Finish();
        s.phase = Phase::Done;
    }
    playing_ = false;
}

void Feedbacks::Step(double elapsed, bool advance) {
    bool any = false;
    for (Slot& s : slots_) {
        if (s.phase == Phase::Done) continue;
        // The handle is checked before the raw pointer is used, as the effect may have been
        // destroyed since PlayFeedbacks.
        if (!Object::IsAlive(s.handle)) {
            s.phase = Phase::Done;
            continue;
        }
        FeedbackEffect& e = *s.effect;
        if (s.phase == Phase::Waiting) {
            if (elapsed + kDue < e.delay) {
                any = true;
                continue;
            }
            s.phase = Phase::Running;
            e.Begin();
        }
        const double t = elapsed - e.delay;
        // A long frame can cover a whole effect: with delay 0.1, duration 0.2 and elapsed 0.35, t
        // is 0.25, so Begin, Advance(0.2) and Finish all run in this step.
        if (t + kDue >= e.duration) {
            if (advance && e.duration > 0.0f) e.Advance(e.duration);
            e.Finish();
            s.phase = Phase::Done;
            continue;
        }
        // The slack can start an effect a moment early, which would make t slightly negative.
        if (advance) e.Advance(static_cast<float>(std::max(t, 0.0)));
        any = true;
    }
    playing_ = any;
}

void Feedbacks::AdvanceAll() {
    // Effects may start or stop other sequences; those wait for the next frame's step,
    // and the finished ones leave the list at the end.
    Playing().Walk([](Feedbacks* f) {
        if (f->playing_) ComponentCalls::Guard(*f, "a feedback effect", [&] { f->Step(Time::timeAsDouble - f->startTime_, true); });
    });
    Playing().RemoveIf([](const Feedbacks* f) { return !f->playing_; });
}

}  // namespace engine

COURIER_TYPE(engine::Feedbacks)
