// NPC reactions: the buyer's mood bands, its reaction at the hand-over, override lines,
// passers-by, the talk step and the talk zone.
#include <set>

#include <gtest/gtest.h>

#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "game/mission/NpcHeadLook.h"
#include "game/support/FieldAccess.h"
#include "game/mission/NpcFixture.h"

namespace courier::test {
namespace {

// It lies about 14 units from the origin, so an NPC placed here meets the player only when a test
// moves the player over.
const glm::vec3 kFarAway{10, 0, -10};  // far from the player's start and the delivery run

// Both accessors return references into the live components, found by type and field name, so a
// test can overwrite a value as well as read it. Call them again after each load instead of
// keeping the reference, because they belong to the yard that was loaded at the time.
class NpcInteractableTest : public NpcFixture {
protected:
    float& Countdown() { return FieldOf<float>(*controller, "ThirdPersonController", "gameTimer"); }
    int& DialogueNumber(std::string_view npc) {
        return FieldOf<int>(Get<NpcInteractable>(npc), "NpcInteractable", "dialogueNumber");
    }
};

// One row per load: the line, icon and animator state must all agree for the same share. The icon
// is a sprite's file name without folder and extension, and it can differ from the state, as in
// "Happy" with "Excited".
struct MoodCase {
    float start;   // the countdown's start value
    float share;   // of the start value left when the buyer is talked to
    const char* line;
    const char* icon;
    const char* state;
};

// The share picks the band, not the seconds. The last two bands are pinned from both sides: 0.3 of
// 150 is 45 s and still gives L3, while 0.29 is 43.5 s and gives L4. The row that starts at 0 has
// no share to compute, and it must give the best mood, not the angry one that 0 s left of 150
// gives.
TEST_F(NpcInteractableTest, TheBuyersMoodFollowsTheShareOfTheCountdownLeftAtTheBandEdges) {
    const MoodCase cases[] = {
        {150, 0.75f, "L0", "Happy", "Excited"},       {150, 0.6f, "L1", "Happy", "Happy"},
        {150, 0.5f, "L2", "Neutral", "Neutral"},      {150, 0.3f, "L3", "Dissappointed", "Dissappointed"},
        {150, 0.29f, "L4", "Angry", "NotHappy"},      {150, 0.0f, "L4", "Angry", "NotHappy"},
        {0, 0.0f, "L0", "Happy", "Excited"},
    };
    for (const MoodCase& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.share) + " of " + std::to_string(c.start));
        // The start value has to come in with the scene, since the share is measured against it.
        // Writing the countdown later changes only what is left, so each case needs its own load.
        LoadYardWith({{"Buyer", kFarAway, Buyer()}},
                     YardWith("ThirdPersonController", R"({"gameTimer": )" + std::to_string(c.start) + "}"));
        engine::Time::timeScale = 0.0f;  // the countdown holds exactly where it is put
        Countdown() = c.start * c.share;
        Step();
        TalkTo("/Buyer");
        const auto bubbles = Bubbles("/Buyer");
        ASSERT_EQ(bubbles.size(), 1u);
        EXPECT_EQ(BubbleText(*bubbles[0]), c.line);
        EXPECT_EQ(BubbleIcon(*bubbles[0]), std::string("assets/sprites/") + c.icon + ".json");
        // Time must run again before the state is checked: the bubble is there at once, but the
        // animator gets two frames to reach its state. The scale is a static value and outlives
        // this case unless it is put back.
        engine::Time::timeScale = 1.0f;
        Step(2);
        EXPECT_TRUE(InState("/Buyer", c.state));
    }
}

