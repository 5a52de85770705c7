/*
 * Plays deliveries in the yard and checks their outcome in three places: the result screen, the
 * log and the record file Player.text. Cases that need earlier progress write a record built with
 * PlayerFile, load the yard again and step a frame, which logs the totals found. Deliver() returns
 * the seconds left at the hand-over, and EarningsFor() turns them into the expected XP and money,
 * so no case depends on how long the run takes. Saved results are read back through
 * SaveSystem::LoadPlayer().
 */
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/math/NumberText.h"
#include <fstream>
#include <limits>

#include "engine/storage/PlayerRecordLayout.h"
#include "engine/storage/Prefs.h"
#include "game/mission/MainMission.h"
#include "game/progress/Player.h"
#include "game/progress/SaveSystem.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

class PlayerResultTest : public YardFixture {
protected:
    // True only when the object and all its parents are active, unlike activeSelf(), which looks
    // at the object's own flag.
    bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
    std::filesystem::path Record() { return dataDir() / "Player.text"; }
    // Counts the stars by their own flags, so the number is right even while the canvas above them
    // is still hidden.
    int StarsShown() {
        int n = 0;
        for (int i = 1; i <= 5; ++i) n += Find("/LevelCompleteCanvas/Stars/Star" + std::to_string(i)).activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(PlayerResultTest, PreparationWritesTheEmptyRecordAndLogsItsTotals) {
    Step();
    EXPECT_EQ(engine::Application::targetFrameRate, 36);
    EXPECT_EQ(CountLog("totalLevel = 999"), 1);
    EXPECT_EQ(CountLog("Total money = 0Total xp = 0"), 1);
    EXPECT_EQ(CountLog("Level Number0"), 1);
    PlayerFile zero;
    EXPECT_EQ(ReadText(Record()), zero.Build());
    // The two arrays of 999 four-byte values take 7992 of these bytes; the other 221 hold the
    // totals and the stream's own structure.
    EXPECT_EQ(ReadText(Record()).size(), 8213u);
}

TEST_F(PlayerResultTest, ADeliveryShowsTheResultAndSavesTotalsAndBests) {
    engine::Prefs::SetInt("EnemyDestroyed", 2);  // kills made after the level began
    Step();
    engine::Prefs::SetInt("EnemyDestroyed", 2);
    const float left = Deliver();
    EXPECT_EQ(Label("/LevelCompleteCanvas/ResultHeading"), "That Was Amazing!!!");
    EXPECT_EQ(Label("/LevelCompleteCanvas/TimeLeftText"), engine::FloatText(left).str()) << "the hand-over frame's time";
    EXPECT_TRUE(Find("/LevelCompleteCanvas/NextButton").activeSelf());
    EXPECT_EQ(StarsShown(), 5);
    EXPECT_EQ(Label("/LevelCompleteCanvas/KillsText"), "2");
    EXPECT_EQ(CountLog("Stars5"), 1);

    // The record was empty before, so the totals and the level's bests both equal this one
    // delivery. With 60 seconds left, for example, 2 kills on level 1 earn 185 XP and 362 money.
    const DeliveryEarnings e = EarningsFor(left, 2, 1);
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerXp, e.xp);
    EXPECT_EQ(record->playerMoney, e.money);
    EXPECT_EQ(record->levelStar.size(), 999u);
    EXPECT_EQ(record->levelStar[0], 5);
    EXPECT_EQ(record->levelXp[0], e.xp);
    EXPECT_EQ(record->levelNumber, 1);
    EXPECT_EQ(Label("/LevelCompleteCanvas/XpText"), engine::FloatText(e.xp).str());
    EXPECT_EQ(Label("/LevelCompleteCanvas/MoneyText"), std::to_string(e.money));

    // Later frames change nothing; the screen, once it shows, shows the next-level button.
    const std::string saved = ReadText(Record());
    // The labels and stars are filled in at the hand-over, but the canvas may take some frames to
    // appear, so the button's visibility can be checked only after this wait.
    ASSERT_TRUE(StepUntil([&] { return Shown("/LevelCompleteCanvas"); }, 200));
    EXPECT_TRUE(Shown("/LevelCompleteCanvas/NextButton"));
    EXPECT_EQ(ReadText(Record()), saved);
}

// The same delivery against countdowns of different lengths lands in each star band.
TEST_F(PlayerResultTest, EachStarBandShowsItsHeadingAndThatManyStars) {
    const float took = 120.0f - Deliver();  // seconds a delivery takes in the yard
    // The measuring delivery also logs its star count, which would spoil the count of the first
    // case.
    ClearLog();
    struct Case {
        float fractionLeft;  // of the countdown, at the hand-over
        int stars;
        const char* heading;
    } cases[] = {
        {0.9f, 5, "That Was Amazing!!!"}, {0.7f, 4, "Well Done!"},           {0.55f, 3, "Good, good."},
        {0.4f, 2, "Not Bad."},            {0.1f, 1, "Phew, That was close."}, {-1.0f, 1, "Phew, That was close."},
    };
    // The fractions lie well inside the bands, whose lower edges are 0.75, 0.6, 0.5 and 0.3 of the
    // start value, so a small change in the delivery time does not move a case to another band.
    for (const auto& c : cases) {
        // Solves left / start = fraction for a delivery of known length. If it takes 18 seconds,
        // 0.55 gives a start of 40 with 22 left, and -1 gives 9, used up at half the way.
        const float start = took / (1.0f - c.fractionLeft);  // -1: the countdown runs out halfway
        LoadScene(YardWith("ThirdPersonController", R"({"gameTimer": )" + std::to_string(start) + "}"));
        LoadYardReferences();
        Deliver();
        EXPECT_EQ(Label("/LevelCompleteCanvas/ResultHeading"), c.heading) << c.fractionLeft;
        EXPECT_EQ(StarsShown(), c.stars) << c.fractionLeft;
        EXPECT_EQ(CountLog("Stars" + std::to_string(c.stars)), 1) << c.fractionLeft;
        // The last two cases both log Stars1, so without this the second would count two lines.
        ClearLog();
    }
}

// Builds the scene from text into a scratch scene and reads the collected errors; no frame is run.
// The index in the message counts from zero, so the missing second star is [1].
TEST_F(PlayerResultTest, AGapInTheStarIconsIsRefusedAtLoad) {
    engine::Scene scratch("scratch", false);
    engine::LoadErrors errors;
    const std::string stars = R"(["/LevelCompleteCanvas/Stars/Star1", null, "/LevelCompleteCanvas/Stars/Star3",
        "/LevelCompleteCanvas/Stars/Star4", "/LevelCompleteCanvas/Stars/Star5"])";
    engine().content().BuildSceneFromText(YardWith("Player", R"({"thisLevel": 1, "ratingStar": )" + stars + "}"), "gap",
                                          scratch, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/Player/Player.ratingStar[1]: missing reference in a list"), std::string::npos) << errors[0];
}

