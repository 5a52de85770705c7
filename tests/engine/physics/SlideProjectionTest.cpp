// One bend of collide-and-slide, with no world: walls, steep and walkable slopes,
// ceilings, corners that would turn the motion back, and a sweep with no normal.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/internal/SlideProjection.h"

namespace courier::test {
namespace {

using engine::CollisionFlags;
using engine::ProjectSlide;

const float kCos45 = std::cos(0.78539816f) - 1e-4f;  // a 45 degree slope limit, as the mover computes it
const float kHalf = std::sqrt(0.5f);

struct Case {
    const char* what;
    glm::vec3 rest, normal, wanted;
    CollisionFlags touched;
    bool stop;
    glm::vec3 slid;  // checked only when it does not stop
};

TEST(SlideProjectionTest, BendsTheRestOfAMotionAlongWhatItMet) {
    const Case cases[] = {
        {"a wall met head-on leaves nothing", {1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, CollisionFlags::Sides, true, {}},
        {"a wall at 45 degrees slides along it", {1, 0, 0}, {-kHalf, 0, kHalf}, {1, 0, 0}, CollisionFlags::Sides,
         false, {0.5f, 0, 0.5f}},
        {"a steep slope is a vertical wall: no climbing", {1, 0, 0}, {-0.866f, 0.5f, 0}, {1, 0, 0},
         CollisionFlags::Sides, true, {}},
        {"a steep slope at an angle slides level", {1, 0, 0}, {-0.6124f, 0.5f, 0.6124f}, {1, 0, 0},
         CollisionFlags::Sides, false, {0.5f, 0, 0.5f}},
        {"a walkable slope is followed up", {1, 0, 0}, {-0.5f, 0.866f, 0}, {1, 0, 0}, CollisionFlags::None, false,
         {0.75f, 0.433f, 0}},
        {"a ceiling counts as above and keeps the level motion", {1, 0, 0}, {0, -1, 0}, {1, 0, 0},
         CollisionFlags::Above, false, {1, 0, 0}},
        {"a corner that would turn back stops", {0, 0, 1}, {-kHalf, 0, -kHalf}, {1, 0, 0}, CollisionFlags::Sides,
         true, {}},
        {"a corner that keeps going forward slides", {0, 0, 1}, {kHalf, 0, -kHalf}, {1, 0, 0}, CollisionFlags::Sides,
         false, {0.5f, 0, 0.5f}},
        {"a sweep with no normal stops", {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, CollisionFlags::Sides, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::SlideStep step = ProjectSlide(c.rest, c.normal, c.wanted, kCos45);
        EXPECT_EQ(step.touched, c.touched);
        EXPECT_EQ(step.stop, c.stop);
        if (c.stop) continue;
        EXPECT_NEAR(step.rest.x, c.slid.x, 1e-3f);
        EXPECT_NEAR(step.rest.y, c.slid.y, 1e-3f);
        EXPECT_NEAR(step.rest.z, c.slid.z, 1e-3f);
    }
}

}  // namespace
}  // namespace courier::test