// Two kinds of line are told apart by counting. The first talk adds the mood and then the
// override, in that order, which makes two bubbles; the second adds the override alone, which
// makes three. No time to speak of has passed, so the mood is L0.
TEST_F(NpcInteractableTest, TheBuyerTellsItsMoodOnceAndAnOverrideLineEveryTime) {
    LoadYardWith({{"Buyer", kFarAway,
                   Buyer(R"(, "overrideDialogueNpc": true, "overrideDialogueCustormerNpc": "Thanks!", "iconType": "Angry",
                           "reactionAnimation": "Talk")")}});
    Step();
    TalkTo("/Buyer");
    auto bubbles = Bubbles("/Buyer");
    // The size is asserted before indexing, so a missing bubble ends the test instead of reading
    // past the end.
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(BubbleText(*bubbles[0]), "L0");
    EXPECT_EQ(BubbleText(*bubbles[1]), "Thanks!");
    EXPECT_EQ(BubbleIcon(*bubbles[1]), "assets/sprites/Angry.json");
    TalkTo("/Buyer");
    bubbles = Bubbles("/Buyer");
    ASSERT_EQ(bubbles.size(), 3u);
    EXPECT_EQ(BubbleText(*bubbles[2]), "Thanks!");
}

// Coming near is remembered: the player walks up, goes back to the origin, and the buyer still
// reacts at a hand-over far away from it. Without the visit the same delivery brings no bubble.
TEST_F(NpcInteractableTest, TheBuyerReactsAtTheHandOverOnlyAfterThePlayerCameNear) {
    for (bool cameNear : {false, true}) {
        SCOPED_TRACE(cameNear ? "came near" : "never near");
        LoadYardWith({{"Buyer", kFarAway, Buyer()}});
        Step();
        if (cameNear) {
            Place(kFarAway + glm::vec3(2.5f, 0, 0), 3);  // within 3 units, not in talking reach
            Place({0, 0, 0}, 3);
        }
        // Being near makes the buyer say nothing by itself, so a bubble counted after the delivery
        // can only come from the hand-over.
        EXPECT_TRUE(Bubbles("/Buyer").empty());
        Deliver(1);
        EXPECT_EQ(Bubbles("/Buyer").size(), cameNear ? 1u : 0u);
        Step(20);  // the player stays away: nothing more
        EXPECT_EQ(Bubbles("/Buyer").size(), cameNear ? 1u : 0u);
    }
}

TEST_F(NpcInteractableTest, AfterTheHandOverABuyerBesideThePlayerIsAskedEveryFrameAndFollowsThem) {
    LoadYardWith({{"Buyer", {-42, 0, 20},
                   Buyer(R"(, "overrideDialogueNpc": true, "overrideDialogueCustormerNpc": "Hi", "iconType": "Happy")")}});
    Deliver(0);
    // The count at the hand-over is only a baseline. The test measures what the next frames add,
    // so it does not depend on how many bubbles that frame made.
    const size_t atHandOver = Bubbles("/Buyer").size();
    Step(3);
    // Three more frames, one override bubble each (the mood was told once).
    EXPECT_EQ(Bubbles("/Buyer").size(), atHandOver + 3);
    // Counts L0 over all bubbles, those of the hand-over frame included. The comparison is
    // evaluated first and adds 1 or 0.
    int moods = 0;
    for (auto* b : Bubbles("/Buyer")) moods += BubbleText(*b) == "L0";
    EXPECT_EQ(moods, 1);
    // The look target should sit at head height, 1.6 above the player's position. The 0.2
    // tolerance leaves room for a target that is still closing in.
    const glm::vec3 target = Find("/Buyer/LookTarget").transform().position();
    EXPECT_NEAR(glm::distance(target, Position() + glm::vec3(0, 1.6f, 0)), 0.0f, 0.2f);
}

// The number is not a plain index into the lines: 0 says "B" and 1 says "A", while 2 and 3 say "C"
// and "D". Numbers 4 and 5 are valid choices with six lines, yet they give no bubble and leave the
// animator in Idle.
TEST_F(NpcInteractableTest, APasserBySaysTheLineOfItsNumberAndFromTheFifthOnOnlyTurnsItsHead) {
    const char* lines = R"("dialogueNpc": ["A", "B", "C", "D", "E", "F"])";
    struct Case { int number; const char* line; const char* icon; const char* state; };
    const Case cases[] = {{0, "B", "Neutral", "Neutral"}, {1, "A", "Happy", "Happy"},
                          {2, "C", "Dissappointed", "Dissappointed"}, {3, "D", "Angry", "Angry"},
                          {4, nullptr, nullptr, "Idle"}, {5, nullptr, nullptr, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        LoadYardWith({{"Walker", kFarAway, lines}});
        Step();
        // Read before it is overwritten, to check that the level's own choice lies within the six
        // lines. The write below then forces the case, so the outcome does not hang on chance.
        const int chosen = DialogueNumber("/Walker");
        EXPECT_GE(chosen, 0);
        EXPECT_LT(chosen, 6);
        DialogueNumber("/Walker") = c.number;
        TalkTo("/Walker");
        const auto bubbles = Bubbles("/Walker");
        // A null line marks a silent case; its icon is null too and must not be joined into a
        // path.
        if (c.line) {
            ASSERT_EQ(bubbles.size(), 1u);
            EXPECT_EQ(BubbleText(*bubbles[0]), c.line);
            EXPECT_EQ(BubbleIcon(*bubbles[0]), std::string("assets/sprites/") + c.icon + ".json");
        } else {
            EXPECT_TRUE(bubbles.empty());
        }
        // Ten frames give the head look time to fade in past 0.9, which is checked for the silent
        // numbers as well.
        Step(10);
        EXPECT_TRUE(InState("/Walker", c.state));
        // The head look fades in whatever was said.
        EXPECT_GT(Get<engine::Rig>("/Walker/HeadRig").weight, 0.9f);
    }
}

// The choice is random, so only its range and some variety can be tested. If twelve walkers drew
// evenly and independently from three lines, all would agree about once in 177,000 runs (3 to the
// power of 11).
TEST_F(NpcInteractableTest, PassersByChooseTheirLineAtLevelStartFromAllTheirLines) {
    std::vector<NpcSpec> walkers;
    for (int i = 0; i < 12; ++i)
        walkers.push_back({"W" + std::to_string(i), kFarAway + glm::vec3(i, 0, 0), R"("dialogueNpc": ["A", "B", "C"])"});
    // A shorter list shows that the range follows each NPC's own number of lines: 2 would be valid
    // for the others but not here.
    walkers.push_back({"Two", kFarAway, R"("dialogueNpc": ["A", "B"])"});
    LoadYardWith(walkers);
    Step();
    std::set<int> seen;
    for (int i = 0; i < 12; ++i) {
        const int n = DialogueNumber("/W" + std::to_string(i));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        seen.insert(n);
    }
    EXPECT_GT(seen.size(), 1u);
    const int two = DialogueNumber("/Two");
    EXPECT_TRUE(two == 0 || two == 1);
}

TEST_F(NpcInteractableTest, TheInteractInputAsksEveryNpcColliderInReachAndIsClearedEvenWithNobodyThere) {
    // A passer-by with a second collider on its own object: the query finds it twice.
    LoadYardWithObjects({NpcJson({"Walker", {1.5f, 0, 0}, R"("dialogueNpc": ["A", "B"])"}),
                         R"({"name": "Twice", "position": [-1.5, 0, 0], "components": [
                              {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]},
                              {"type": "BoxCollider", "size": [0.4, 0.4, 0.4], "center": [0, 1.5, 0]},
                              {"type": "Animator", "controller": "assets/animators/Npc.json"},
                              {"type": "NpcHeadLook", "rig": "/Twice/HeadRig", "headLookTransform": "/Twice/Look"},
                              {"type": "NpcHealth", "healthNpc": 1},
                              {"type": "NpcInteractable", "playerGameObject": "/Player", "dialogueNpc": ["A", "B"]}],
                            "children": [{"name": "Look", "position": [0, 1.6, 2]},
                                         {"name": "Head", "position": [0, 1.6, 0]},
                                         {"name": "HeadRig", "components": [{"type": "Rig", "weight": 0, "aimNode": "/Twice/Head", "target": "/Twice/Look"}]}]})",
                         NpcJson({"Far", {4, 0, 0}, R"("dialogueNpc": ["A", "B"])"})});
    // The walker and the double-collider NPC stand 1.5 units to either side, the third NPC 4 units
    // away. One press therefore gives 1, 2 and 0 bubbles: NPCs are asked once per collider found,
    // with no merging of duplicates.
    Step(3);
    inputs->interact = true;
    Step();
    EXPECT_FALSE(inputs->interact);
    EXPECT_EQ(Bubbles("/Walker").size(), 1u);
    EXPECT_EQ(Bubbles("/Twice").size(), 2u);
    EXPECT_TRUE(Bubbles("/Far").empty());

    // With an empty query the input must still be cleared. If it stayed set, the next NPC the
    // player came near would be asked without a new press.
    Place({-40, 0, -10}, 3);  // nobody within reach
    inputs->interact = true;
    Step();
    EXPECT_FALSE(inputs->interact);
    EXPECT_EQ(Bubbles("/Walker").size(), 1u);
}

