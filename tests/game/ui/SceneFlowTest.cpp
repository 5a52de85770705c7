// The loader, scene changes and story scenes, in a small content folder of their own.
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/TempContent.h"
#include "engine/ui/Image.h"
#include "game/ui/ChangeScene.h"
#include "game/ui/LevelManager.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// A scene with a loader, its canvas and full bar, a marker its load event shows, and a
// scene changer.
constexpr const char* kLoaderScene = R"({"objects": [
  {"name": "Loader", "components": [{"type": "LevelManager", "progresssBar": "/Canvas/Bar", "loadingCanvas": "/Canvas",
    "OnLoadingLevelScreen": [{"target": "/Marker", "method": "SetActive", "argument": true}]}]},
  {"name": "Canvas", "active": false, "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
    {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "imageType": "Filled", "fillAmount": 1}]}]},
  {"name": "Marker", "active": false},
  {"name": "Changer", "components": [{"type": "ChangeScene"}]}]})";

// Frames of kFrame that a countdown of `seconds` takes, in the float steps the game makes.
int FramesFor(float seconds, float frame) {
    // The subtraction is repeated instead of dividing, because rounding in the steps can add or
    // drop a frame against a plain quotient. With 1 s and a frame of 0.25 s, t takes the values 1,
    // 0.75, 0.5 and 0.25, so n is 4; zero seconds give 0.
    int n = 0;
    for (float t = seconds; t > 0.0f; t -= frame) ++n;
    return n;
}

// Each test runs on a folder of small scenes of its own. A is the one scene with a loader, so a
// test that expects a change to go through has to load A first.
class SceneFlowTest : public SceneFixture {
protected:
    SceneFlowTest() : content_("flow") {
        content_.Write("scenes/A.json", kLoaderScene);
        content_.Write("scenes/B.json", R"({"objects": [{"name": "InB"}]})");
        content_.Write("scenes/C.json", R"({"objects": [{"name": "InC"}]})");
        // Row0 opens the array without a comma and the loop puts one before each of Row1 to
        // Row239, which makes 240 objects. The size gives the load enough progress steps for the
        // bar test to sample.
        std::string big = R"({"objects": [{"name": "Row0"})";
        for (int i = 1; i < 240; ++i) big += R"(, {"name": "Row)" + std::to_string(i) + R"("})";
        content_.Write("scenes/Big.json", big + "]}");
        content_.Write("scenes/Story.json", R"({"objects": [
          {"name": "Changer", "components": [{"type": "ChangeScene"}]},
          {"name": "Story", "components": [{"type": "ChangeStoryScene", "changeSceneObj": "/Changer", "changeSceneName": "B"}]}]})");
        StartEngine(content_.dir());
    }
    // The time scale is static and would carry over: a test that left it at 0 would hand the next
    // one a stopped clock.
    ~SceneFlowTest() override { engine::Time::timeScale = 1.0f; }

    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    ChangeScene& Changer() { return Get<ChangeScene>("/Changer"); }
    // Frames until the active scene is `name`, at most `limit`; -1 when it never is.
    int FramesUntil(const std::string& name, int limit = 200) {
        // The name is looked at before each step, so 0 means the scene was active already. The
        // look after the loop catches a change made by the last step.
        for (int i = 0; i < limit; ++i) {
            if (Active() == name) return i;
            Step();
        }
        return Active() == name ? limit : -1;
    }

    TempContent content_;
};

TEST_F(SceneFlowTest, AChangeWaitsOneScaledSecondAtTimeScaleOneThenLoadsThroughTheLoader) {
    LoadContentScene("A");
    engine::Time::timeScale = 0.0f;  // a paused or finished level
    Changer().JustLoad("B");
    // This step adds nothing to the countdown. With N = FramesFor(1, kFrame), the hand-over
    // therefore falls on step N + 1: this one, N - 1 more, then the one after the zero check.
    Step();
    EXPECT_EQ(engine::Time::timeScale, 1.0f) << "the first pending frame sets the time scale back";
    // That frame's time was scaled by 0: the second counts first.
    Step(FramesFor(1.0f, kFrame) - 1);
    EXPECT_EQ(CountLog("Cheers"), 0);
    Step();
    EXPECT_EQ(CountLog("Cheers"), 1) << "handed to the loader once 1 s has counted down";
    EXPECT_GE(FramesUntil("B"), 1);
}

TEST_F(SceneFlowTest, ASecondRequestReplacesTheNameAndKeepsTheTimeCounted) {
    LoadContentScene("A");
    Changer().JustLoad("B");
    // The steps of this test add up to FramesFor(1, kFrame): half before the second request, the
    // rest after it. If the second request restarted the countdown, the hand-over would come half
    // steps later and the check for it would fail.
    const int half = static_cast<int>(0.5f / kFrame);
    Step(half);
    Changer().JustLoad("C");
    Step(FramesFor(1.0f, kFrame) - half - 1);
    EXPECT_EQ(CountLog("Cheers"), 0);
    Step();
    EXPECT_EQ(CountLog("Cheers"), 1) << "1 s after the first request";
    EXPECT_GE(FramesUntil("C"), 0);
    EXPECT_EQ(CountLog("Cheers"), 1);
}

