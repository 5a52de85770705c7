#pragma once
// Test components for the physics tests: one that writes every physics report it gets
// into a journal, and one that moves its object by code at a constant velocity.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"

namespace courier::test {

struct Report {
    long frame;           // Time::frameCount when it came
    std::string label;    // the receiving ContactLog
    std::string what;     // "enter", "stay", "exit", "hit"
    std::string other;    // the other side's collider object (for "hit": Collision.gameObject)
    glm::vec3 otherPosition;  // where the other collider's object was then
    engine::Collision collision;
};
std::vector<Report>& Reports();
// "label what other" for each report, in order.
std::vector<std::string> ReportLines();

class ContactLog : public engine::Component {
public:
    std::string label = "log";
    static void Reflect(engine::TypeBuilder<ContactLog>& t) { t.Field("label", &ContactLog::label); }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& c) override;
};

// Moves the object by velocity x dt in FixedUpdate (or in Update when perFrame is set).
class Slide : public engine::Component {
public:
    glm::vec3 velocity{0.0f};
    bool perFrame = false;
    static void Reflect(engine::TypeBuilder<Slide>& t) {
        t.Field("velocity", &Slide::velocity).Field("perFrame", &Slide::perFrame);
    }

protected:
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace courier::test
