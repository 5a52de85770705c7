/*
 * Walks the yard's player through the pick-up and the hand-over and checks what the mission shows
 * at each stage. WalkInto moves the player by its normal input until a condition holds, so the
 * yard's own triggers drive the mission. The package has to be collected before the delivery, and
 * the complete screen follows after a wait in game time. Time scale is changed to pause that wait
 * or to hurry the countdown.
 */
#include "engine/ui/EventSystem.h"
#include "game/mission/MainMission.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

// Labels are compared as raw text, so colour tags and spacing must match exactly, including the
// space inside the tag before "buyer".
constexpr const char* kCollect = "<color=#FF1E00>Find</color> and collect the <color=#FF1E00>package</color>";
constexpr const char* kDeliver = "Deliver the <color=#FFC54D>package</color> to the<color=#FFC54D> buyer</color>";
constexpr const char* kDelivered = "<color=#53BF9D>package delivered</color>";

class MainMissionTest : public YardFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the lookup below needs its scene loaded.
        YardFixture::SetUp();
        mission = &Get<MainMission>("/Player");
    }
    bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
    // Walks the player from just outside a trigger into it; returns the frames it took.
    int WalkInto(glm::vec3 from, std::function<bool()> arrived) {
        Place(from);
        inputs->move = {0, 1};
        int frames = 0;
        // The condition is tested before each step, so one that already holds returns 0. The limit
        // of 200 frames ends the walk if the trigger is never reached.
        while (!arrived() && frames < 200) {
            Step();
            ++frames;
        }
        // Releases the stick so that later steps do not carry the player on into other triggers.
        inputs->move = {0, 0};
        return frames;
    }
    MainMission* mission = nullptr;
};

TEST_F(MainMissionTest, CollectCarryAndHandOverShowTheirTextsAndObjectsAtTheEndOfEachFrame) {
    Step();
    EXPECT_EQ(Label("/HUD/TaskText"), kCollect);
    EXPECT_TRUE(Shown("/Package"));
    EXPECT_FALSE(Shown("/DeliveryZone"));
    EXPECT_FALSE(Shown("/Player/Bag"));
    EXPECT_FALSE(Shown("/LevelCompleteCanvas"));
    EXPECT_FALSE(Shown("/LevelCompletedBanner"));
    EXPECT_FALSE(Shown("/Effects/CollectVolume"));

    WalkInto({-40, 0, 7}, [&] { return !Shown("/Package"); });
    // The pick-up frame already ends carrying.
    EXPECT_EQ(Label("/HUD/TaskText"), kDeliver);
    EXPECT_TRUE(Shown("/DeliveryZone"));
    EXPECT_TRUE(Shown("/Player/Bag"));
    EXPECT_TRUE(Shown("/Effects/CollectVolume"));
    // The line logs the state from before this pick-up, hence False the first time.
    EXPECT_EQ(CountLog("is collected = False"), 1);
    Step(static_cast<int>(0.5f / kFrame) + 1);
    EXPECT_FALSE(Shown("/Effects/CollectVolume")) << "the pick-up flash lasts 0.5 s";

    WalkInto({-40, 0, 17}, [&] { return mission->IsDelivered(); });
    EXPECT_EQ(Label("/HUD/TaskText"), kDelivered);
    EXPECT_FALSE(Shown("/DeliveryZone"));
    EXPECT_FALSE(Shown("/Player/Bag"));
    // The heading and the selected button are set at the hand-over already, while the canvas
    // itself stays hidden until the wait ends.
    EXPECT_EQ(Label("/LevelCompleteCanvas/Heading"), "Delivered");
    EXPECT_EQ(engine::EventSystem::Current()->currentSelectedGameObject(), &Find("/LevelCompleteCanvas/PlayAgainButton"));
    EXPECT_TRUE(Shown("/Effects/DeliverVolume"));
}

TEST_F(MainMissionTest, TheCompleteScreenComesThreeScaledSecondsAfterTheHandOverFrameAndStopsTime) {
    WalkInto({-40, 0, 7}, [&] { return !Shown("/Package"); });
    WalkInto({-40, 0, 17}, [&] { return mission->IsDelivered(); });
    EXPECT_FALSE(Shown("/LevelCompletedBanner")) << "the wait starts the frame after the hand-over";
    // A pause in between stands the wait still.
    engine::Time::timeScale = 0.0f;
    Step(50);
    EXPECT_FALSE(Shown("/LevelCompleteCanvas"));
    engine::Time::timeScale = 1.0f;
    // Rounded up to whole frames: at 1/64 s a frame, 3 s would be 192. One frame fewer must still
    // show the banner, and two more must bring the screen, allowing for the wait's start a frame
    // late.
    const int frames = static_cast<int>(std::ceil(3.0f / kFrame));
    Step(frames - 1);
    EXPECT_TRUE(Shown("/LevelCompletedBanner"));
    EXPECT_FALSE(Shown("/LevelCompleteCanvas"));
    Step(2);
    EXPECT_TRUE(Shown("/LevelCompleteCanvas"));
    EXPECT_FALSE(Shown("/LevelCompletedBanner"));
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // Nothing after the hand-over brings back the carry text or the bag.
    Step(5);
    EXPECT_EQ(Label("/HUD/TaskText"), kDelivered);
    EXPECT_FALSE(Shown("/Player/Bag"));
}

TEST_F(MainMissionTest, ASecondCollectTriggerOnlyWritesTheDebugLineWithTrue) {
    WalkInto({-40, 0, 7}, [&] { return !Shown("/Package"); });
    // The package is gone by now, so this start at x = -45 leads to a different collect trigger.
    // The mission is already carrying and logs True.
    WalkInto({-45, 0, 7}, [&] { return CountLog("is collected = True") > 0; });
    EXPECT_EQ(CountLog("is collected = False"), 1);
    EXPECT_EQ(CountLog("is collected = True"), 1);
    EXPECT_EQ(Label("/HUD/TaskText"), kDeliver);
}

TEST_F(MainMissionTest, ALevelWhoseCountdownRanOutStillCompletes) {
    // Runs the countdown out in a quarter of the frames; normal speed returns before the walks.
    engine::Time::timeScale = 4.0f;
    StepUntil([&] { return controller->GameTimer() == 0.0f; }, 2000);
    engine::Time::timeScale = 1.0f;
    WalkInto({-40, 0, 7}, [&] { return !Shown("/Package"); });
    WalkInto({-40, 0, 17}, [&] { return mission->IsDelivered(); });
    EXPECT_EQ(Label("/HUD/TaskText"), kDelivered);
}

}  // namespace
}  // namespace courier::test
