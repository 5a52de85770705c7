// The review cadence, the rate panel and the store link, on scenes named as the game's.
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TempContent.h"
#include "engine/services/ReviewManager.h"
#include "engine/services/ReviewSettings.h"
#include "engine/services/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "game/ui/RateThisGamePrompt.h"
#include "game/ui/ShareLinkScript.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// The same content is written under four scene names, so differences in when a review is asked for
// can come from the name alone.
constexpr const char* kReviewScene = R"({"objects": [{"name": "Review", "components": [{"type": "InAppReviewManager"}]}]})";
constexpr const char* kRateScene = R"({"objects": [
  {"name": "RateCanvas", "active": false},
  {"name": "Prompts", "components": [{"type": "RateThisGamePrompt", "rateThisGameCanvas": "/RateCanvas"}, {"type": "ShareLinkScript"}]}]})";

// The tests set the stored counters, load a scene and read back what was logged and stored. The
// counters live in the preferences and outlast a scene, so a case has to set those it depends on.
class StorePromptsTest : public SceneFixture {
protected:
    StorePromptsTest() : content_("store") {
        for (const char* scene : {"Menu", "1", "2", "Yard"}) content_.Write(std::string("scenes/") + scene + ".json", kReviewScene);
        content_.Write("scenes/Rate.json", kRateScene);
        StartEngine(content_.dir());
    }
    // A quit request is kept in static state, so the one made by ExitGame would still stand in the
    // next test.
    ~StorePromptsTest() override { engine::Application::ClearQuit(); }

    struct Counts {
        int login = 0, launch = 0, shown = 0;
    };
    void Store(const Counts& c) {
        engine::Prefs::SetInt("LogInCount", c.login);
        engine::Prefs::SetInt("LaunchCount", c.launch);
        engine::Prefs::SetInt("ReviewShownCount", c.shown);
    }
    // Starts `scene` and gives the review calls their frames; true when a review was asked for.
    bool Start(const char* scene) {
        // The log is cleared first so that the counts cover this start alone. The result is true
        // for a failed request too, which logs "Review" where a successful one logs "Review Done";
        // the failure test relies on that.
        ClearLog();
        LoadContentScene(scene);
        Step(4);
        return CountLog("Review Done") + CountLog("Review") > 0;
    }

    TempContent content_;
};

TEST_F(StorePromptsTest, EachSceneAsksForTheReviewAtItsOwnCounts) {
    // The counts are raised before they are judged. Menu goes from 5 to 6 and asks, from 6 to 7
    // and does not, and at 8 it asks even with 20 reviews shown. Scene 1 asks as its launch count
    // reaches 2 or 11, the former with 7 shown but not with 8; the count stays at 11, where it no
    // longer asks. Scene 2 asks with 1 shown but not 2, Yard with 7 but not 8.
    const struct {
        const char* scene;
        Counts before;
        bool review;
        Counts after;
    } cases[] = {
        {"Menu", {0, 0, 0}, false, {1, 0, 0}},
        {"Menu", {5, 0, 0}, true, {6, 0, 1}},
        {"Menu", {6, 0, 0}, false, {7, 0, 0}},
        {"Menu", {7, 0, 20}, true, {8, 0, 21}},
        {"1", {0, 0, 0}, false, {1, 1, 0}},
        {"1", {0, 1, 7}, true, {1, 2, 8}},
        {"1", {0, 1, 8}, false, {1, 2, 8}},
        {"1", {0, 10, 0}, true, {1, 11, 1}},
        {"1", {0, 11, 0}, false, {1, 11, 0}},
        {"2", {0, 0, 1}, true, {1, 0, 2}},
        {"2", {0, 0, 2}, false, {1, 0, 2}},
        {"Yard", {0, 0, 7}, true, {1, 0, 8}},
        {"Yard", {0, 0, 8}, false, {1, 0, 8}},
    };
    for (const auto& c : cases) {
        // All three counters are written for each case, so no case depends on the result of the
        // one before.
        Store(c.before);
        // launchedFlows is a running total over all cases, so the launches of one start are found
        // as a difference.
        const int launched = engine::ReviewManager::launchedFlows();
        EXPECT_EQ(Start(c.scene), c.review) << c.scene << " at " << c.before.login << "/" << c.before.launch << "/" << c.before.shown;
        EXPECT_EQ(engine::Prefs::GetInt("LogInCount"), c.after.login) << c.scene;
        EXPECT_EQ(engine::Prefs::GetInt("LaunchCount"), c.after.launch) << c.scene;
        EXPECT_EQ(engine::Prefs::GetInt("ReviewShownCount"), c.after.shown) << c.scene;
        EXPECT_EQ(CountLog("Random Review Level 2 : 0"), 1);
        EXPECT_EQ(CountLog("Login Count : " + std::to_string(c.after.login)), 1);
        // Scene 1 logs its launch count on every start, even when the count stays at 11; the other
        // scenes do not touch it.
        EXPECT_EQ(CountLog("Launch Count : " + std::to_string(c.after.launch)), std::string(c.scene) == "1" ? 1 : 0);
        EXPECT_EQ(engine::ReviewManager::launchedFlows() - launched, c.review ? 1 : 0) << "one launch at most";
        if (c.review) {
            EXPECT_EQ(CountLog("Launch Done"), 1);
            EXPECT_EQ(CountLog(std::to_string(c.after.shown)), 1) << "the new count, read back";
        }
    }
}

