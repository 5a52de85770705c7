/*
 * Lets tests observe the engine through entries such as "a.Update", written in the order in which
 * the callbacks arrive. Scene files set a Probe's fields by the names given in Reflect, and its
 * two flags make it start a routine or use a reference. All Probes write to one journal and none
 * of them clears it, so that is left to the test.
 */
#pragma once
// A component that writes each callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace courier::test {

std::vector<std::string>& Journal();

class Probe : public engine::Component {
public:
    // Starts each entry, so Probes in one scene need different labels to be told apart.
    std::string label = "p";
    engine::Ref<engine::GameObject> other;
    engine::Ref<Probe> peer;
    std::vector<engine::Ref<engine::GameObject>> others;
    bool useOtherInUpdate = false;
    bool routineOnStart = false;
    struct Reach {
        float range = 0.0f;
        std::vector<int> steps;
    } reach;

    // The names here are the ones scene files use; a dotted name reaches a member of the nested
    // struct. The check returns an empty string to accept a Probe and a message to refuse it.
    static void Reflect(engine::TypeBuilder<Probe>& t) {
        t.Field("label", &Probe::label)
            .Field("other", &Probe::other)
            .Field("peer", &Probe::peer)
            .Field("others", &Probe::others)
            .Field("useOtherInUpdate", &Probe::useOtherInUpdate)
            .Field("routineOnStart", &Probe::routineOnStart)
            .Field("reach.range", &Probe::reach, &Reach::range)
            .Field("reach.steps", &Probe::reach, &Reach::steps)
            .Method("Ping", &Probe::Ping)
            .Method("Say", &Probe::Say)
            .Check([](const Probe& p) { return p.label == "forbidden" ? std::string("label may not be \"forbidden\"") : std::string(); });
    }
    void Ping() { Journal().push_back(label + ".Ping"); }
    void Say(std::string_view what) { Journal().push_back(label + ".Say " + std::string(what)); }

    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override {
        Journal().push_back(label + ".Start");
        if (routineOnStart) StartCoroutine(Steps());
    }
    void FixedUpdate() override { Journal().push_back(label + ".FixedUpdate"); }
    void Update() override {
        Journal().push_back(label + ".Update");
        // With `other` absent this throws after ".Update" is already written, so a test can see
        // that the callback began.
        if (useOtherInUpdate) Journal().push_back(label + " sees " + other->name());
    }
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }

    // Switches its own object off in the middle of a step.
    engine::Routine SwitchOffSelf() {
        // "off 3" would appear only if the routine outlived its object's deactivation.
        Journal().push_back(label + ".off 1");
        co_await engine::NextFrame{};
        gameObject().SetActive(false);
        Journal().push_back(label + ".off 2");
        co_await engine::NextFrame{};
        Journal().push_back(label + ".off 3");
    }

    engine::Routine Steps() {
        // One wait by frame and one by time, with an entry on each side, so a test can see in
        // which frame each resumes.
        Journal().push_back(label + ".routine 1");
        co_await engine::NextFrame{};
        Journal().push_back(label + ".routine 2");
        co_await engine::WaitForSeconds{0.05f};
        Journal().push_back(label + ".routine 3");
    }
};

}  // namespace courier::test
