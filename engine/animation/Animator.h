#pragma once
// Plays an animator controller on its object: parameters, layers with weights, the state
// machine of each layer with transitions and cross-fades, animation events, root motion
// and target matching. Animators advance in frame step 5 (after routines, before
// LateUpdate). Root motion and body-part poses come from layer 0; the other layers play
// their states, events and weights only.
//
// Misused names do what a game wants in the middle of a frame: setting or reading an
// unknown parameter, or one of another type, and playing an unknown state, change nothing
// and log one warning per animator and name.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/AvatarTarget.h"
#include "engine/animation/MotionSampling.h"
#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    Ref<AnimatorController> controller;  // the controller to play
    bool applyRootMotion = true;         // states' root motion moves the object

    static void Reflect(TypeBuilder<Animator>& t);

    // The id of a parameter or state name, usable in place of the name.
    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    // ---- parameters (by name, or by the StringToHash id of the name) ----
    // Sets a float at once.
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    // Moves the float toward `value` as a critically damped spring with smoothing time
    // `dampTime` (seconds), stepped by `deltaTime`; call it every frame.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    // Sets a bool (or a trigger).
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // Sets an int.
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    // A trigger stays set until a transition that tests it fires (which clears it).
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    // Clears a trigger that no transition has used yet.
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    // The values; 0 or false for a misused name.
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool GetBool(std::string_view name) const;  // bools and triggers
    bool GetBool(int id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;

    // ---- layers ----
    int layerCount() const;
    // Index of the layer with this name, or -1.
    int GetLayerIndex(std::string_view name) const;
    // Layer 0 always weighs 1; an unknown layer weighs 0.
    float GetLayerWeight(int layer) const;
    // Clamped to [0, 1]; ignored for layer 0.
    void SetLayerWeight(int layer, float weight);

    // ---- states ----
    // Switches to a state at once, from `normalizedTime`. layer -1: the first layer that has
    // a state of this name (or full path "Layer.State").
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Starts a blend into a state lasting `normalizedTransitionDuration` times the length of
    // the state being left; the new state starts at `normalizedTimeOffset`. A name that no
    // state has starts nothing.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a transition is leading into; empty when the layer is not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // ---- target matching (layer 0) ----
    // Moves the root so that `target` reaches `position` (per-axis weights) and the root
    // turns toward `rotation` (rotation weight) exactly at `targetNormalizedTime` of the
    // current state, spreading the correction from `startNormalizedTime` on. Ignored while
    // layer 0 is in a transition or once its state is past the target time. A match that
    // is interrupted (the state is left, or a new match is asked) jumps to its end at once
    // when `completeMatch` is true, and stops where it is otherwise.
    void MatchTarget(glm::vec3 position, glm::quat rotation, AvatarTarget target, MatchTargetWeightMask mask,
                     float startNormalizedTime, float targetNormalizedTime, bool completeMatch = true);
    // Stops the running match, jumping to its end when `completeMatch` is true.
    void InterruptMatchTarget(bool completeMatch = true);
    bool isMatchingTarget() const { return match_.active; }
    // World position of a body part in the current pose of layer 0 (blended during a
    // transition); the object's position for Root or without a controller.
    glm::vec3 GetBodyPartPosition(AvatarTarget target) const;

    // Resets the parameters to their defaults and every layer to its default state. Runs by
    // itself when the animator wakes or its controller changes.
    void Rebind();
    // Advances the animator by `deltaTime` seconds; the animation system calls it once per frame.
    void Step(float deltaTime);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    using Weights = std::array<float, AnimatorController::kMaxMotionsPerState>;

    struct StatePlay {
        int state = -1;
        float time = 0.0f;      // normalized, unbounded
        float prevTime = 0.0f;  // before the latest step
        bool mirror = false;
        bool fresh = true;      // not stepped since entered: events at the start time are still due
        uint32_t serial = 0;    // tells two plays of the same state apart
    };
    struct LayerState {
        StatePlay current;
        StatePlay next;
        bool inTransition = false;
        float elapsed = 0.0f;   // seconds into the transition
        float duration = 0.0f;  // seconds
        float weight = 1.0f;
    };
    struct ParameterValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;  // of damped floats
    };
    struct Match {
        bool active = false;
        bool interruptPending = false;  // a transition left the state during a step
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        AvatarTarget part = AvatarTarget::Root;
        MatchTargetWeightMask mask;
        float start = 0.0f;
        float end = 0.0f;
        bool complete = true;
        StatePlay play;  // the play being matched
    };
    struct PendingEvent {
        const AnimationEventDef* def;
        float weight;
    };
    static constexpr int kMaxEventsPerStep = 32;

    bool EnsureBound();
    bool EnsureBound() const { return const_cast<Animator*>(this)->EnsureBound(); }
    int Parameter(int id, AnimatorParameterType type, std::string_view name) const;
    int ParameterNamed(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(int key, std::string_view text) const;
    bool ResolveState(std::string_view name, int layer, int& layerOut, int& stateOut) const;
    const AnimatorStateDef& Def(int layer, const StatePlay& p) const;
    void MotionWeights(const AnimatorStateDef& s, Weights& w) const;
    float Length(int layer, const StatePlay& p) const;
    float SpeedOf(const AnimatorStateDef& s) const;
    AnimatorStateInfo Info(int layer, const StatePlay& p) const;
    StatePlay Enter(int layer, int state, float normalizedTime);
    void BeginTransition(int layer, int state, float seconds, float offset);
    void LeaveMatchedState(int layer);
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorStateDef& s, const StatePlay& p) const;
    void TryTransitions(int layer);
    void Advance(int layer, StatePlay& p, float dt);
    void CollectEvents(const AnimatorStateDef& s, const StatePlay& p, float weight);
    void AddRootMotion(const AnimatorStateDef& s, const StatePlay& p, float weight, RootDelta& acc) const;
    glm::vec3 PoseOffset(const StatePlay& p, AvatarTarget part, float t) const;
    void MatchStep(glm::vec3& pos, glm::quat& rot);
    void CompleteMatch(glm::vec3& pos, glm::quat& rot) const;
    void ApplyPlacement(glm::vec3 pos, glm::quat rot);
    void DispatchEvents();

    const AnimatorController* bound_ = nullptr;
    ObjectHandle boundHandle_;
    std::vector<ParameterValue> params_;
    std::vector<LayerState> layers_;
    Match match_;
    std::array<PendingEvent, kMaxEventsPerStep> events_{};
    int eventCount_ = 0;
    uint32_t nextSerial_ = 1;
    bool stepping_ = false;
    mutable std::vector<int> warned_;
    int registryIndex_ = -1;  // slot in the animation system's list while enabled
};

}  // namespace engine
