/*
 * Checks how active volumes blend into one ScreenEffects. The scene comes from inline JSON; the
 * test then changes weights and active flags on the live components, and Volume::Evaluate must
 * give the new blend at once, with no frame stepped in between.
 */
#include "engine/fx/Volume.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::ScreenEffects;
using engine::Volume;

class VolumeTest : public SceneFixture {};

TEST_F(VolumeTest, VolumesBlendByWeightInPriorityOrder) {
    LoadScene(R"({"objects": [
        {"name": "Damage", "components": [{"type": "Volume", "weight": 0.5, "priority": 1,
          "tint": [1, 0, 0, 1], "vignette": 0.8, "saturation": -1}]},
        {"name": "Heal", "components": [{"type": "Volume", "weight": 0, "tint": [0, 1, 0, 1], "vignette": 0.4}]},
        {"name": "Off", "active": false, "components": [{"type": "Volume", "tint": [0, 0, 1, 1]}]}]})");
    Volume& damage = Get<Volume>("/Damage");
    Volume& heal = Get<Volume>("/Heal");
    struct Case {
        float damageWeight, healWeight;
        ScreenEffects expected;
    };
    // Each blend moves the result so far toward the volume's values by its weight. In the last row
    // Heal gives vignette 0.4, then Damage at 0.5 gives 0.4 + (0.8 - 0.4) * 0.5 = 0.6; the reverse
    // order would give 0.4.
    const Case cases[] = {
        {0.0f, 0.0f, ScreenEffects{}},
        {0.5f, 0.0f, ScreenEffects{{1, 0.5f, 0.5f, 1}, 0.4f, -0.5f}},
        {1.0f, 0.0f, ScreenEffects{{1, 0, 0, 1}, 0.8f, -1.0f}},
        {3.0f, -2.0f, ScreenEffects{{1, 0, 0, 1}, 0.8f, -1.0f}},  // weights are clamped to 0..1
        // Heal has the lower priority: it blends first, then Damage over it.
        {0.5f, 1.0f, ScreenEffects{{0.5f, 0.5f, 0, 1}, 0.6f, -0.5f}},
    };
    for (const Case& c : cases) {
        damage.weight = c.damageWeight;
        heal.weight = c.healWeight;
        const ScreenEffects got = Volume::Evaluate();
        EXPECT_EQ(got.tint, c.expected.tint) << c.damageWeight << " " << c.healWeight;
        EXPECT_FLOAT_EQ(got.vignette, c.expected.vignette) << c.damageWeight << " " << c.healWeight;
        EXPECT_FLOAT_EQ(got.saturation, c.expected.saturation) << c.damageWeight << " " << c.healWeight;
    }
    // Heal sets no priority and is listed after Damage, so the list follows priority, not load
    // order.
    EXPECT_EQ(Volume::active().front(), &heal);

    // Hiding a volume's object takes it out; showing it puts it back.
    damage.weight = 1.0f;
    heal.weight = 0.0f;
    Find("/Damage").SetActive(false);
    EXPECT_EQ(Volume::Evaluate(), ScreenEffects{});
    Find("/Off").SetActive(true);
    // Off sets no weight, so pure blue also shows that the default weight is 1.
    EXPECT_EQ(Volume::Evaluate().tint, glm::vec4(0, 0, 1, 1));
}

}  // namespace
}  // namespace courier::test
