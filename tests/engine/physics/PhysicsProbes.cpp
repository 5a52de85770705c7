/*
 * Turns physics callbacks into journal entries and moves objects by code, so tests can compare
 * what was reported and when. The journal is shared by every ContactLog and keeps growing until a
 * test clears it.
 */
#include "PhysicsProbes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace courier::test {

std::vector<Report>& Reports() {
    static std::vector<Report> reports;
    return reports;
}

std::vector<std::string> ReportLines() {
    std::vector<std::string> out;
    for (const auto& r : Reports()) out.push_back(r.label + " " + r.what + " " + r.other);
    return out;
}

namespace {
// Trigger reports pass no Collision, so its gameObject is empty and the collider's object gives
// the name. The name is copied before c is moved into the report.
void Note(const ContactLog& self, const char* what, const engine::Collider& other, engine::Collision c = {}) {
    const std::string name = c.gameObject ? c.gameObject->name() : other.gameObject().name();
    Reports().push_back(Report{static_cast<long>(engine::Time::frameCount), self.label, what, name,
                               other.transform().position(), std::move(c)});
}
}  // namespace

void ContactLog::OnTriggerEnter(engine::Collider& o) { Note(*this, "enter", o); }
void ContactLog::OnTriggerStay(engine::Collider& o) { Note(*this, "stay", o); }
void ContactLog::OnTriggerExit(engine::Collider& o) { Note(*this, "exit", o); }
void ContactLog::OnCollisionEnter(const engine::Collision& c) { Note(*this, "hit", c.collider.get(), c); }

// Exactly one of the two updates moves the object, so it never travels twice in a frame.
void Slide::FixedUpdate() {
    if (!perFrame) transform().Translate(velocity * engine::Time::deltaTime);
}
void Slide::Update() {
    if (perFrame) transform().Translate(velocity * engine::Time::deltaTime);
}

}  // namespace courier::test

COURIER_TYPE(courier::test::ContactLog)
COURIER_TYPE(courier::test::Slide)
