/*
 * Checks the guiding arrow through a whole delivery: it rides 0.3 above the player, points at the
 * package, then at the delivery zone, and hides after the hand-over. Each test loads its own yard,
 * because the order in which the indicator and the player's scripts run is part of what is tested.
 * The player is walked by input one frame at a time, so that the checks land in the very frame of
 * the pick-up or the hand-over.
 */
#include <glm/geometric.hpp>

#include "game/mission/GuidanceFixture.h"

namespace courier::test {
namespace {

// The script sits on the parent, which moves and turns; the child is what gets shown and hidden.
// The child's name matters, as the last test shows by leaving it out.
const char* const kIndicator = R"([{
    "name": "ObjectiveIndicator",
    "components": [{"type": "ObjectiveindicatorScript", "playerGameobject": "/Player",
                    "collectPackageLocation": "/Package", "deliverPackageLocation": "/DeliveryZone"}],
    "children": [{"name": "Arrow", "position": [0, 1.9, 0]}]}])";

class ObjectiveindicatorScriptTest : public GuidanceFixture {
protected:
    // Left empty on purpose, so that nothing is loaded before a test has chosen its script order.
    void SetUp() override {}
    void Load(Order order) {
        LoadYardWith(kIndicator, order);
        // Taken again on each load, since the pointer belongs to the yard just loaded.
        indicator = &Find("/ObjectiveIndicator").transform();
    }
    // The indicator's forward axis points at the object (a full look-at, tilt included).
    bool PointsAt(std::string_view path) {
        const glm::vec3 to = glm::normalize(Find(path).transform().position() - indicator->position());
        // A dot product above 0.9999 means less than about 0.8 degrees off. It also works for a
        // hidden object, which the pick-up test needs once the package is gone.
        return glm::dot(indicator->forward(), to) > 0.9999f;
    }
    // Walks north from `from` until `arrived` holds, one frame at a time.
    void WalkUntil(glm::vec3 from, const std::function<bool()>& arrived) {
        Place(from, 2);
        inputs->move = {0, 1};
        StepUntil(arrived, 200);
        // Without this the player would keep walking during the steps that follow.
        inputs->move = {0, 0};
    }
    engine::Transform* indicator = nullptr;
};

TEST_F(ObjectiveindicatorScriptTest, RidesJustAboveThePlayerAndPointsAtThePackageThenAtTheZone) {
    Load(Order::AfterPlayer);
    Place({-37, 0, 4});
    EXPECT_EQ(indicator->position(), Position() + glm::vec3(0, 0.3f, 0));
    EXPECT_TRUE(PointsAt("/Package"));
    EXPECT_TRUE(Shown("/ObjectiveIndicator/Arrow"));
    // The package's origin lies on the ground, below the indicator: close by, the arrow
    // tilts down to it.
    Place({-40, 0, 8.5f});
    EXPECT_TRUE(PointsAt("/Package"));
    EXPECT_LT(indicator->forward().y, -0.15f);
}

// An indicator that runs after the mission sees the pick-up in the same frame and already points
// at the zone. One that runs before it has made its turn by then, so it points at the package for
// one more frame.
TEST_F(ObjectiveindicatorScriptTest, InThePickUpFrameTheArrowTurnsToTheZoneThenOrOneFrameLaterByScriptOrder) {
    struct Case {
        Order order;
        bool zoneInPickUpFrame;
    } cases[] = {{Order::AfterPlayer, true}, {Order::BeforePlayer, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order == Order::AfterPlayer ? "indicator after the mission" : "indicator before the mission");
        Load(c.order);
        WalkUntil({-40, 0, 7}, [&] { return !Shown("/Package"); });
        EXPECT_EQ(PointsAt("/DeliveryZone"), c.zoneInPickUpFrame);
        EXPECT_EQ(PointsAt("/Package"), !c.zoneInPickUpFrame);
        Step();
        EXPECT_TRUE(PointsAt("/DeliveryZone"));
        EXPECT_TRUE(Shown("/ObjectiveIndicator/Arrow"));
    }
}

TEST_F(ObjectiveindicatorScriptTest, AfterTheHandOverTheArrowIsHiddenAndStaysHiddenKeepingItsLastFacing) {
    Load(Order::AfterPlayer);
    WalkUntil({-40, 0, 7}, [&] { return !Shown("/Package"); });
    WalkUntil({-40, 0, 17}, [&] { return Get<MainMission>("/Player").IsDelivered(); });
    EXPECT_FALSE(Shown("/ObjectiveIndicator/Arrow")) << "the zone is hidden in the hand-over frame";
    const glm::quat facing = indicator->rotation();
    // The new place would call for another facing, so an unchanged rotation after 120 frames shows
    // that the turning has stopped while the riding goes on.
    Place({-30, 0, 0}, 120);
    EXPECT_FALSE(Shown("/ObjectiveIndicator/Arrow"));
    EXPECT_EQ(indicator->rotation(), facing);
    EXPECT_EQ(indicator->position(), Position() + glm::vec3(0, 0.3f, 0)) << "it still rides with the player";
}

TEST_F(ObjectiveindicatorScriptTest, WithoutAnArrowTheLevelSaysSoOnceAndTheIndicatorStandsStill) {
    LoadYardWith(R"([{"name": "ObjectiveIndicator", "components": [{"type": "ObjectiveindicatorScript",
        "playerGameobject": "/Player", "collectPackageLocation": "/Package", "deliverPackageLocation": "/DeliveryZone"}]}])",
                 Order::AfterPlayer);
    Step(30);
    // Thirty frames but a single error: the missing arrow is reported once, not per frame, and the
    // script does not go on to use it.
    EXPECT_EQ(CountLogContaining("no active object named \"Arrow\"", engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLogContaining("MissingReference", engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace courier::test
