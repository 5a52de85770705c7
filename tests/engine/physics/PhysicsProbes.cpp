#include "PhysicsProbes.h"

#include "engine/core/GameObject.h"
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
void Note(const ContactLog& self, const char* what, const std::string& other, engine::Collision c = {}) {
    Reports().push_back(Report{static_cast<long>(engine::Time::frameCount), self.label, what, other,
                               self.transform().position().x, std::move(c)});
}
}  // namespace

void ContactLog::OnTriggerEnter(engine::Collider& o) { Note(*this, "enter", o.gameObject().name()); }
void ContactLog::OnTriggerStay(engine::Collider& o) { Note(*this, "stay", o.gameObject().name()); }
void ContactLog::OnTriggerExit(engine::Collider& o) { Note(*this, "exit", o.gameObject().name()); }
void ContactLog::OnCollisionEnter(const engine::Collision& c) {
    Note(*this, "hit", c.gameObject ? c.gameObject->name() : std::string("?"), c);
}

void Slide::FixedUpdate() {
    if (!perFrame) transform().Translate(velocity * engine::Time::deltaTime);
}
void Slide::Update() {
    if (perFrame) transform().Translate(velocity * engine::Time::deltaTime);
}

}  // namespace courier::test

COURIER_TYPE(courier::test::ContactLog)
COURIER_TYPE(courier::test::Slide)
