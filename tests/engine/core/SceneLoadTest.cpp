// Loading a scene across frames: the build runs a few objects a frame, progress climbs
// below 0.9 until the scene is whole and is held there until activation is allowed.
#include "engine/core/SceneManager.h"
#include "engine/render/TempContent.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// `roots` root objects of one parent and four children each.
std::string RowsScene(int roots, const std::string& broken = "") {
    // A row is five objects, so 20 rows make 100. `broken` is put in as it stands after the last
    // row and must bring its own leading comma.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < roots; ++i) {
        if (i) s += ",";
        s += R"({"name": "Row)" + std::to_string(i) + R"(", "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}]})";
    }
    return s + broken + "]}";
}

class SceneLoadTest : public SceneFixture {
protected:
    // The scenes are written before the engine starts on their folder. In Broken the unknown type
    // comes after 20 good rows, so a build has to get through 100 objects before it meets the
    // mistake.
    SceneLoadTest() : content_("scene-load") {
        content_.Write("scenes/Start.json", R"({"objects": [{"name": "Here"}]})");
        content_.Write("scenes/Rows.json", RowsScene(20));
        content_.Write("scenes/Broken.json", RowsScene(20, R"(, {"name": "Bad", "components": [{"type": "NoSuchType"}]})"));
        StartEngine(content_.dir());
        LoadContentScene("Start");
    }
    // The step size is static and the tests change it, so it is put back for whatever runs next.
    ~SceneLoadTest() override { engine::SceneManager::objectsPerLoadStep = kDefaultStep; }
    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }

    // Read while the fixture is built, before a test body can change the value.
    const int kDefaultStep = engine::SceneManager::objectsPerLoadStep;
    TempContent content_;
};

TEST_F(SceneLoadTest, ProgressClimbsAcrossFramesAndHoldsAtNineTenthsUntilActivationIsAllowed) {
    engine::SceneManager::objectsPerLoadStep = 10;  // two rows a frame
    auto load = engine::SceneManager::LoadSceneAsync("Rows");
    load->allowSceneActivation = false;
    std::vector<float> seen;
    // The limit of 30 frames ends the loop even if progress never climbs.
    for (int frame = 0; frame < 30 && load->progress() < 0.9f; ++frame) {
        Step();
        seen.push_back(load->progress());
    }
    ASSERT_EQ(seen.size(), 10u) << "20 rows, two a frame";
    // Leaves out the last entry: nine values climb below 0.9, and the tenth reaches it.
    for (size_t i = 0; i + 1 < seen.size(); ++i) {
        EXPECT_LT(seen[i], seen[i + 1]);
        EXPECT_LT(seen[i], 0.9f);
    }
    EXPECT_EQ(seen.back(), 0.9f);
    Step(5);
    EXPECT_EQ(load->progress(), 0.9f) << "held";
    EXPECT_EQ(Active(), "Start");
    load->allowSceneActivation = true;
    // Allowing activation is not enough by itself; the scene changes in the next frame.
    Step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(Active(), "Rows");
    // Exactly the objects of Rows, so nothing of Start is left.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().allObjects().size(), 100u);
}

TEST_F(SceneLoadTest, ABrokenSceneFailsWhenItsBuildReachesTheMistakeAndTheGameStays) {
    // At 50 objects a frame the 100 good ones take two frames, so the first can't reach the bad
    // object. The three frames after it are enough to do so.
    engine::SceneManager::objectsPerLoadStep = 50;
    auto load = engine::SceneManager::LoadSceneAsync("Broken");
    Step();
    EXPECT_FALSE(load->failed()) << "still building";
    Step(3);
    EXPECT_TRUE(load->failed());
    // A failed load also counts as done, so code waiting for isDone doesn't wait for ever.
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(CountLogContaining("NoSuchType", engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLogContaining("'Broken' couldn't be loaded", engine::LogLevel::Error), 1);
    EXPECT_EQ(Active(), "Start");
}

TEST_F(SceneLoadTest, TwoLoadsBuildOneAfterTheOtherAndActivateInRequestOrder) {
    auto first = engine::SceneManager::LoadSceneAsync("Rows");
    auto second = engine::SceneManager::LoadSceneAsync("Start");
    // Holds back only the first scene's activation. Its build still completes, which lets the
    // second build run up to 0.9.
    first->allowSceneActivation = false;
    Step();
    EXPECT_GT(first->progress(), 0.0f);
    EXPECT_EQ(second->progress(), 0.0f) << "waits for the first build";
    EXPECT_TRUE(StepUntil([&] { return second->progress() == 0.9f; }, 20));
    EXPECT_EQ(Active(), "Start") << "the second waits for the first's activation";
    first->allowSceneActivation = true;
    Step();
    EXPECT_EQ(Active(), "Rows");
    // Each activation takes a frame of its own, so Rows is active for one frame before Start
    // replaces it.
    Step();
    EXPECT_EQ(Active(), "Start");
}

}  // namespace
}  // namespace courier::test
