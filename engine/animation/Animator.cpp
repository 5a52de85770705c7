/*
 * Plays the state machines of a controller, one per layer, and turns their progress into animation
 * events and movement of the object. Setters write into params_, whose slots match the
 * controller's parameter list. Step advances the layers, gathers events and root motion and lets
 * transitions test the parameters; target matching then corrects the placement, and events go out
 * last. EnsureBound has to succeed before params_ or layers_ are indexed, because a change of
 * controller rebuilds both.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/BodyMotion.h"
#include "engine/core/Log.h"
#include "engine/core/Message.h"
#include "engine/core/Reflection.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace engine {

namespace {
// Keys of the once-per-name warnings: the name's hash mixed with what went wrong.
enum WarnKind { kNoParameter = 1, kWrongType = 2, kNoState = 3, kNoLayer = 4, kTooManyEvents = 5 };
int WarnKey(WarnKind kind, int hash) { return static_cast<int>(static_cast<uint32_t>(hash) * 31u + static_cast<uint32_t>(kind)); }

const char* TypeText(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "a float";
        case AnimatorParameterType::Int: return "an int";
        case AnimatorParameterType::Bool: return "a bool";
        case AnimatorParameterType::Trigger: return "a trigger";
    }
    return "?";
}

bool TypeFits(AnimatorParameterType have, AnimatorParameterType want) {
    if (have == want) return true;
    // Bools and triggers are both flags; either setter works on either.
    const auto flag = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    };
    return flag(have) && flag(want);
}
}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller).Field("applyRootMotion", &Animator::applyRootMotion);
}

// ---- lifecycle ----

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Add(*this);
}

void Animator::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Remove(*this);
}

// Rebinds when the controller differs from the bound one or the bound one has died: a new
// controller may sit at the old address, which comparing pointers alone would miss. False means
// there is none to play.
bool Animator::EnsureBound() {
    const AnimatorController* c = controller.tryGet();
    if (c != bound_ || (c && !Object::IsAlive(boundHandle_))) Rebind();
    return bound_ != nullptr;
}

// Starts over from the controller's defaults: parameter values, layer states, a running match and
// collected events are dropped. warned_ and nextSerial_ are left as they are, so warnings are not
// repeated and serials go on counting.
void Animator::Rebind() {
    bound_ = controller.tryGet();
    boundHandle_ = bound_ ? bound_->handle() : ObjectHandle{};
    params_.clear();
    layers_.clear();
    match_ = Match{};
    eventCount_ = 0;
    if (!bound_) return;
    // Parameters are filled before the layers because Enter reads a state's mirror parameter from
    // params_.
    params_.resize(bound_->parameters().size());
    for (size_t i = 0; i < params_.size(); ++i) {
        const AnimatorParameter& p = bound_->parameters()[i];
        params_[i].f = p.defaultFloat;
        params_[i].i = p.defaultInt;
        params_[i].b = p.defaultBool;
    }
    layers_.resize(bound_->layers().size());
    for (size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayerDef& def = bound_->layers()[i];
        layers_[i].weight = i == 0 ? 1.0f : def.defaultWeight;
        layers_[i].current = Enter(static_cast<int>(i), def.defaultState, 0.0f);
    }
}

// ---- parameters ----

void Animator::WarnOnce(int key, std::string_view text) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning(describe() + ": " + std::string(text));
}

// Turns an id into an index into params_, or -1 with a warning when the controller or parameter is
// missing or the type does not fit. Setters then do nothing and getters return zero or false. The
// name serves only the warning text.
int Animator::Parameter(int id, AnimatorParameterType type, std::string_view name) const {
    if (!EnsureBound()) {
        WarnOnce(WarnKey(kNoParameter, id), "no controller to take parameter " +
                                                (name.empty() ? std::to_string(id) : "\"" + std::string(name) + "\""));
        return -1;
    }
    const int index = bound_->FindParameter(id);
    if (index < 0) {
        WarnOnce(WarnKey(kNoParameter, id),
                 "no parameter " + (name.empty() ? std::to_string(id) : "\"" + std::string(name) + "\""));
        return -1;
    }
    const AnimatorParameter& p = bound_->parameters()[static_cast<size_t>(index)];
    if (!TypeFits(p.type, type)) {
        WarnOnce(WarnKey(kWrongType, id), "parameter \"" + p.name + "\" is " + TypeText(p.type) + ", not " + TypeText(type));
        return -1;
    }
    return index;
}

int Animator::ParameterNamed(std::string_view name, AnimatorParameterType type) const {
    return Parameter(AnimatorHash(name), type, name);
}

void Animator::SetFloat(std::string_view name, float v) {
    if (int i = ParameterNamed(name, AnimatorParameterType::Float); i >= 0) {
        params_[static_cast<size_t>(i)].f = v;
        // A direct write ends any damping in progress, so the next damped call starts from rest.
        params_[static_cast<size_t>(i)].velocity = 0.0f;
    }
}
void Animator::SetFloat(int id, float v) {
    if (int i = Parameter(id, AnimatorParameterType::Float, {}); i >= 0) {
        params_[static_cast<size_t>(i)].f = v;
        params_[static_cast<size_t>(i)].velocity = 0.0f;
    }
}
// Moves the value part of the way towards v, so it has to be called repeatedly with the time since
// the last call. The velocity is kept beside the value to carry the motion on between calls.
void Animator::SetFloat(std::string_view name, float v, float dampTime, float deltaTime) {
    if (int i = ParameterNamed(name, AnimatorParameterType::Float); i >= 0) {
        ParameterValue& p = params_[static_cast<size_t>(i)];
        p.f = Mathf::SmoothDamp(p.f, v, p.velocity, dampTime, Mathf::Infinity, deltaTime);
    }
}
void Animator::SetFloat(int id, float v, float dampTime, float deltaTime) {
    if (int i = Parameter(id, AnimatorParameterType::Float, {}); i >= 0) {
        ParameterValue& p = params_[static_cast<size_t>(i)];
        p.f = Mathf::SmoothDamp(p.f, v, p.velocity, dampTime, Mathf::Infinity, deltaTime);
    }
}
void Animator::SetBool(std::string_view name, bool v) {
    if (int i = ParameterNamed(name, AnimatorParameterType::Bool); i >= 0) params_[static_cast<size_t>(i)].b = v;
}
void Animator::SetBool(int id, bool v) {
    if (int i = Parameter(id, AnimatorParameterType::Bool, {}); i >= 0) params_[static_cast<size_t>(i)].b = v;
}
void Animator::SetInteger(std::string_view name, int v) {
    if (int i = ParameterNamed(name, AnimatorParameterType::Int); i >= 0) params_[static_cast<size_t>(i)].i = v;
}
void Animator::SetInteger(int id, int v) {
    if (int i = Parameter(id, AnimatorParameterType::Int, {}); i >= 0) params_[static_cast<size_t>(i)].i = v;
}
// The flag stays up until a transition that tests it is taken or another call clears it. On a
// parameter declared as a bool the transition leaves it up.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterNamed(name, AnimatorParameterType::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void Animator::SetTrigger(int id) {
    if (int i = Parameter(id, AnimatorParameterType::Trigger, {}); i >= 0) params_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterNamed(name, AnimatorParameterType::Trigger); i >= 0) params_[static_cast<size_t>(i)].b = false;
}
void Animator::ResetTrigger(int id) {
    if (int i = Parameter(id, AnimatorParameterType::Trigger, {}); i >= 0) params_[static_cast<size_t>(i)].b = false;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParameterNamed(name, AnimatorParameterType::Float);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Float, {});
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterNamed(name, AnimatorParameterType::Bool);
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Bool, {});
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterNamed(name, AnimatorParameterType::Int);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
int Animator::GetInteger(int id) const {
    const int i = Parameter(id, AnimatorParameterType::Int, {});
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}

// ---- layers ----

int Animator::layerCount() const { return EnsureBound() ? static_cast<int>(layers_.size()) : 0; }

int Animator::GetLayerIndex(std::string_view name) const {
    if (!EnsureBound()) return -1;
    for (size_t i = 0; i < bound_->layers().size(); ++i)
        if (bound_->layers()[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        WarnOnce(WarnKey(kNoLayer, layer), "no layer " + std::to_string(layer));
        return;
    }
    if (layer == 0) return;
    layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// ---- states ----

const AnimatorStateDef& Animator::Def(int layer, const StatePlay& p) const {
    return bound_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
}

// Reads the blend parameter afresh on each call, so length, events and root motion follow it while
// the state plays. A state without one blends at value 0.
void Animator::MotionWeights(const AnimatorStateDef& s, Weights& w) const {
    const float v = s.blendParameter >= 0 ? params_[static_cast<size_t>(s.blendParameter)].f : 0.0f;
    BlendWeights(s, v, w);
}

// Seconds of one pass, weighted over the motions: weights 0.25 and 0.75 on clips of 1 s and 2 s
// give 0.25 + 1.5 = 1.75 s.
float Animator::Length(int layer, const StatePlay& p) const {
    if (p.state < 0) return 0.0f;
    const AnimatorStateDef& s = Def(layer, p);
    Weights w;
    MotionWeights(s, w);
    float length = 0.0f;
    for (size_t i = 0; i < s.motions.size(); ++i) length += w[i] * s.motions[i].length;
    return length;
}

float Animator::SpeedOf(const AnimatorStateDef& s) const {
    return s.speed * (s.speedParameter >= 0 ? params_[static_cast<size_t>(s.speedParameter)].f : 1.0f);
}

AnimatorStateInfo Animator::Info(int layer, const StatePlay& p) const {
    AnimatorStateInfo info;
    if (p.state < 0) return info;
    const AnimatorStateDef& s = Def(layer, p);
    info.length = Length(layer, p);
    // Not wrapped: on a looping state 2.25 means a quarter into the third pass.
    info.normalizedTime = p.time;
    info.speed = SpeedOf(s);
    info.loop = s.loop;
    info.shortNameHash = s.shortNameHash;
    info.fullPathHash = s.fullPathHash;
    return info;
}

// Builds the play record of a state without storing it in the layer; the caller makes it current
// or next. The serial tells this play from another of the same state, which MatchStep relies on.
Animator::StatePlay Animator::Enter(int layer, int state, float normalizedTime) {
    StatePlay p;
    p.state = state;
    p.time = p.prevTime = normalizedTime;
    p.fresh = true;
    p.serial = nextSerial_++;
    const AnimatorStateDef& s = Def(layer, p);
    // The mirror flag is read once on entry, so changing the parameter later does not flip a state
    // that is already playing.
    p.mirror = s.mirrorParameter >= 0 ? params_[static_cast<size_t>(s.mirrorParameter)].b : s.mirror;
    return p;
}

bool Animator::ResolveState(std::string_view name, int layer, int& layerOut, int& stateOut) const {
    if (!EnsureBound()) return false;
    const int hash = AnimatorHash(name);
    const int count = static_cast<int>(layers_.size());
    // A negative layer searches them all from 0 and takes the first match; otherwise the loop ends
    // after one round. With layer at or past count the body never runs, and the warning below
    // names the layer instead of the state.
    for (int l = layer < 0 ? 0 : layer; l < count && (layer < 0 || l == layer); ++l) {
        const int s = bound_->layers()[static_cast<size_t>(l)].FindState(hash);
        if (s >= 0) {
            layerOut = l;
            stateOut = s;
            return true;
        }
    }
    if (layer >= count) WarnOnce(WarnKey(kNoLayer, layer), "no layer " + std::to_string(layer));
    else
        WarnOnce(WarnKey(kNoState, hash), "no state \"" + std::string(name) + "\"" +
                                              (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (!ResolveState(stateName, layer, l, s)) return;
    LeaveMatchedState(l);
    LayerState& L = layers_[static_cast<size_t>(l)];
    L.current = Enter(l, s, normalizedTime);
    L.inTransition = false;
    L.next = StatePlay{};
}

// The duration is a fraction of the current state's length: 0.25 of a 2 s state blends for 0.5 s.
// A negative fraction counts as 0 and switches at once.
void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int l = 0, s = 0;
    if (!ResolveState(stateName, layer, l, s)) return;
    LayerState& L = layers_[static_cast<size_t>(l)];
    if (L.inTransition && L.next.state == s) return;  // already on its way there
    if (L.inTransition) {
        // Leave from whichever side of the running blend dominates.
        if (L.duration <= 0.0f || L.elapsed >= 0.5f * L.duration) L.current = L.next;
        L.inTransition = false;
        L.next = StatePlay{};
    }
    BeginTransition(l, s, std::max(0.0f, normalizedTransitionDuration) * Length(l, L.current), normalizedTimeOffset);
}

void Animator::BeginTransition(int layer, int state, float seconds, float offset) {
    LeaveMatchedState(layer);
    LayerState& L = layers_[static_cast<size_t>(layer)];
    StatePlay p = Enter(layer, state, offset);
    // With no time to blend, the state is replaced directly. That keeps duration above zero
    // whenever inTransition is set, which the divisions of elapsed by duration rely on.
    if (seconds <= 0.0f) {
        L.current = p;
        L.inTransition = false;
        L.next = StatePlay{};
        return;
    }
    L.next = p;
    L.inTransition = true;
    L.elapsed = 0.0f;
    L.duration = seconds;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[static_cast<size_t>(layer)].inTransition) return {};
    return Info(layer, layers_[static_cast<size_t>(layer)].next);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerState& L = layers_[static_cast<size_t>(layer)];
    if (!L.inTransition) return {};
    return {Mathf::Clamp01(L.elapsed / L.duration), L.duration};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

// ---- the step ----

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // An empty list holds as well, which lets a transition depend on its exit time alone.
    for (const TransitionCondition& c : t.conditions) {
        const ParameterValue& v = params_[static_cast<size_t>(c.parameter)];
        const bool isInt = bound_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = v.b; break;
            case ConditionMode::IfNot: ok = !v.b; break;
            case ConditionMode::Greater: ok = number > c.threshold; break;
            case ConditionMode::Less: ok = number < c.threshold; break;
            // The threshold is a float cut to an int, so 2.7 tests for 2.
            case ConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
            case ConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorStateDef& s, const StatePlay& p) const {
    if (!t.hasExitTime) return true;
    // Compared with the unwrapped time, an exit time of 2.5 on a loop lies halfway through the
    // third pass.
    if (!s.loop || t.exitTime >= 1.0f) return p.time >= t.exitTime;
    // A loop offers an exit below 1 in every pass, from that time to the pass's end.
    const bool crossed = std::floor(p.time - t.exitTime) > std::floor(p.prevTime - t.exitTime);
    // The crossing test catches a step that jumps over the window: with an exit at 0.75, going
    // from 0.7 to 1.1 compares floor(0.35) = 0 with floor(-0.05) = -1 and passes, though the new
    // pass has only reached 0.1.
    return crossed || PoseTime(p.time, true) >= t.exitTime;
}

// Starts at most one transition. Those from any state come before the state's own, and within each
// list the first that qualifies wins, so list order is priority.
void Animator::TryTransitions(int layer) {
    LayerState& L = layers_[static_cast<size_t>(layer)];
    const AnimatorLayerDef& def = bound_->layers()[static_cast<size_t>(layer)];
    const AnimatorStateDef& s = Def(layer, L.current);
    const AnimatorTransition* chosen = nullptr;
    for (const AnimatorTransition& t : def.anyStateTransitions) {
        // Otherwise a condition that stays true would keep restarting the state it has already
        // reached.
        if (!t.canTransitionToSelf && t.destination == L.current.state) continue;
        if (ConditionsHold(t) && ExitTimeReached(t, s, L.current)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen)
        for (const AnimatorTransition& t : s.transitions)
            if (ConditionsHold(t) && ExitTimeReached(t, s, L.current)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    // The transition uses up the triggers it tested.
    for (const TransitionCondition& c : chosen->conditions)
        if (bound_->parameters()[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            params_[static_cast<size_t>(c.parameter)].b = false;
    const float seconds = chosen->fixedDuration ? chosen->duration : chosen->duration * Length(layer, L.current);
    BeginTransition(layer, chosen->destination, seconds, chosen->offset);
}

// Time is counted in passes: 0.1 s at speed 1 in a 2 s state adds 0.05. It is neither wrapped nor
// clamped, since exit times of 1 and above are compared with it. With a length of 0 the interval
// from prevTime is empty.
void Animator::Advance(int layer, StatePlay& p, float dt) {
    p.prevTime = p.time;
    const float length = Length(layer, p);
    if (length > 0.0f) p.time += dt * SpeedOf(Def(layer, p)) / length;
}

void Animator::CollectEvents(const AnimatorStateDef& s, const StatePlay& p, float weight) {
    Weights w;
    MotionWeights(s, w);
    for (size_t m = 0; m < s.motions.size(); ++m) {
        // A clip's share is its blend weight times that of its state and layer: 0.5 in a state
        // faded to 0.4 gives 0.2. At 0 its events are left out.
        const float clipWeight = weight * w[m];
        if (clipWeight <= 0.0f) continue;
        for (const AnimationEventDef& e : s.motions[m].events) {
            const int passes = EventPasses(e.time, p.prevTime, p.time, s.loop, p.fresh);
            for (int k = 0; k < passes; ++k) {
                if (eventCount_ == kMaxEventsPerStep) {
                    WarnOnce(WarnKey(kTooManyEvents, 0), "more than 32 animation events in one frame; the rest were dropped");
                    return;
                }
                events_[static_cast<size_t>(eventCount_++)] = PendingEvent{&e, clipWeight};
            }
        }
    }
}

void Animator::AddRootMotion(const AnimatorStateDef& s, const StatePlay& p, float weight, RootDelta& acc) const {
    Weights w;
    MotionWeights(s, w);
    for (size_t m = 0; m < s.motions.size(); ++m) {
        if (w[m] <= 0.0f) continue;
        const RootDelta d = RootMotionBetween(s.motions[m], p.prevTime, p.time, s.loop, p.mirror);
        acc.position += d.position * (weight * w[m]);
        acc.yaw += d.yaw * (weight * w[m]);
    }
}

// stepping_ covers the layer loop, in which TryTransitions may leave the state being matched; the
// interruption is then held back until the root motion has been added. Event handlers run with the
// flag cleared, so their calls take effect directly.
void Animator::Step(float dt) {
    if (!EnsureBound()) return;
    stepping_ = true;
    eventCount_ = 0;
    RootDelta root;
    for (size_t l = 0; l < layers_.size(); ++l) {
        const int layer = static_cast<int>(l);
        LayerState& L = layers_[l];
        float nextWeight = 0.0f;
        if (L.inTransition) {
            L.elapsed += dt;
            // Uses the elapsed time of this step, so in the final step the weight is 1 and the
            // outgoing state adds neither events nor root motion.
            nextWeight = Mathf::Clamp01(L.elapsed / L.duration);
        }
        Advance(layer, L.current, dt);
        if (L.inTransition) Advance(layer, L.next, dt);
        const float layerWeight = l == 0 ? 1.0f : L.weight;
        CollectEvents(Def(layer, L.current), L.current, (1.0f - nextWeight) * layerWeight);
        if (L.inTransition) CollectEvents(Def(layer, L.next), L.next, nextWeight * layerWeight);
        if (l == 0) {
            AddRootMotion(Def(layer, L.current), L.current, 1.0f - nextWeight, root);
            if (L.inTransition) AddRootMotion(Def(layer, L.next), L.next, nextWeight, root);
        }
        // Cleared once the events are collected, as EventPasses takes the flag, and before
        // TryTransitions, which may enter a fresh state.
        L.current.fresh = false;
        L.next.fresh = false;
        if (L.inTransition && L.elapsed >= L.duration) {
            L.current = L.next;
            L.inTransition = false;
            L.next = StatePlay{};
        }
        // Coming after the hand-over above, this lets a finished transition be followed by another
        // in the same step. Layers share the parameters and are visited in order, so a trigger
        // used up by layer 0 is already down when layer 1 tests it.
        if (!L.inTransition) TryTransitions(layer);
    }
    stepping_ = false;

    const Transform& t = transform();
    glm::vec3 pos = t.position();
    glm::quat rot = t.rotation();
    if (applyRootMotion) {
        // Root motion is in the object's own space; the old rotation carries it into the world
        // before this step's yaw is added.
        pos += rot * root.position;
        if (root.yaw != 0.0f) rot = rot * YawRotation(root.yaw);
    }
    if (match_.interruptPending) {
        // pos already holds this step's root motion, so the match corrects the final placement
        // instead of being shifted afterwards.
        if (match_.complete) CompleteMatch(pos, rot);
        match_ = Match{};
    } else if (match_.active) {
        MatchStep(pos, rot);
    }
    // Placed before the events go out, so handlers see the object where this step leaves it.
    ApplyPlacement(pos, rot);
    DispatchEvents();
}

void Animator::DispatchEvents() {
    // Handlers may change this animator (play a state, even switch controllers): the
    // events of this step are copied out first.
    const int count = eventCount_;
    std::array<PendingEvent, kMaxEventsPerStep> events = events_;
    eventCount_ = 0;
    const ObjectHandle self = handle();
    const ObjectHandle source = boundHandle_;  // the events point into this controller
    for (int i = 0; i < count; ++i) {
        // Tested for every event, because the handler of an earlier one may have destroyed this
        // animator or the controller that the events point into. Merely switching controllers does
        // not stop the rest while the old one lives.
        if (!Object::IsAlive(self) || !Object::IsAlive(source)) return;
        const AnimationEventDef& e = *events[static_cast<size_t>(i)].def;
        AnimationEvent arg;
        arg.functionName = e.function;
        arg.time = e.time;
        arg.animatorClipInfo.weight = events[static_cast<size_t>(i)].weight;
        arg.floatParameter = e.floatParameter;
        arg.intParameter = e.intParameter;
        gameObject().SendMessage(e.function, MessageArg(arg));
    }
}

void Animator::ApplyPlacement(glm::vec3 pos, glm::quat rot) {
    Transform& t = transform();
    const glm::vec3 delta = pos - t.position();
    if (rot != t.rotation()) t.SetRotation(rot);
    if (delta != glm::vec3(0.0f)) MoveBody(gameObject(), delta);
}

// ---- target matching ----

glm::vec3 Animator::PoseOffset(const StatePlay& p, AvatarTarget part, float t) const {
    // The result is in the root's space; callers rotate it and add the root position. t may differ
    // from p.time, so a pose can be looked up ahead of time.
    const AnimatorStateDef& s = Def(0, p);
    Weights w;
    MotionWeights(s, w);
    glm::vec3 offset(0.0f);
    const float poseTime = PoseTime(t, s.loop);
    for (size_t m = 0; m < s.motions.size(); ++m)
        if (w[m] > 0.0f) offset += BodyPartOffset(*bound_, s.motions[m], part, poseTime, p.mirror) * w[m];
    return offset;
}

void Animator::MatchTarget(glm::vec3 position, glm::quat rotation, AvatarTarget target, MatchTargetWeightMask mask,
                           float startNormalizedTime, float targetNormalizedTime, bool completeMatch) {
    if (!EnsureBound()) return;
    if (match_.active) InterruptMatchTarget(match_.complete);
    LayerState& L = layers_[0];
    if (L.inTransition) return;
    const AnimatorStateDef& s = Def(0, L.current);
    // The times name a point of the pass being played.
    const float pass = s.loop ? std::floor(L.current.time) : 0.0f;
    // At time 3.2 in a loop the pass is 3, so a target of 0.8 means 3.8. Asked for at 3.9 it has
    // gone by, and the match is refused rather than moved to the next pass.
    const float end = pass + targetNormalizedTime;
    if (!(end > L.current.time)) return;
    match_ = Match{};
    match_.active = true;
    match_.position = position;
    match_.rotation = rotation;
    match_.part = target;
    match_.mask = mask;
    match_.start = std::min(pass + startNormalizedTime, end);
    match_.end = end;
    match_.complete = completeMatch;
    // The copy keeps state, mirror flag and serial, so the match can still be completed after the
    // layer has moved on.
    match_.play = L.current;
}

void Animator::InterruptMatchTarget(bool completeMatch) {
    if (!match_.active) return;
    // Inside a step the placement is not final, so the wish is noted and Step carries it out.
    // Clearing active makes further interruptions do nothing.
    if (stepping_) {
        match_.complete = completeMatch;
        match_.interruptPending = true;
        match_.active = false;
        return;
    }
    if (completeMatch) {
        const Transform& t = transform();
        glm::vec3 pos = t.position();
        glm::quat rot = t.rotation();
        CompleteMatch(pos, rot);
        ApplyPlacement(pos, rot);
    }
    match_ = Match{};
}

void Animator::LeaveMatchedState(int layer) {
    // Matching concerns the base layer only, so state changes in other layers leave it running.
    if (layer == 0 && match_.active) InterruptMatchTarget(match_.complete);
}

void Animator::CompleteMatch(glm::vec3& pos, glm::quat& rot) const {
    // Where the match would have put the root: the part, posed as at the end time, on the target.
    if (match_.mask.rotationWeight > 0.0f)
        rot = Quat::Slerp(rot, match_.rotation, match_.mask.rotationWeight);
    // Computed after the rotation, because turning the root swings the part. With the target at x
    // = 2, the part at 1.4 and a weight of 1, the root moves by 0.6; a weight of 0 leaves it
    // alone.
    const glm::vec3 part = pos + rot * PoseOffset(match_.play, match_.part, match_.end);
    pos += (match_.position - part) * match_.mask.positionXYZWeight;
}

void Animator::MatchStep(glm::vec3& pos, glm::quat& rot) {
    const StatePlay& p = layers_[0].current;
    if (p.serial != match_.play.serial || layers_[0].inTransition) {
        // Left without notice (cannot happen through the public calls): finish as if interrupted.
        if (match_.complete) CompleteMatch(pos, rot);
        match_ = Match{};
        return;
    }
    match_.play = p;
    if (p.time <= match_.start) return;
    const float from = std::max(p.prevTime, match_.start);
    const bool last = p.time >= match_.end;
    // alpha is the share of the remaining error to remove now. From 0.2 to 0.8 in steps of 0.2 it
    // is 0.2 / 0.6 = 1/3, then 0.2 / 0.4 = 1/2, then 1, which takes a third of the original error
    // each time.
    const float alpha = last ? 1.0f : (match_.end - from > 0.0f ? (p.time - from) / (match_.end - from) : 1.0f);
    // Where the part will be at the end time if the animation alone moved the root from
    // here; in the last step, where it is now.
    const float at = last ? p.time : match_.end;
    RootDelta rest;
    // Allows for the root motion still to come; without it the correction and the animation
    // together would carry the part past the target. The weight is 1 because no transition is
    // running.
    if (applyRootMotion && !last) {
        StatePlay ahead = p;
        ahead.prevTime = p.time;
        ahead.time = match_.end;
        AddRootMotion(Def(0, p), ahead, 1.0f, rest);
    }
    if (match_.mask.rotationWeight > 0.0f) {
        const glm::quat predicted = rot * YawRotation(rest.yaw);
        // error turns the predicted rotation into the wanted one in world space, which is why it
        // is applied from the left.
        const glm::quat error = match_.rotation * glm::inverse(predicted);
        rot = Quat::Slerp(Quat::identity(), error, alpha * match_.mask.rotationWeight) * rot;
    }
    // Worked out with the corrected rotation, since that steers both the remaining motion and the
    // part's offset.
    const glm::vec3 rootThen = pos + rot * rest.position;
    const glm::quat rotThen = rot * YawRotation(rest.yaw);
    const glm::vec3 part = rootThen + rotThen * PoseOffset(p, match_.part, at);
    pos += (match_.position - part) * match_.mask.positionXYZWeight * alpha;
    if (last) match_ = Match{};
}

// ---- body parts ----

glm::vec3 Animator::GetBodyPartPosition(AvatarTarget target) const {
    const Transform& t = transform();
    if (target == AvatarTarget::Root || !EnsureBound()) return t.position();
    const LayerState& L = layers_[0];
    glm::vec3 offset = PoseOffset(L.current, target, L.current.time);
    if (L.inTransition) {
        // In a transition the two offsets are mixed linearly: 0.1 s into 0.4 s takes three
        // quarters of the outgoing pose and one quarter of the incoming.
        const float w = Mathf::Clamp01(L.elapsed / L.duration);
        offset = offset * (1.0f - w) + PoseOffset(L.next, target, L.next.time) * w;
    }
    return t.position() + t.rotation() * offset;
}

}  // namespace engine

COURIER_TYPE(engine::Animator)
