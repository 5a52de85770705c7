// The store's review stand-in and the store link: results come in a later frame, a launch
// needs info that a request gave, and a link that is no web link is a load error.
#include "engine/render/TempContent.h"
#include "engine/services/ReviewManager.h"
#include "engine/services/ReviewSettings.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using engine::ReviewErrorCode;

// The failure switches and the launch count are static and thus shared by all managers, so each
// test begins with a new engine.
class ReviewManagerTest : public SceneFixture {
protected:
    void SetUp() override { StartEngine(); }
    engine::ReviewManager manager;
};

TEST_F(ReviewManagerTest, ARequestFinishesInTheNextFrameAndItsInfoLaunchesTheFlowOnce) {
    auto request = manager.RequestReviewFlow();
    // The call hands back an operation at once, and the test polls it after a frame; its result is
    // read only once it is done.
    EXPECT_FALSE(request->isDone()) << "never inside the call";
    Step();
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->IsSuccessful());
    EXPECT_NE(request->GetResult().id, 0u);
    auto launch = manager.LaunchReviewFlow(request->GetResult());
    Step();
    EXPECT_TRUE(launch->IsSuccessful());
    EXPECT_EQ(engine::ReviewManager::launchedFlows(), 1);

    // A default-made info stands for one that no request gave. The launch still finishes a frame
    // later, but with an error, and the count of launched flows stays at 1.
    auto stray = manager.LaunchReviewFlow(engine::ReviewInfo{});
    Step();
    EXPECT_EQ(stray->Error(), ReviewErrorCode::InvalidRequest) << "info that no request gave";
    EXPECT_EQ(engine::ReviewManager::launchedFlows(), 1);
}

TEST_F(ReviewManagerTest, EachCallCanBeMadeToFailAndEveryEngineStartsWithoutFailures) {
    engine::ReviewSettings::failRequest = true;
    auto request = manager.RequestReviewFlow();
    Step();
    EXPECT_FALSE(request->IsSuccessful());
    EXPECT_EQ(request->Error(), ReviewErrorCode::ErrorRequestingFlow);

    // The request must work again before the launch can be tested, because its info is what the
    // launch needs; otherwise the launch would not get as far as its own failure.
    engine::ReviewSettings::failRequest = false;
    engine::ReviewSettings::failLaunch = true;
    request = manager.RequestReviewFlow();
    Step();
    auto launch = manager.LaunchReviewFlow(request->GetResult());
    Step();
    EXPECT_EQ(launch->Error(), ReviewErrorCode::ErrorLaunchingFlow);

    StartEngine();
    EXPECT_FALSE(engine::ReviewSettings::failLaunch);
}

class StoreLinkTest : public SceneFixture {};

TEST_F(StoreLinkTest, AStoreLinkThatIsNoWebLinkIsALoadError) {
    // The project file has to be in place before StartEngine() loads the folder. The market scheme
    // is refused with an error that names the file and the JSON path of the value, and the engine
    // does not become ready.
    TempContent content("storelink");
    content.Write("project.json", R"({"firstScene": "Menu", "storeLink": "market://details?id=com.courier.game"})");
    StartEngine(content.dir());
    EXPECT_FALSE(engine().ready());
    EXPECT_EQ(CountLog("project.json: /storeLink: expected an http or https link"), 1);
}

}  // namespace
}  // namespace courier::test
