#pragma once
// Poses a jointed figure (the nodes of a player, NPC or menu character model) from the body
// parts its Animator's pose gives: the hips at the Body part, the spine leaning from the
// feet toward it (and on toward hands out of the arms' reach), arms and legs reaching the hands and feet with two bones each (elbows
// bend back, knees forward), the head on the spine. Where the layers named `ledgeLayer`
// and `aimLayer` have weight, the hands move toward their poses (arms spread on a ledge, a
// rifle held at the shoulder). Every node is optional: a figure without legs or arms (a
// drone's body on its hips node) stays upright.
//
// Each node is placed at the joint its bone starts from and turned so that its -y axis
// runs along the bone and its +z faces the figure's front: content hangs the meshes below
// a node, sized to the lengths given here. The torso node's +y runs up the spine; hips,
// head and feet face the figure's front. Posed in frame step 5 after the animators and
// before the rigs (a head look turns the head the figure placed).
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"

namespace engine {

class Animator;

class FigureRig : public Component {
public:
    Ref<GameObject> hips, torso, head;
    Ref<GameObject> leftUpperArm, leftForearm, leftHand, rightUpperArm, rightForearm, rightHand;
    Ref<GameObject> leftThigh, leftShin, leftFoot, rightThigh, rightShin, rightFoot;
    float spineLength = 0.5f;     // metres from the hips to the base of the neck
    float shoulderWidth = 0.38f;  // metres between the shoulder joints
    float hipWidth = 0.2f;        // metres between the hip joints
    float upperArmLength = 0.3f;  // metres
    float forearmLength = 0.32f;  // metres, to the wrist
    float thighLength = 0.48f;    // metres
    float shinLength = 0.46f;     // metres, to the ankle
    float ankleHeight = 0.08f;    // metres of the ankle above the foot's ground point
    std::string aimLayer = "Aim";
    glm::vec3 aimLeftHand{-0.05f, 1.32f, 0.62f};  // hand offsets from the root at full aim
    glm::vec3 aimRightHand{0.14f, 1.3f, 0.3f};
    std::string ledgeLayer = "Ledge";                // its weight spreads the arms along the wall behind
    glm::vec3 ledgeLeftHand{-0.62f, 1.25f, -0.12f};  // hand offsets from the root on a ledge
    glm::vec3 ledgeRightHand{0.62f, 1.25f, -0.12f};

    static void Reflect(TypeBuilder<FigureRig>& t);

    // Poses the nodes for this frame; the animation system calls it.
    void Apply();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationSystem;
    glm::vec3 PartOffset(int part) const;
    glm::vec3 LeanToReach(glm::vec3 body, glm::vec3 up, glm::vec3 leftHandAt, glm::vec3 rightHandAt) const;
    Ref<Animator> animator_;
    int aimLayerIndex_ = -1;
    int ledgeLayerIndex_ = -1;
    int registryIndex_ = -1;
};

}  // namespace engine
