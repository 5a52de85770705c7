/*
 * Starts a level with a chosen stored tip count, then checks whether the tip shows, what count is
 * saved and when the tip hides. The count must be stored before the scene loads, and one step then
 * lets the script act on it.
 */
#include <string>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/mission/NewTutorialTipScript.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

constexpr float kExact = 1.0f / 64.0f;  // sums to 25 s without rounding

class NewTutorialTipScriptTest : public SceneFixture {
protected:
    // A level start with "Tips" as stored before it (absent when negative).
    void StartLevel(int storedTips) {
        engine();
        if (storedTips >= 0) engine::Prefs::SetInt("Tips", storedTips);
        // The script's field points at the whole Tip, not at its CloseButton child, so hiding it
        // takes the button along.
        LoadScene(R"({"objects": [
            {"name": "Tip", "children": [{"name": "CloseButton"}]},
            {"name": "Guide", "components": [{"type": "NewTutorialTipScript", "tipCloseButton": "/Tip"}]}]})");
        Step(1, kExact);
    }
    bool TipShown() { return Find("/Tip").activeInHierarchy(); }
};

TEST_F(NewTutorialTipScriptTest, TheTipShowsOnTheFirstSixStartsCountedInTips) {
    // The count rises only when the tip shows: 5 becomes 6 and shows, while 6 stays 6 and hides.
    struct Case {
        int stored;  // -1: absent
        bool shown;
        int after;
    } cases[] = {{-1, true, 1}, {0, true, 1}, {5, true, 6}, {6, false, 6}, {9, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ClearLog();
        StartLevel(c.stored);
        EXPECT_EQ(TipShown(), c.shown);
        // The default of -100 matches no expected count, so a missing key fails.
        EXPECT_EQ(engine::Prefs::GetInt("Tips", -100), c.after);
        EXPECT_EQ(CountLog("Tip count" + std::to_string(c.after)), 1);
    }
}

TEST_F(NewTutorialTipScriptTest, TheTipHidesAfterTwentyFiveScaledSecondsOrOnCloseAndNothingShowsItAgain) {
    StartLevel(-1);
    engine::Time::timeScale = 0.0f;
    Step(30 * 64, kExact);
    engine::Time::timeScale = 1.0f;
    EXPECT_TRUE(TipShown()) << "a paused game keeps it up";
    // The start's single step counts too: 1 + 1598 frames is 1599, one short of the 1600 that make
    // 25 s. The paused frames add nothing.
    Step(25 * 64 - 2, kExact);
    EXPECT_TRUE(TipShown());
    Step(1, kExact);
    EXPECT_FALSE(TipShown());

    StartLevel(-1);
    Get<NewTutorialTipScript>("/Guide").CloseTip();
    EXPECT_FALSE(TipShown());
    // Runs past the 25 s mark to check that the timer does not bring back a tip closed by hand.
    Step(30 * 64, kExact);
    EXPECT_FALSE(TipShown());
}

}  // namespace
}  // namespace courier::test
