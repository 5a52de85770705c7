#include "engine/animation/FigureRig.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TwoBoneReach.h"
#include "engine/core/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"

namespace engine {
namespace {

// The figure's own axes (its object's local space): +x right, +y up, +z front.
constexpr glm::vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kFront{0, 0, 1};
constexpr float kShoulderDrop = 0.06f;  // metres of the shoulder joints below the neck
// Where the parts stand without an animator, as an animator's rest pose has them.
constexpr glm::vec3 kStanding[kAvatarTargetCount] = {
    {0, 0, 0}, {0, 1, 0}, {-0.1f, 0, 0}, {0.1f, 0, 0}, {-0.25f, 0.85f, 0.05f}, {0.25f, 0.85f, 0.05f}};

// The turn whose +y is `up` and whose +z is as near `front` as it can be.
glm::quat AxesRotation(glm::vec3 up, glm::vec3 front) {
    glm::vec3 z = front - up * glm::dot(front, up);
    if (glm::dot(z, z) < 1e-8f) z = glm::cross(kRight, up);
    return Quat::LookRotation(glm::normalize(z), up);
}

// A node placed at `from`, its -y along the bone to `to`.
void PlaceBone(const Ref<GameObject>& node, const Transform& root, glm::vec3 from, glm::vec3 to, glm::vec3 front) {
    GameObject* n = node.tryGet();
    if (!n) return;
    const glm::vec3 bone = to - from;
    const glm::vec3 down = glm::dot(bone, bone) > 1e-10f ? glm::normalize(bone) : -kUp;
    n->transform().SetPositionAndRotation(root.TransformPoint(from), root.rotation() * AxesRotation(-down, front));
}

void PlaceNode(const Ref<GameObject>& node, const Transform& root, glm::vec3 at, glm::quat turn) {
    if (GameObject* n = node.tryGet()) n->transform().SetPositionAndRotation(root.TransformPoint(at), root.rotation() * turn);
}

}  // namespace

void FigureRig::Reflect(TypeBuilder<FigureRig>& t) {
    t.Field("hips", &FigureRig::hips)
        .Field("torso", &FigureRig::torso)
        .Field("head", &FigureRig::head)
        .Field("leftUpperArm", &FigureRig::leftUpperArm)
        .Field("leftForearm", &FigureRig::leftForearm)
        .Field("leftHand", &FigureRig::leftHand)
        .Field("rightUpperArm", &FigureRig::rightUpperArm)
        .Field("rightForearm", &FigureRig::rightForearm)
        .Field("rightHand", &FigureRig::rightHand)
        .Field("leftThigh", &FigureRig::leftThigh)
        .Field("leftShin", &FigureRig::leftShin)
        .Field("leftFoot", &FigureRig::leftFoot)
        .Field("rightThigh", &FigureRig::rightThigh)
        .Field("rightShin", &FigureRig::rightShin)
        .Field("rightFoot", &FigureRig::rightFoot)
        .Field("spineLength", &FigureRig::spineLength)
        .Field("shoulderWidth", &FigureRig::shoulderWidth)
        .Field("hipWidth", &FigureRig::hipWidth)
        .Field("upperArmLength", &FigureRig::upperArmLength)
        .Field("forearmLength", &FigureRig::forearmLength)
        .Field("thighLength", &FigureRig::thighLength)
        .Field("shinLength", &FigureRig::shinLength)
        .Field("ankleHeight", &FigureRig::ankleHeight)
        .Field("aimLayer", &FigureRig::aimLayer)
        .Field("aimLeftHand", &FigureRig::aimLeftHand)
        .Field("aimRightHand", &FigureRig::aimRightHand)
        .Field("ledgeLayer", &FigureRig::ledgeLayer)
        .Field("ledgeLeftHand", &FigureRig::ledgeLeftHand)
        .Field("ledgeRightHand", &FigureRig::ledgeRightHand);
}

void FigureRig::OnEnable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Add(*this);
}

void FigureRig::OnDisable() {
    if (AnimationSystem* s = AnimationSystem::Current()) s->Remove(*this);
}

void FigureRig::Start() {
    animator_ = gameObject().GetComponentInParent<Animator>();
    aimLayerIndex_ = animator_ && !aimLayer.empty() ? animator_->GetLayerIndex(aimLayer) : -1;
    ledgeLayerIndex_ = animator_ && !ledgeLayer.empty() ? animator_->GetLayerIndex(ledgeLayer) : -1;
}

glm::vec3 FigureRig::LeanToReach(glm::vec3 body, glm::vec3 up, glm::vec3 leftHandAt, glm::vec3 rightHandAt) const {
    const float arm = (upperArmLength + forearmLength) * 0.99f;
    // How far the hand on `sideSign`'s side (-1 left, +1 right) is out of reach.
    auto shortfall = [&](glm::vec3 u, float sideSign, glm::vec3 hand) {
        const glm::vec3 side = AxesRotation(u, kFront) * kRight;
        const glm::vec3 shoulder = body + u * (spineLength - kShoulderDrop) + side * (sideSign * shoulderWidth * 0.5f);
        return glm::length(hand - shoulder) - arm;
    };
    // The hand furthest out of reach leads; the other gets as near as it can.
    const bool leftLeads = shortfall(up, -1.0f, leftHandAt) > shortfall(up, 1.0f, rightHandAt);
    const float sign = leftLeads ? -1.0f : 1.0f;
    const glm::vec3 hand = leftLeads ? leftHandAt : rightHandAt;
    if (shortfall(up, sign, hand) <= 0.0f) return up;
    glm::vec3 toward = hand - body;
    if (glm::dot(toward, toward) < 1e-6f) return up;
    toward = glm::normalize(toward);
    auto bent = [&](float t) { return glm::normalize(up + (toward - up) * t); };
    if (shortfall(toward, sign, hand) > 0.0f) return toward;  // as near as a bend gets it
    // The least bend that reaches (halving the interval).
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 12; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (shortfall(bent(mid), sign, hand) > 0.0f ? lo : hi) = mid;
    }
    return bent(hi);
}

