// A jointed figure posed from its animator: two-bone reaching, hands and feet where the
// clips put them (mirrored too), bones that keep their lengths, the aim pose and facing.
#include <glm/geometric.hpp>

#include "AnimatorFixture.h"
#include "engine/animation/FigureRig.h"
#include "engine/animation/TwoBoneReach.h"
#include "engine/math/Vec.h"

namespace courier::test {
namespace {

using engine::AvatarTarget;

enum class Reach { Reaches, TooFar, TooNear };
struct ReachCase {
    const char* name;
    glm::vec3 target;
    glm::vec3 hint;
    Reach reach;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }
class TwoBoneReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(TwoBoneReachTest, TheBonesKeepTheirLengthsAndBendToTheHintsSide) {
    const glm::vec3 start(0.0f, 1.4f, 0.0f);
    const ReachCase& c = GetParam();
    const engine::TwoBonePose p = engine::ReachTwoBones(start, c.target, 0.3f, 0.32f, c.hint);
    EXPECT_NEAR(glm::length(p.middle - start), 0.3f, 1e-4f);
    EXPECT_NEAR(glm::length(p.end - p.middle), 0.32f, 1e-4f);
    if (c.reach == Reach::TooNear) {  // folded as far as the bones let it
        EXPECT_LT(glm::length(p.end - start), 0.03f);
        return;
    }
    if (c.reach == Reach::Reaches) {
        EXPECT_LT(glm::length(p.end - c.target), 1e-4f);
    } else {  // as far as it goes, straight at the target
        EXPECT_NEAR(glm::length(p.end - start), 0.62f, 1e-3f);
        EXPECT_LT(engine::Vec::Angle(p.end - start, c.target - start), 0.1f);
    }
    const glm::vec3 dir = glm::normalize(c.target - start);
    const glm::vec3 hintSide = c.hint - dir * glm::dot(c.hint, dir);
    if (glm::length(hintSide) > 1e-3f) {
        EXPECT_GE(glm::dot(p.middle - start, hintSide), 0.0f);
    }
}
INSTANTIATE_TEST_SUITE_P(
    Limbs, TwoBoneReachTest,
    ::testing::Values(ReachCase{"HangingElbowBack", {0.0f, 0.85f, 0.05f}, {0, 0, -1}, Reach::Reaches},
                      ReachCase{"ForwardKneeBent", {0.0f, 1.0f, 0.4f}, {0, 1, 0}, Reach::Reaches},
                      ReachCase{"OutOfReach", {0.0f, 0.0f, 1.0f}, {0, 1, 0}, Reach::TooFar},
                      ReachCase{"HintAlongTheLimb", {0.0f, 1.0f, 0.0f}, {0, -1, 0}, Reach::Reaches},
                      ReachCase{"TargetAtTheShoulder", {0.0f, 1.4f, 0.0f}, {0, 0, 1}, Reach::TooNear}));

class FigureRigTest : public AnimatorFixture {
protected:
    void SetUp() override {
        AnimatorFixture::SetUp();
        // The game's figure on an object playing the player's controller, facing 40 degrees right.
        LoadScene(R"({"objects": [{"name": "Hero", "position": [2, 0, 3], "rotation": [0, 40, 0],
            "components": [{"type": "Animator", "controller": "assets/animators/Player.json", "applyRootMotion": false}],
            "children": [{"name": "Figure", "prefab": "prefabs/Figure.json"}]}]})");
        rig_ = &Get<engine::FigureRig>("/Hero/Figure");
    }
    glm::vec3 At(std::string_view node) { return Find(std::string("/Hero/Figure/") + std::string(node)).transform().position(); }
    glm::vec3 Part(AvatarTarget t) { return Anim().GetBodyPartPosition(t); }
    // Hands and feet where the pose puts them; every bone as long as the figure says.
    void ExpectReached() {
        const glm::vec3 ankle(0.0f, rig_->ankleHeight, 0.0f);
        EXPECT_LT(glm::length(At("LeftHand") - Part(AvatarTarget::LeftHand)), 0.01f);
        EXPECT_LT(glm::length(At("RightHand") - Part(AvatarTarget::RightHand)), 0.01f);
        EXPECT_LT(glm::length(At("LeftFoot") - Part(AvatarTarget::LeftFoot) - ankle), 0.01f);
        EXPECT_LT(glm::length(At("RightFoot") - Part(AvatarTarget::RightFoot) - ankle), 0.01f);
        ExpectBones();
    }
    void ExpectBones() {
        for (const char* side : {"Left", "Right"}) {
            const std::string s(side);
            EXPECT_NEAR(glm::length(At(s + "Forearm") - At(s + "UpperArm")), rig_->upperArmLength, 1e-3f) << side;
            EXPECT_NEAR(glm::length(At(s + "Hand") - At(s + "Forearm")), rig_->forearmLength, 1e-3f) << side;
            EXPECT_NEAR(glm::length(At(s + "Shin") - At(s + "Thigh")), rig_->thighLength, 1e-3f) << side;
            EXPECT_NEAR(glm::length(At(s + "Foot") - At(s + "Shin")), rig_->shinLength, 1e-3f) << side;
        }
    }
    engine::FigureRig* rig_ = nullptr;
};

