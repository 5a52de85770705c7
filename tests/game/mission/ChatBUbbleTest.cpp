// Speech bubbles: placement, the background sized to the line and growing to the right,
// the icon, and the 5 s of game time each bubble stands.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/ChatBUbble.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// The scene holds a Gameassets object with the bubble prefab and an Npc yawed 90 degrees. The yaw
// matters: a bubble placed by a local offset instead of a world one would land elsewhere.
class ChatBUbbleTest : public SceneFixture {
protected:
    void SetUp() override {
        LoadScene(R"({"objects": [
            {"name": "Gameassets", "components": [{"type": "Gameassets", "pfBubbleChat": {"prefab": "prefabs/ChatBubble.json"}}]},
            {"name": "Npc", "position": [3, 0, 5], "rotation": [0, 90, 0]}]})");
    }
    // timeScale is static and outlives a test, so it is put back even when a test stops early with
    // time at 0.
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    // Creates a bubble 0.3 to the left of the Npc along world x and 2 up, then returns the Npc's
    // last child. This relies on a new bubble being appended after its older siblings.
    engine::GameObject& Say(std::string_view line, ChatBUbble::IconType icon = ChatBUbble::IconType::Happy) {
        engine::Transform& npc = Find("/Npc").transform();
        ChatBUbble::Create(npc, npc.position() + glm::vec3(-0.3f, 2.0f, 0.0f), icon, line);
        return npc.GetChild(npc.childCount() - 1).gameObject();
    }
    static engine::SpriteRenderer& Background(engine::GameObject& b) {
        return *b.transform().Find("Background")->gameObject().FindComponent<engine::SpriteRenderer>();
    }
    // The background's local x is its middle, so half the width is taken off. A background 2 wide
    // centred at x = 1 gives 0, the bubble's own origin.
    static float LeftEdge(engine::GameObject& b) {
        engine::SpriteRenderer& bg = Background(b);
        return bg.transform().localPosition().x - bg.size.x * 0.5f;
    }
    int Count() { return Find("/Npc").transform().childCount(); }
};

TEST_F(ChatBUbbleTest, ABubbleStandsWhereItWasPutUnderItsNpcWithItsLineAndIcon) {
    engine::GameObject& b = Say("<b>Hi</b> there", ChatBUbble::IconType::Dissappointed);
    EXPECT_EQ(&b.transform().parent()->gameObject(), &Find("/Npc"));
    const glm::vec3 p = b.transform().position();
    // The Npc stands at x = 3 and the offset is -0.3 in world axes, unturned by the Npc's yaw.
    EXPECT_NEAR(p.x, 2.7f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 5.0f, 1e-5f);
    EXPECT_EQ(b.transform().Find("Text")->gameObject().FindComponent<engine::TextLabel>()->text(), "<b>Hi</b> there");
    const auto* icon = b.transform().Find("Icon")->gameObject().FindComponent<engine::SpriteRenderer>();
    EXPECT_EQ(icon->sprite->assetPath(), "assets/sprites/Dissappointed.json");
}

TEST_F(ChatBUbbleTest, TheBackgroundIsTheTextsSizePlusMarginsAndGrowsToTheRightOnly) {
    // Even with no text the margins must remain, so the expected size is built from whatever size
    // the label reports.
    engine::GameObject& empty = Say("");
    const glm::vec2 none = empty.transform().Find("Text")->gameObject().FindComponent<engine::TextLabel>()->renderedLocalSize();
    EXPECT_NEAR(Background(empty).size.x, none.x + 0.1f, 1e-5f);
    EXPECT_NEAR(Background(empty).size.y, none.y + 0.5f, 1e-5f);

    engine::GameObject& shortLine = Say("Hi");
    engine::GameObject& longLine = Say("Hi, and thanks for the parcel!");
    const glm::vec2 text = longLine.transform().Find("Text")->gameObject().FindComponent<engine::TextLabel>()->renderedLocalSize();
    EXPECT_NEAR(Background(longLine).size.x, text.x + 0.1f, 1e-5f);
    EXPECT_NEAR(Background(longLine).size.y, text.y + 0.5f, 1e-5f);
    EXPECT_GT(Background(longLine).size.x, Background(shortLine).size.x + 1.0f);
    // A left edge at 0 for three different widths means the centre moves right by half of each
    // width.
    for (engine::GameObject* b : {&empty, &shortLine, &longLine}) EXPECT_NEAR(LeftEdge(*b), 0.0f, 1e-5f);
    EXPECT_EQ(shortLine.transform().position(), longLine.transform().position());
}

TEST_F(ChatBUbbleTest, EachBubbleGoesFiveSecondsAfterItsOwnCreation) {
    Say("first");
    Step(static_cast<int>(2.0f / kFrame));
    Say("second");
    EXPECT_EQ(Count(), 2);
    // The casts drop fractions of a frame, and the two extra frames make up for them. The second
    // bubble is then about 3 s old and must still stand.
    Step(static_cast<int>(3.0f / kFrame) + 2);  // 5 s after the first
    // Stops the test here on a wrong count, because the next check reads child 0.
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Find("/Npc").transform().GetChild(0).Find("Text")->gameObject().FindComponent<engine::TextLabel>()->text(),
              "second");
    Step(static_cast<int>(2.0f / kFrame) + 2);
    EXPECT_EQ(Count(), 0);
}

TEST_F(ChatBUbbleTest, ABubbleWaitsWhileGameTimeStands) {
    Say("paused");
    engine::Time::timeScale = 0.0f;
    // 8 s worth of frames is more than a bubble's life, so one that counted frames or unscaled
    // time would be gone.
    Step(static_cast<int>(8.0f / kFrame));
    EXPECT_EQ(Count(), 1);
    engine::Time::timeScale = 1.0f;
    Step(static_cast<int>(5.0f / kFrame) + 2);
    EXPECT_EQ(Count(), 0);
}

}  // namespace
}  // namespace courier::test