TEST_F(PlayerResultTest, AReplayKeepsTheBestStarsAndGrowsTheTotals) {
    // A first run that earned 3 stars and 500 XP on level 1, and reached level 4.
    PlayerFile earlier;
    earlier.playerXp = 900;
    earlier.playerMoney = 1000;
    earlier.stars[0] = 3;
    // Far more than one delivery here earns, so the old best has to survive while the totals still
    // grow.
    earlier.xp[0] = 5000;
    earlier.levelNumber = 4;
    std::ofstream(Record(), std::ios::binary) << earlier.Build();
    LoadYard();
    Step();
    EXPECT_EQ(CountLog("Total money = 1000Total xp = 900"), 1);
    EXPECT_EQ(CountLog("Level Number4"), 1);
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar[0], 5) << "a better rating replaces the old";
    EXPECT_EQ(record->levelXp[0], 5000.0f) << "a worse XP keeps the old best";
    EXPECT_GT(record->playerXp, 900.0f);
    EXPECT_GT(record->playerMoney, 1000);
    EXPECT_EQ(record->levelNumber, 4) << "the highest level only grows";
}

TEST_F(PlayerResultTest, AnUnreadableRecordCountsAsEmptyIsToldAndIsKeptBesideTheWholeOneTheDeliveryWrites) {
    std::ofstream(Record(), std::ios::binary) << "not a record";
    LoadYard();
    Step();
    EXPECT_EQ(CountLog("Total money = 0Total xp = 0"), 1);
    EXPECT_EQ(CountLog("Level Number0"), 1);
    // That warning belongs to a missing file; here the file exists, so the message must name it
    // and give the reason instead.
    EXPECT_EQ(CountLogContaining("There are no save", engine::LogLevel::Warning), 0);
    EXPECT_EQ(CountLogContaining("the player record " + Record().string() + " cannot be read (not a serialization stream",
                                 engine::LogLevel::Warning),
              1);
    EXPECT_EQ(ReadText(Record()), "not a record") << "left as it is until a save";
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar[0], 5);
    // The save moves the unreadable bytes aside before the new record takes the name, so nothing
    // the player had is lost.
    EXPECT_EQ(ReadText(dataDir() / "Player.text.damaged"), "not a record");
}

TEST_F(PlayerResultTest, TotalsNearTheirLimitsStopThereInsteadOfWrappingRound) {
    PlayerFile rich;
    // Only 10 below the limit: a delivery that earns 362, say, would pass it and wrap to a
    // negative total if added plainly.
    rich.playerMoney = std::numeric_limits<int>::max() - 10;
    rich.playerXp = std::numeric_limits<float>::max();
    std::ofstream(Record(), std::ios::binary) << rich.Build();
    LoadYard();
    Step();
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->playerMoney, std::numeric_limits<int>::max());
    // Adding a few hundred to the largest float rounds back to it, so the total stays finite and
    // unchanged.
    EXPECT_EQ(record->playerXp, std::numeric_limits<float>::max());
    EXPECT_EQ(record->levelStar[0], 5);
}

// Three entries stand in for the usual 999. Level 1 uses index 0, which fits, so its 2 stars
// become 5 in place and the neighbour keeps its 1.
TEST_F(PlayerResultTest, ARecordWithShorterArraysIsExtendedRatherThanOverrun) {
    PlayerFile small;
    small.stars = {2, 1, 0};
    small.xp = {10, 20, 30};
    std::ofstream(Record(), std::ios::binary) << small.Build();
    LoadYard();
    Step();
    Deliver();
    auto record = SaveSystem::LoadPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelStar.size(), 3u) << "the stars keep the record's length when the level fits";
    EXPECT_EQ(record->levelStar[0], 5);
    EXPECT_EQ(record->levelStar[1], 1);
}

}  // namespace
}  // namespace courier::test