TEST_F(StorePromptsTest, AFailedRequestOrLaunchIsLoggedAndCountsNothing) {
    // Menu with a login count of 5 is a case that asks, so without the forced failure the shown
    // count would rise from 3 to 4.
    Store({5, 0, 3});
    engine::ReviewSettings::failRequest = true;
    EXPECT_TRUE(Start("Menu"));
    EXPECT_EQ(CountLog("Review"), 1);
    EXPECT_EQ(CountLog("Review Done"), 0);
    EXPECT_EQ(CountLog("Launch Done"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("ReviewShownCount"), 3);

    engine::ReviewSettings::failRequest = false;
    engine::ReviewSettings::failLaunch = true;
    ClearLog();
    // Yard asks here because 3 shown is below its limit of 8. The request succeeds and the launch
    // fails, which shows that the shown count waits for a finished launch.
    LoadContentScene("Yard");
    Step(4);
    EXPECT_EQ(CountLog("Review Done"), 1) << "the request went through";
    EXPECT_EQ(CountLog("Review1"), 1);
    EXPECT_EQ(CountLog("Launch Done"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("ReviewShownCount"), 3);
}

TEST_F(StorePromptsTest, TheReviewCallsFinishInLaterFramesAndEndWithTheirScene) {
    Store({0, 0, 0});
    LoadContentScene("Yard");
    Step();
    EXPECT_EQ(CountLog("Login Count : 1"), 1) << "started";
    EXPECT_EQ(CountLog("Review Done"), 0) << "nothing finishes inside the frame that asks";
    // The first step starts the script and makes the request, the second finishes the request. The
    // launch is then pending, which is the moment this test needs for dropping the scene.
    Step();
    EXPECT_EQ(CountLog("Review Done"), 1);
    EXPECT_EQ(CountLog("Launch Done"), 0) << "the launch is a call of its own";
    engine().LoadSceneNow("Rate");  // the scene goes while the launch is pending
    // Four steps are enough for a whole review in the other tests, so a launch that outlived its
    // scene would have logged and counted by now.
    Step(4);
    EXPECT_EQ(CountLog("Launch Done"), 0);
    EXPECT_EQ(engine::Prefs::GetInt("ReviewShownCount"), 0);
}

TEST_F(StorePromptsTest, TheRatePanelShowsOnTheSecondToTheSixthStartAndItsCountStopsAtTen) {
    // The count goes up before it is compared, and the panel shows for new values from 2 to 6: a
    // stored 1 becomes 2 and shows, 5 becomes 6 and shows, 6 becomes 7 and does not. A stored 10
    // stays 10.
    const struct {
        int count;
        bool shown;
        int stored;
    } cases[] = {{0, false, 1}, {1, true, 2}, {5, true, 6}, {6, false, 7}, {9, false, 10}, {10, false, 10}};
    for (const auto& c : cases) {
        engine::Prefs::SetInt("RateThisGameCanvas1", c.count);
        LoadContentScene("Rate");
        Step();
        EXPECT_EQ(Find("/RateCanvas").activeSelf(), c.shown) << c.count;
        EXPECT_EQ(engine::Prefs::GetInt("RateThisGameCanvas1"), c.stored) << c.count;
    }
    engine::Prefs::DeleteAll();
    LoadContentScene("Rate");
    Step();
    EXPECT_FALSE(Find("/RateCanvas").activeSelf()) << "after the wipe it counts from 0 again";
    EXPECT_EQ(engine::Prefs::GetInt("RateThisGameCanvas1"), 1);
}

TEST_F(StorePromptsTest, ThePanelClosesAndItsQuitButtonEndsTheGame) {
    // A stored 2 becomes 3 at the start, which lies in the range that shows the panel; the test
    // needs it open before it can close it.
    engine::Prefs::SetInt("RateThisGameCanvas1", 2);
    LoadContentScene("Rate");
    Step();
    auto& prompt = Get<RateThisGamePrompt>("/Prompts");
    ASSERT_TRUE(Find("/RateCanvas").activeSelf());
    prompt.ClosePrompt();
    EXPECT_FALSE(Find("/RateCanvas").activeSelf());
    EXPECT_FALSE(engine::Application::quitRequested());
    // This records a request to quit and returns, so the test process goes on and can read the
    // flag.
    prompt.ExitGame();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(StorePromptsTest, TheShareButtonOpensTheStorePageAndOnlyWebLinksAreOpened) {
    LoadContentScene("Rate");
    Step();
    ClearLog();
    Get<ShareLinkScript>("/Prompts").ShareTheGame();
    const std::string link = engine::StoreLink();
    EXPECT_NE(link.find("/store/apps/details?id="), std::string::npos) << link;
    EXPECT_EQ(CountLog("OpenURL: " + link), 1) << "a headless run names the link it would open";

    // The list covers other schemes, an address with nothing after the slashes, one with a space
    // where the host should start, and an empty string. Each must be refused with one warning, so
    // the log is cleared per entry.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "https://", "http:// spaced", ""}) {
        ClearLog();
        engine::Application::OpenURL(bad);
        EXPECT_EQ(CountLogContaining("OpenURL: refused", engine::LogLevel::Warning), 1) << bad;
    }
    // These go to the check itself, without opening anything: a query is accepted, and the scheme
    // may be in capitals.
    for (const char* good : {"https://example.com/a?b=c", "HTTP://example.com"}) EXPECT_TRUE(engine::IsWebLink(good)) << good;
}

}  // namespace
}  // namespace courier::test
