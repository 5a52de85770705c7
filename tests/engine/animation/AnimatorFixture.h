#pragma once
// A scene with animated objects playing a controller written in the test, and a component
// that writes down the animation events it receives.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "support/SceneFixture.h"

namespace courier::test {

struct HeardEvent {
    std::string function;
    float weight;
    float time;
    int64_t frame;
};

class EventRecorder : public engine::Component {
public:
    std::vector<HeardEvent> heard;
    static void Reflect(engine::TypeBuilder<EventRecorder>& t) {
        t.Method("OnFootstep", &EventRecorder::OnFootstep).Method("OnLand", &EventRecorder::OnLand).Method("Mark", &EventRecorder::Mark);
    }
    void OnFootstep(engine::AnimationEvent e) { Hear(e); }
    void OnLand(engine::AnimationEvent e) { Hear(e); }
    void Mark(engine::AnimationEvent e) { Hear(e); }
    int Count(std::string_view function) const {
        int n = 0;
        for (const auto& h : heard) n += h.function == function ? 1 : 0;
        return n;
    }

private:
    void Hear(const engine::AnimationEvent& e) {
        heard.push_back({std::string(e.functionName), e.animatorClipInfo.weight, e.time, engine::Time::frameCount});
    }
};

// Idle (loop, 1 s, "Mark" at 0.5) --Go--> Walk (loop, 0.5 s, footsteps) --Go--> Idle;
// Move blends Walk and Run on Speed; Reach walks 1 m forward and 0.5 m up in 1 s with the
// right hand moving (ReachOut is the same, left at 0.7); Turn turns 90 degrees; layer Upper (weight 0) waves with "Mark" at 0.5.
inline constexpr const char* kTestController = R"({
  "type": "AnimatorController",
  "parameters": [
    {"name": "Speed", "type": "Float"}, {"name": "Go", "type": "Trigger"},
    {"name": "Flag", "type": "Bool"}, {"name": "Count", "type": "Int"}
  ],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle", "loop": true, "length": 1.0, "events": [{"time": 0.5, "function": "Mark"}],
       "transitions": [{"to": "Walk", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.2}]},
      {"name": "Walk", "loop": true, "length": 0.5,
       "events": [{"time": 0.25, "function": "OnFootstep"}, {"time": 0.75, "function": "OnFootstep"}],
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Go", "mode": "If"}], "duration": 0.2}]},
      {"name": "Move", "loop": true, "blendParameter": "Speed", "motions": [
        {"name": "SlowWalk", "threshold": 0, "length": 1.0, "events": [{"time": 0.5, "function": "OnFootstep"}]},
        {"name": "Run", "threshold": 1, "length": 0.5, "events": [{"time": 0.5, "function": "OnFootstep"}]}]},
      {"name": "Reach", "length": 1.0,
       "rootMotion": {"position": [[0, [0, 0, 0]], [1, [0, 0.5, 1]]]},
       "bodyParts": {"RightHand": [[0, [0.3, 1.0, 0.2]], [1, [0.3, 1.4, 0.6]]]},
       "transitions": [{"to": "Idle", "exitTime": 1.0, "duration": 0}]},
      {"name": "ReachOut", "length": 1.0,
       "rootMotion": {"position": [[0, [0, 0, 0]], [1, [0, 0.5, 1]]]},
       "bodyParts": {"RightHand": [[0, [0.3, 1.0, 0.2]], [1, [0.3, 1.4, 0.6]]]},
       "transitions": [{"to": "Idle", "exitTime": 0.7, "duration": 0.2}]},
      {"name": "Turn", "length": 1.0, "rootMotion": {"yaw": [[0, 0], [1, 90]]}}
    ]},
    {"name": "Upper", "weight": 0, "states": [
      {"name": "Wave", "loop": true, "length": 1.0, "events": [{"time": 0.5, "function": "Mark"}]}]}
  ]
})";

class AnimatorFixture : public SceneFixture {
protected:
    // A controller from JSON text; fails the test when it does not load.
    engine::AnimatorController& MakeController(std::string_view json = kTestController) {
        engine::LoadErrors errors;
        auto c = engine::AnimatorController::FromJsonText(json, "test-controller", errors);
        EXPECT_TRUE(c) << (errors.empty() ? std::string() : errors.front());
        controllers_.push_back(std::move(c));
        return *controllers_.back();
    }
    // Objects named in `names`, each with an Animator playing `controller` and an EventRecorder.
    void LoadAnimated(engine::AnimatorController& controller, std::vector<std::string> names = {"Hero"}) {
        std::string objects;
        for (const auto& n : names)
            objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + n +
                       R"(", "components": [{"type": "Animator"}, {"type": "EventRecorder"}]})";
        LoadScene(R"({"objects": [)" + objects + "]}");
        for (const auto& n : names) {
            auto& a = Get<engine::Animator>("/" + n);
            a.controller = &controller;
            a.Rebind();
        }
    }
    engine::Animator& Anim(std::string_view name = "Hero") { return Get<engine::Animator>("/" + std::string(name)); }
    EventRecorder& Events(std::string_view name = "Hero") { return Get<EventRecorder>("/" + std::string(name)); }

private:
    std::vector<std::unique_ptr<engine::AnimatorController>> controllers_;
};

}  // namespace courier::test