TEST_F(FigureRigTest, StandingTheFigureFacesWhereItsObjectFacesWithTheHeadOverTheHips) {
    Step();
    ExpectReached();
    const engine::Transform& hero = Find("/Hero").transform();
    EXPECT_LT(engine::Vec::Angle(Find("/Hero/Figure/Head").transform().forward(), hero.forward()), 0.5f);
    EXPECT_LT(engine::Vec::Angle(Find("/Hero/Figure/LeftFoot").transform().forward(), hero.forward()), 0.5f);
    EXPECT_NEAR(At("Head").x, Part(AvatarTarget::Body).x, 1e-3f);
    EXPECT_GT(At("Head").y, Part(AvatarTarget::Body).y + rig_->spineLength - 1e-3f);
}

TEST_F(FigureRigTest, HandsAndFeetFollowTheClipsThroughWalkingAndRunning) {
    Anim().SetFloat("Speed", 2.0f);
    for (int i = 0; i < 8; ++i) {
        Step(4);
        ExpectReached();
    }
    Anim().SetFloat("Speed", 5.335f);
    for (int i = 0; i < 8; ++i) {
        Step(3);
        ExpectReached();
    }
}

struct MatchedPart {
    const char* move;
    AvatarTarget part;
    float time;  // the move's target-matching time
};
void PrintTo(const MatchedPart& c, std::ostream* os) { *os << c.move; }
class FigureMatchTest : public FigureRigTest, public ::testing::WithParamInterface<MatchedPart> {};

// The part that target matching places is where the matching put it: the vault's hand on
// the wall top well below the hips (the spine bends until the arm reaches), the climb's
// hand on the edge, the step's foot on the step.
TEST_P(FigureMatchTest, ThePartAParkourMoveMatchesIsWhereTheClipPutsIt) {
    const MatchedPart& c = GetParam();
    for (bool mirror : {false, true}) {
        Anim().SetBool("VaultMirror", mirror);
        Anim().Play(c.move, 0, c.time);
        Step();
        const AvatarTarget part = mirror && std::string_view(c.move) == "Vault" ? engine::MirroredTarget(c.part) : c.part;
        const char* node = part == AvatarTarget::LeftHand    ? "LeftHand"
                           : part == AvatarTarget::RightHand ? "RightHand"
                           : part == AvatarTarget::LeftFoot  ? "LeftFoot"
                                                             : "RightFoot";
        const bool foot = part == AvatarTarget::LeftFoot || part == AvatarTarget::RightFoot;
        const glm::vec3 want = Part(part) + glm::vec3(0.0f, foot ? rig_->ankleHeight : 0.0f, 0.0f);
        EXPECT_LT(glm::length(At(node) - want), 0.01f) << (mirror ? "mirrored" : "");
        ExpectBones();
    }
}
INSTANTIATE_TEST_SUITE_P(Moves, FigureMatchTest,
                         ::testing::Values(MatchedPart{"Vault", AvatarTarget::LeftHand, 0.35f},
                                           MatchedPart{"ClimbUp", AvatarTarget::RightHand, 0.25f},
                                           MatchedPart{"StepUp", AvatarTarget::RightFoot, 0.5f},
                                           MatchedPart{"JumpUp", AvatarTarget::RightFoot, 0.55f}));

// The aim layer brings the hands to the rifle's hold, the ledge layer spreads them along
// the wall, each by its weight.
TEST_F(FigureRigTest, HandHoldingLayersMoveTheHandsByTheirWeights) {
    struct Layer {
        const char* name;
        glm::vec3 engine::FigureRig::*hand;
    };
    for (const Layer& l : {Layer{"Aim", &engine::FigureRig::aimRightHand}, Layer{"Ledge", &engine::FigureRig::ledgeRightHand}}) {
        const int layer = Anim().GetLayerIndex(l.name);
        ASSERT_GE(layer, 0) << l.name;
        Anim().SetLayerWeight(layer, 0.0f);
        Step();
        const glm::vec3 rest = At("RightHand");
        const glm::vec3 held = Find("/Hero").transform().TransformPoint(rig_->*l.hand);
        Anim().SetLayerWeight(layer, 0.5f);
        Step();
        EXPECT_LT(glm::length(At("RightHand") - (rest + held) * 0.5f), 0.01f) << l.name;
        Anim().SetLayerWeight(layer, 1.0f);
        Step();
        EXPECT_LT(glm::length(At("RightHand") - held), 0.01f) << l.name;
        ExpectBones();
        Anim().SetLayerWeight(layer, 0.0f);
    }
}

TEST_F(FigureRigTest, DyingLaysTheFigureDown) {
    Anim().SetTrigger("Dying");
    Step(90);  // past the 2 s fall
    EXPECT_LT(At("Head").y, 0.5f);
    EXPECT_LT(At("Torso").y, 0.3f);
    ExpectBones();
}

// A figure of nothing but a body (the drone's model) bobs with its clips and stays upright.
TEST_F(AnimatorFixture, ADroneModelsBodyHoversWithTheClipAndStaysUpright) {
    LoadScene(R"({"objects": [{"name": "Drone", "components": [{"type": "Animator", "controller": "assets/animators/Drone.json"}],
        "children": [{"name": "Model", "prefab": "prefabs/DroneModel.json"}]}]})");
    const engine::Transform& body = Find("/Drone/Model/Body").transform();
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 72; ++i) {  // one 2 s hover
        Step();
        low = std::min(low, body.position().y);
        high = std::max(high, body.position().y);
        EXPECT_LT(engine::Vec::Angle(body.up(), {0, 1, 0}), 0.01f);
    }
    EXPECT_NEAR(high - low, 0.08f, 0.01f);
}

}  // namespace
}  // namespace courier::test