TEST_F(NpcInteractableTest, TheTalkButtonShowsInsideATalkZoneOnly) {
    LoadYardWith({{"Walker", kFarAway, R"("dialogueNpc": ["A", "B"])"}});
    Step(2);
    // The reference is taken once and stays good, because the yard is not loaded again; only the
    // button's active flag changes as the player enters and leaves.
    engine::GameObject& button = Find("/HUD/InteractButton");
    EXPECT_FALSE(button.activeSelf());
    Place(kFarAway + glm::vec3(1.5f, 0, 0), 3);
    EXPECT_TRUE(button.activeSelf());
    Place({0, 0, 0}, 3);
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(NpcInteractableTest, AWatcherKeepsItsHeadOnItsObjectWhereverItGoes) {
    LoadYardWithObjects({R"({"prefab": "prefabs/Npc.json", "name": "Watcher", "position": [10, 0, -10], "overrides": {"": {
        "components": {"NpcInteractable": {"dialogueNpc": ["A", "B"]}},
        "addComponents": [{"type": "AnimeHeadlookControlScript", "npcHeadLookObj": "/Player/VistarigCameraTarget"}]}}})"});
    // Both places are out of talking distance, about 14 and 4.5 units away, and no input is
    // pressed, so neither a talk nor a close approach drives the head. Ten frames at each also let
    // the rig's weight rise.
    for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(12, 0, -6)}) {
        Place(p, 10);
        EXPECT_LT(glm::distance(Find("/Watcher/LookTarget").transform().position(),
                                Find("/Player/VistarigCameraTarget").transform().position()), 1e-4f);
    }
    EXPECT_GT(Get<engine::Rig>("/Watcher/HeadRig").weight, 0.9f);
    // The head itself faces the player's head.
    const glm::vec3 head = Find("/Watcher/Figure/Head").transform().position();
    const glm::vec3 toPlayer = glm::normalize(Find("/Player/VistarigCameraTarget").transform().position() - head);
    // A dot product of 0.95 allows about 18 degrees off, since the weight is only known to be
    // above 0.9 and the head need not be fully turned.
    EXPECT_GT(glm::dot(Find("/Watcher/Figure/Head").transform().forward(), toPlayer), 0.95f);
}

}  // namespace
}  // namespace courier::test