glm::vec3 FigureRig::PartOffset(int part) const {
    const Animator* a = animator_.tryGet();
    if (!a || !a->controller) return kStanding[part];
    return transform().InverseTransformPoint(a->GetBodyPartPosition(static_cast<AvatarTarget>(part)));
}

void FigureRig::Apply() {
    const Transform& root = transform();
    const glm::vec3 body = PartOffset(static_cast<int>(AvatarTarget::Body));
    const glm::vec3 leftFootAt = PartOffset(static_cast<int>(AvatarTarget::LeftFoot)) + kUp * ankleHeight;
    const glm::vec3 rightFootAt = PartOffset(static_cast<int>(AvatarTarget::RightFoot)) + kUp * ankleHeight;
    glm::vec3 leftHandAt = PartOffset(static_cast<int>(AvatarTarget::LeftHand));
    glm::vec3 rightHandAt = PartOffset(static_cast<int>(AvatarTarget::RightHand));
    // Layers that hold the hands somewhere of their own, by their weights.
    if (const Animator* a = animator_.tryGet()) {
        const int layers[2] = {ledgeLayerIndex_, aimLayerIndex_};
        const glm::vec3 lefts[2] = {ledgeLeftHand, aimLeftHand}, rights[2] = {ledgeRightHand, aimRightHand};
        for (int i = 0; i < 2; ++i) {
            if (layers[i] < 0) continue;
            const float w = Mathf::Clamp01(a->GetLayerWeight(layers[i]));
            leftHandAt += (lefts[i] - leftHandAt) * w;
            rightHandAt += (rights[i] - rightHandAt) * w;
        }
    }

    // The spine leans along the line from the feet to the hips (upright over the feet,
    // lying down when the hips fall away from them), and bends on toward the hands as far
    // as the arms need to reach them (a hand on a wall below the hips).
    // A figure without legs (a drone's body) or arms leans for neither.
    const glm::vec3 feet = (leftFootAt + rightFootAt) * 0.5f;
    glm::vec3 up = body - feet;
    up = glm::dot(up, up) > 1e-6f && (leftThigh || rightThigh) ? glm::normalize(up) : kUp;
    if (leftUpperArm || rightUpperArm) up = LeanToReach(body, up, leftHandAt, rightHandAt);
    const glm::quat spine = AxesRotation(up, kFront);
    const glm::vec3 side = spine * kRight, chestFront = spine * kFront;
    const glm::quat facing = AxesRotation(kUp, kFront);
    PlaceNode(hips, root, body, spine);
    PlaceNode(torso, root, body, spine);
    const glm::vec3 neck = body + up * spineLength;
    PlaceNode(head, root, neck, spine);

    // Arms from the shoulders: elbows back and a little out; legs from the hips: knees
    // to the front.
    auto limb = [&](glm::vec3 start, glm::vec3 target, float upper, float lower, glm::vec3 hint,
                    const Ref<GameObject>& upperNode, const Ref<GameObject>& lowerNode, const Ref<GameObject>& endNode,
                    bool isFoot) {
        const TwoBonePose pose = ReachTwoBones(start, target, upper, lower, hint);
        PlaceBone(upperNode, root, start, pose.middle, chestFront);
        PlaceBone(lowerNode, root, pose.middle, pose.end, chestFront);
        if (isFoot)
            PlaceNode(endNode, root, pose.end, facing);
        else
            PlaceBone(endNode, root, pose.end, pose.end + (pose.end - pose.middle), chestFront);
    };
    const glm::vec3 shoulder = neck - up * kShoulderDrop;
    const glm::vec3 hipJoint = body - up * 0.05f;
    const float halfShoulders = shoulderWidth * 0.5f, halfHips = hipWidth * 0.5f;
    limb(shoulder - side * halfShoulders, leftHandAt, upperArmLength, forearmLength, -chestFront - side * 0.3f,
         leftUpperArm, leftForearm, leftHand, false);
    limb(shoulder + side * halfShoulders, rightHandAt, upperArmLength, forearmLength, -chestFront + side * 0.3f,
         rightUpperArm, rightForearm, rightHand, false);
    limb(hipJoint - side * halfHips, leftFootAt, thighLength, shinLength, chestFront + kFront, leftThigh, leftShin,
         leftFoot, true);
    limb(hipJoint + side * halfHips, rightFootAt, thighLength, shinLength, chestFront + kFront, rightThigh, rightShin,
         rightFoot, true);
}

}  // namespace engine

COURIER_TYPE(engine::FigureRig)
