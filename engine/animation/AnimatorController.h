#pragma once
// An animator controller: the asset an Animator plays. It holds the parameters, the layers
// with their states and transitions, and for each state its motions (length, events, root
// motion and the pose of the body parts that target matching uses). Loaded from JSON
// ("type": "AnimatorController"); the file format is described in AnimatorController.cpp.
// Everything here is fixed once loaded; the Animator keeps the state of play.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AvatarTarget.h"
#include "engine/animation/Curve.h"
#include "engine/content/Asset.h"
#include "engine/core/LoadErrors.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A method called on the animator's object when a motion's time passes `time`.
struct AnimationEventDef {
    float time = 0.0f;  // normalized, 0 to 1
    std::string function;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// One clip: a state plays one, or blends several by a parameter.
struct AnimationMotion {
    std::string name;
    float length = 1.0f;     // seconds
    float threshold = 0.0f;  // blend-parameter value at which this motion has full weight
    std::vector<AnimationEventDef> events;  // ascending time
    // Root motion: the root's displacement (metres, the character's own axes at the start:
    // +z forward, +y up, +x right) and turn (degrees about +y) since the motion's start.
    Vec3Curve rootPosition;
    FloatCurve rootYaw;
    // Offsets of the body parts from the root, in the root's axes; an empty curve uses the
    // controller's rest pose. Indexed by AvatarTarget.
    std::array<Vec3Curve, kAvatarTargetCount> bodyParts;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    int parameter = 0;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0;  // state index in the same layer
    std::vector<TransitionCondition> conditions;
    float duration = 0.25f;    // seconds, or a fraction of the source state's length
    bool fixedDuration = true;
    bool hasExitTime = false;
    float exitTime = 0.0f;     // normalized time of the source state
    float offset = 0.0f;       // normalized time at which the destination starts
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorStateDef {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float speed = 1.0f;
    int speedParameter = -1;   // float parameter multiplying the speed, or -1
    bool loop = false;
    bool mirror = false;
    int mirrorParameter = -1;  // bool parameter read when the state is entered, or -1
    int blendParameter = -1;   // float parameter blending the motions, or -1 (one motion)
    std::vector<AnimationMotion> motions;  // ascending threshold
    std::vector<AnimatorTransition> transitions;  // tried in order
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // tried before the state's own

    // Index of the state whose name or full path has this hash, or -1.
    int FindState(int hash) const;
};

class AnimatorController : public Asset {
public:
    static constexpr int kMaxMotionsPerState = 8;

    // The parameters and layers, as the file lists them. Valid while the controller lives
    // (a loaded asset lives as long as the engine's content).
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayerDef>& layers() const { return layers_; }
    // Index of the parameter with this name hash, or -1.
    int FindParameter(int hash) const;
    // Offset of a body part from the root when a motion gives no curve for it.
    glm::vec3 restPose(AvatarTarget t) const { return restPose_[static_cast<int>(t)]; }

    // Builds a controller from JSON text (tools and tests); null with "label: where: reason"
    // lines in `errors` when the text is not a valid controller.
    static std::unique_ptr<AnimatorController> FromJsonText(std::string_view text, std::string_view label,
                                                            LoadErrors& errors);

private:
    friend class AnimatorControllerReader;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayerDef> layers_;
    std::array<glm::vec3, kAvatarTargetCount> restPose_{};
};

}  // namespace engine
