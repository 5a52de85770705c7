// Reading controllers: the mistakes a content file can make, and the game's own controllers.
#include <fstream>

#include "AnimatorFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Reflection.h"

namespace courier::test {
namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;

// Checks what the controller loader refuses and what it must deliver. Broken "layers" values are
// wrapped into a controller text and read with FromJsonText, which must return nothing and report
// file, place and reason. Two further tests cover a bad file loaded through Content and a text
// nested too deep. Another reads a body part field from scene text, by name and by number. The
// last loads the game's own controllers and looks up the parameters, states and layer counts
// listed for each.
struct BadController {
    const char* layers;  // the "layers" value; the parameters are Speed (float) and Go (trigger)
    const char* error;   // a part of the expected message
};
// A failing case is shown by the message it expects, which tells the cases apart better than the
// JSON would.
void PrintTo(const BadController& c, std::ostream* os) { *os << c.error; }

// FromJsonText is static and needs no scene, so this suite does without the scene fixture.
class ControllerErrorTest : public ::testing::TestWithParam<BadController> {};

TEST_P(ControllerErrorTest, AContentMistakeIsRefusedWithWhereAndWhy) {
    const std::string json = std::string(R"({"type": "AnimatorController",
        "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Go", "type": "Trigger"}], "layers": )") +
                             GetParam().layers + "}";
    engine::LoadErrors errors;
    EXPECT_FALSE(AnimatorController::FromJsonText(json, "bad.json", errors));
    // Has to stop the test when the list is empty, because errors.front() is read below.
    ASSERT_FALSE(errors.empty());
    bool found = false;
    // One mistake may lead to several messages, so the expected part may be in any of them.
    for (const auto& e : errors) found = found || e.find(GetParam().error) != std::string::npos;
    EXPECT_TRUE(found) << "got: " << errors.front();
    // rfind with position 0 can match only at the start, so this is a prefix test: the first
    // message must open with the source name and a path from the root.
    EXPECT_EQ(errors.front().rfind("bad.json: /", 0), 0u) << errors.front();
}

// Paths use an element's name where it has one, as in /layers/L/states/A, and an index where it
// has none, as in transitions[0]. "lenght" is misspelled on purpose. The two thresholds are both
// 1, so equal values count as not rising. 4294967297 is 2^32 + 1, which would turn into a
// harmless-looking 1 if it were cut to 32 bits. A new case should hold a single mistake, so that
// its message cannot come from another one.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ControllerErrorTest,
    ::testing::Values(
        BadController{"[]", "/layers: expected a list of at least one layer"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "lenght": 1}]}])", "/layers/L/states/A.lenght: unknown key"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "loop": true}]}])", "/layers/L/states/A.length: missing required field"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [{"to": "B", "exitTime": 1}]}]}])",
                      "/layers/L/states/A.transitions[0].to: no state \"B\" in layer \"L\""},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [
                          {"to": "A", "conditions": [{"parameter": "Jump", "mode": "If"}]}]}]}])",
                      "conditions[0].parameter: no parameter \"Jump\""},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [
                          {"to": "A", "conditions": [{"parameter": "Speed", "mode": "If"}]}]}]}])",
                      "parameter \"Speed\" is not a bool or a trigger"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [{"to": "A"}]}]}])",
                      "a transition needs conditions or an exit time"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "transitions": [
                          {"to": "A", "conditions": [{"parameter": "Go", "mode": 1}]}]}]}])",
                      "conditions[0].mode: expected \"If\", \"IfNot\""},
        BadController{R"([{"name": "L", "states": [{"name": "A", "blendParameter": "Speed", "motions": [
                          {"name": "m", "threshold": 1, "length": 1}, {"name": "n", "threshold": 1, "length": 1}]}]}])",
                      "/layers/L/states/A/motions/n.threshold: thresholds must rise"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "rootMotion": {"position": [[1.5, [0, 0, 1]]]}}]}])",
                      "rootMotion.position[0]: key time must be a normalized time from 0 to 1"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "bodyParts": {"Head": [[0, [0, 1.7, 0]]]}}]}])",
                      "bodyParts.Head: unknown body part"},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]}])",
                      "a second state \"A\""},
        BadController{R"([{"name": "L", "states": [{"name": "A", "length": 1, "events": [{"time": 0, "function": "F", "int": 4294967297}]}]}])",
                      "/layers/L/states/A.events[0].int: expected an integer, got 4294967297"}));

TEST(ControllerFileTest, AControllerFileWithAMistakeIsReportedWithItsPath) {
    const auto dir = MakeTempDir("anim-content");
    std::filesystem::create_directories(dir / "assets/animators");
    // These streams are temporaries, closed at the end of their statements, so the files are fully
    // written before Content reads them.
    std::ofstream(dir / "project.json") << "{}";
    std::ofstream(dir / "assets/animators/Bad.json")
        << R"({"type": "AnimatorController", "layers": [{"name": "Base", "states": [{"name": "Idle", "length": 0}]}]})";
    engine::Content content(dir);
    engine::LoadErrors errors;
    EXPECT_EQ(content.LoadAsset("assets/animators/Bad.json", errors), nullptr);
    // Exactly one error also shows that a controller without a "parameters" list is accepted.
    ASSERT_EQ(errors.size(), 1u);
    // The message carries the path as it was passed to LoadAsset, not the temporary directory in
    // front of it.
    EXPECT_EQ(errors[0], "assets/animators/Bad.json: /layers/Base/states/Idle.length: must be more than 0 seconds");
    std::filesystem::remove_all(dir);
}