TEST_F(SceneFlowTest, ReloadingTheLoadersSceneMakesASecondLoaderThatTakesOverWhileTheFirstLives) {
    LoadContentScene("A");
    engine::Ref<LevelManager> first = LevelManager::levelManager;
    ASSERT_TRUE(first);
    Changer().LoadCurrentScene();
    Step();
    ASSERT_GE(FramesUntil("A"), 0);
    // The scene was A already: wait for the new copy's changer.
    EXPECT_TRUE(StepUntil([&] { return LevelManager::levelManager != first; }, 200));
    EXPECT_TRUE(first) << "the first loader survives";
    EXPECT_TRUE(LevelManager::levelManager);
    // Comparing the addresses of the names, not their text, shows that it is the very same scene
    // object and not another with an equal name.
    EXPECT_EQ(&first->gameObject().scene()->name(), &engine().persistentScene().name());
    EXPECT_EQ(LevelManager::levelManager->gameObject().scene(), &engine().persistentScene());
}

TEST_F(SceneFlowTest, TheLoadingCanvasShowsTheFrameAfterTheLoadStartsAndTheBarRisesAtMostThreePerSecond) {
    LoadContentScene("A");
    Step();
    LevelManager& loader = *LevelManager::levelManager;
    auto& bar = Get<engine::Image>("/Canvas/Bar");
    bar.SetFillAmount(1.0f);
    loader.LoadScene("Big");
    EXPECT_EQ(bar.fillAmount(), 0.0f) << "a new load empties the bar at once";
    EXPECT_TRUE(Find("/Marker").activeSelf()) << "the load event is raised as the load starts";
    EXPECT_FALSE(Find("/Canvas").activeSelf()) << "the canvas waits for the loader's next frame step";
    Step();
    EXPECT_TRUE(Find("/Canvas").activeSelf());
    // Until the scene changes the bar follows the progress read, rate-limited.
    float last = bar.fillAmount();
    std::vector<float> targets;
    while (Active() == "A") {
        EXPECT_LE(bar.fillAmount(), loader._target);
        // last is taken just before each Step, so the difference is the rise of a single frame;
        // the 1e-6 allows for float rounding.
        EXPECT_LE(bar.fillAmount() - last, 3.0f * kFrame + 1e-6f);
        EXPECT_LE(bar.fillAmount(), 0.9f);
        // A value is added when it differs from the one before, so the size counts changes of the
        // target and not frames.
        if (targets.empty() || targets.back() != loader._target) targets.push_back(loader._target);
        last = bar.fillAmount();
        Step();
    }
    EXPECT_EQ(Active(), "Big");
    EXPECT_GE(targets.size(), 5u) << "the load's progress was read on its way up";
    EXPECT_EQ(loader._target, 0.9f) << "the last progress read: activation was held there";
}

TEST_F(SceneFlowTest, AFullBarRisesFromZeroToTheHeldProgressAtThreePerSecond) {
    // The bar on its own: a target of 0.9 is reached in 0.3 s, never passed.
    float fill = 0.0f;
    int frames = 0;
    while (fill < 0.9f && frames < 100) {
        const float next = MoveTowardTarget(fill, 0.9f, 3.0f * kFrame);
        EXPECT_LE(next - fill, 3.0f * kFrame + 1e-6f);
        fill = next;
        ++frames;
    }
    EXPECT_EQ(fill, 0.9f);
    // The shortened last step counts as a whole frame: with a frame of 0.04 s the step would be
    // 0.12, and 0.9 / 0.12 = 7.5 gives 8 frames.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(0.9f / (3.0f * kFrame))));
    EXPECT_EQ(MoveTowardTarget(0.5f, 0.0f, 0.1f), 0.4f) << "a lower target brings it down as well";
}

TEST_F(SceneFlowTest, AStorySceneMovesOnOneSecondAfterItStarts) {
    // Story has no loader, so the one from A must outlive the scene change to serve the request.
    LoadContentScene("A");  // the loader
    LoadContentScene("Story");
    Step(FramesFor(1.0f, kFrame) - 1);
    EXPECT_EQ(CountLog("Cheers"), 0);
    Step();
    EXPECT_EQ(CountLog("Cheers"), 1);
    EXPECT_GE(FramesUntil("B"), 0);
}

TEST_F(SceneFlowTest, ASceneThatCannotLoadLeavesTheGameWhereItIsWithTheEventRaisedAndNoCanvas) {
    LoadContentScene("A");
    Changer().JustLoad("Nowhere");
    // The 40 steps have to cover the whole countdown. With a kFrame so short that FramesFor(1,
    // kFrame) passed 40, nothing would have been handed over yet.
    Step(40);
    EXPECT_EQ(CountLog("Cheers"), 1);
    EXPECT_TRUE(Find("/Marker").activeSelf());
    EXPECT_FALSE(Find("/Canvas").activeSelf());
    EXPECT_EQ(Get<engine::Image>("/Canvas/Bar").fillAmount(), 0.0f);
    EXPECT_EQ(CountLogContaining("Nowhere", engine::LogLevel::Error), 1);
    Step(40);
    EXPECT_EQ(Active(), "A");
}

TEST_F(SceneFlowTest, WithoutALoaderARequestSaysSoOnceAndGoesIdle) {
    LoadContentScene("Story");  // no loader anywhere
    // The steps run on past the countdown, so a request left pending would log its error again and
    // break the count of 1.
    Step(80);
    EXPECT_EQ(CountLogContaining("No scene loader", engine::LogLevel::Error), 1);
    EXPECT_EQ(CountLog("Cheers"), 0);
    EXPECT_EQ(Active(), "Story");
}

}  // namespace
}  // namespace courier::test