TEST(ControllerFileTest, ATextNestedTooDeepIsRefusedInsteadOfOverflowingTheStack) {
    // The brackets balance, so depth is what is wrong with this text: 100000 levels against a
    // limit of 64. The single error expected below means that reading stops at the limit and adds
    // no complaints about the layers.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    engine::LoadErrors errors;
    EXPECT_FALSE(AnimatorController::FromJsonText(R"({"type": "AnimatorController", "layers": )" + deep + "}", "deep.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "deep.json: lists and objects nest deeper than 64 levels");
}

// A content field that names a body part, as a parkour move's asset does.
class BodyPartHolder : public engine::Component {
public:
    // None of the three objects in the test expects Root, so a field that was skipped on loading
    // would show.
    engine::AvatarTarget part = engine::AvatarTarget::Root;
    static void Reflect(engine::TypeBuilder<BodyPartHolder>& t) { t.Field("part", &BodyPartHolder::part); }
};

// Needs a scene to load components from, but no animator or controller.
class BodyPartNameTest : public SceneFixture {};

TEST_F(BodyPartNameTest, ContentNamesABodyPartByNameOrByNumber) {
    LoadScene(R"({"objects": [{"name": "A", "components": [{"type": "BodyPartHolder", "part": "RightHand"}]},
                              {"name": "B", "components": [{"type": "BodyPartHolder", "part": 4}]},
                              {"name": "C", "components": [{"type": "BodyPartHolder", "part": "RightFoot"}]}]})");
    EXPECT_EQ(Get<BodyPartHolder>("/A").part, engine::AvatarTarget::RightHand);
    // The number in content is the enumerator's value: 4 is LeftHand, and RightFoot below is 3.
    // Reordering AvatarTarget would silently change what such content means.
    EXPECT_EQ(Get<BodyPartHolder>("/B").part, engine::AvatarTarget::LeftHand);
    EXPECT_EQ(static_cast<int>(Get<BodyPartHolder>("/C").part), 3);
}

// The parameters and base states are the least a file must have, since extra ones are not noticed;
// the layer count has to match exactly.
struct GameController {
    const char* file;
    std::vector<std::pair<const char*, AnimatorParameterType>> parameters;
    std::vector<const char*> baseStates;
    int layers;
};
void PrintTo(const GameController& c, std::ostream* os) { *os << c.file; }

// The fixture supplies the engine whose content holds the real files.
class GameControllerTest : public AnimatorFixture, public ::testing::WithParamInterface<GameController> {};

TEST_P(GameControllerTest, TheControllerHasWhatTheGameCallsOnIt) {
    const auto& want = GetParam();
    auto* c = engine().content().Load<AnimatorController>(want.file);
    ASSERT_TRUE(c);
    EXPECT_EQ(static_cast<int>(c->layers().size()), want.layers);
    for (const auto& [name, type] : want.parameters) {
        const int i = c->FindParameter(engine::AnimatorHash(name));
        // Stops the test on a missing parameter, since a negative index cast to size_t would read
        // far outside the list. States below are only checked for presence, so all missing ones
        // are reported in one run.
        ASSERT_GE(i, 0) << name;
        EXPECT_EQ(c->parameters()[static_cast<size_t>(i)].type, type) << name;
    }
    for (const char* state : want.baseStates) EXPECT_GE(c->layers()[0].FindState(engine::AnimatorHash(state)), 0) << state;
}

using T = AnimatorParameterType;
// Names are looked up by hash, so spelling has to agree to the letter between this table and the
// file, "Dissappointed" included. A parameter and a state may share a name, as Dying, Talk and Aim
// do, because they are searched separately. When a controller gains or loses a layer, the last
// number changes with it.
INSTANTIATE_TEST_SUITE_P(
    Content, GameControllerTest,
    ::testing::Values(
        GameController{"assets/animators/Player.json",
                       {{"Speed", T::Float}, {"MotionSpeed", T::Float}, {"Grounded", T::Bool}, {"Jump", T::Bool},
                        {"FreeFall", T::Bool}, {"VaultMirror", T::Bool}, {"Dying", T::Trigger}},
                       {"Locomotion", "JumpStart", "InAir", "JumpLand", "StepUp", "JumpUp", "ClimbUp", "Vault", "Dying"},
                       3},
        GameController{"assets/animators/Npc.json",
                       {{"Excited", T::Trigger}, {"Happy", T::Trigger}, {"Neutral", T::Trigger}, {"Dissappointed", T::Trigger},
                        {"NotHappy", T::Trigger}, {"Angry", T::Trigger}, {"Hit", T::Trigger}, {"Dead", T::Trigger},
                        {"Talk", T::Trigger}},
                       {"Idle", "Talk", "Hit", "Dead"},
                       1},
        GameController{"assets/animators/Drone.json", {{"Aim", T::Bool}}, {"Hover", "Aim"}, 1},
        GameController{"assets/animators/MenuCharacter.json", {{"Play", T::Trigger}}, {"Idle", "Play"}, 1}));

}  // namespace
}  // namespace courier::test

// Stands outside the namespaces and still reaches the class, because names in an unnamed namespace
// are visible through the one around it.
COURIER_TYPE(courier::test::BodyPartHolder)
