// The cloud copy: one sign-in per process, and after each delivery the record file as
// "|"-separated text committed to the saved game "playerFileName" in <data>/cloud/.
#include <algorithm>
#include <fstream>
#include <regex>

#include "engine/services/GameServicesSettings.h"
#include "engine/storage/PlayerRecordLayout.h"
#include "game/progress/GpgsAuthentication.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

// Runs deliveries in the yard with the cloud services' results switched through
// GameServicesSettings, and checks the log and the files under the data folder.
class CloudCopyTest : public YardFixture {
protected:
    void SetUp() override {
        // The sign-in outlives a scene, and the cases can share one process, so a case could
        // otherwise start with the sign-in of the one before it.
        GpgsAuthentication::ForgetSignIn();  // each case is a fresh launch of the game
        YardFixture::SetUp();
    }
    GpgsAuthentication& Cloud() { return Get<GpgsAuthentication>("/GameServices"); }
    std::filesystem::path CloudData() { return dataDir() / "cloud" / "playerFileName.data"; }
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next read.
    void WriteRecord(const std::string& bytes) { std::ofstream(dataDir() / "Player.text", std::ios::binary) << bytes; }
    // Lines other than the services' own trace and the second copy's XP lines.
    std::vector<std::string> GameLines() {
        std::vector<std::string> lines;
        // Matches a whole line holding just a number, with an optional exponent, such as 119 or
        // 1.5E-05. A line with other text around the number is kept.
        const std::regex number(R"(-?[0-9.]+(E[-+][0-9]+)?)");
        for (const auto& l : log())
            if (l.text.rfind("GameServices: ", 0) != 0 && !std::regex_match(l.text, number)) lines.push_back(l.text);
        return lines;
    }
};

TEST_F(CloudCopyTest, TheCloudTextIsEveryRecordFieldFollowedByABar) {
    Step();
    PlayerFile zero;
    WriteRecord(zero.Build());
    const std::string empty = Cloud().SaveString();
    // Three totals, 999 stars and 999 XP values make 2001 fields; each zero takes two characters
    // with its bar, so 4002.
    EXPECT_EQ(empty.size(), 4002u);
    EXPECT_EQ(empty.rfind("0|0|0|0|", 0), 0u);
    EXPECT_EQ(empty.back(), '|');
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '|'), 2001);

    PlayerFile played;
    played.playerXp = 185;
    played.playerMoney = 362;
    played.levelNumber = 1;
    played.stars[0] = 3;
    played.xp[0] = 185;
    WriteRecord(played.Build());
    const std::string text = Cloud().SaveString();
    EXPECT_EQ(text.rfind("185|362|1|3|0|", 0), 0u) << text.substr(0, 40);
    // Each star is one digit and a bar, so the first level's XP starts at 10 + 2 * 999 = 2008.
    const size_t afterStars = std::string("185|362|1|").size() + 2 * 999;
    EXPECT_EQ(text.substr(afterStars, 6), "185|0|");

    WriteRecord("damaged");
    EXPECT_EQ(Cloud().SaveString(), "") << "no record, no text";
}

TEST_F(CloudCopyTest, ADeliveryCommitsTheRecordOnceAndLaterFramesAskNothingMore) {
    Step(2);
    EXPECT_EQ(CountLog("Sucess"), 1);
    Deliver(3);
    EXPECT_EQ(CountLog("Successfully Saved to cloud"), 1);
    // SaveString() builds its text from the record file at each call, so this holds as long as
    // nothing rewrites the record after the delivery.
    EXPECT_EQ(ReadText(CloudData()), Cloud().SaveString()) << "the text of the record the delivery wrote";
    const std::string info = ReadText(dataDir() / "cloud" / "playerFileName.info");
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(description: Updated on : \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\n)")))
        << info;

    // Forty more frames after the delivery must not open the saved game again; both counts cover
    // the whole case.
    Step(40);
    EXPECT_EQ(CountLog("GameServices: opening playerFileName"), 1);
    EXPECT_EQ(CountLog("Successfully Saved to cloud"), 1);
}

TEST_F(CloudCopyTest, ASecondSceneOfTheProcessSignsInNoMoreButStillCopies) {
    Step(2);
    LoadYard();
    Step(2);
    EXPECT_EQ(CountLog("GameServices: signing in"), 1);
    EXPECT_EQ(CountLog("Sucess"), 1);
    Deliver(3);
    EXPECT_EQ(CountLog("Successfully Saved to cloud"), 1);
}

TEST_F(CloudCopyTest, ASignedOutPlayerDeliversWithoutAnyRequestReachingTheServices) {
    // Set before the first frames run, because the sign-in is made during them.
    engine::GameServicesSettings::failSignIn = true;
    Step(2);
    EXPECT_EQ(CountLog("hmmm hmmm"), 1);
    Deliver(5);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "Player.text"));
    EXPECT_EQ(CountLogContaining("GameServices: open", engine::LogLevel::Info), 0);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "cloud"));
}

TEST_F(CloudCopyTest, AFailedOpenLogsNothingAndAFailedCommitLogsOnce) {
    engine::GameServicesSettings::failOpen = true;
    Step(2);
    Deliver(0);
    // Drops the lines of the delivery itself, so GameLines() below sees just what the game says
    // about the failed open.
    ClearLog();
    Step(5);
    EXPECT_EQ(CountLog("GameServices: open playerFileName: InternalError"), 1);
    EXPECT_EQ(GameLines(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(CloudData()));

    // The second half needs a sign-in of its own in the reloaded yard, as a fresh launch would
    // make.
    GpgsAuthentication::ForgetSignIn();
    LoadYard();
    // The open has to succeed now, or the commit that should fail would never be reached.
    engine::GameServicesSettings::failOpen = false;
    engine::GameServicesSettings::failCommit = true;
    Step(2);
    Deliver(5);
    EXPECT_EQ(CountLog("Not Saved to cloud"), 1);
    EXPECT_EQ(CountLog("Successfully Saved to cloud"), 0);
    EXPECT_FALSE(std::filesystem::exists(CloudData()));
}

// The text is taken from the record once the saved game is open, not when the copy is requested,
// so damage in between leaves nothing to commit.
TEST_F(CloudCopyTest, ARecordUnreadableWhenTheGameHasOpenedCommitsNothing) {
    Step(2);
    Deliver(0);  // the record is written and the copy requested
    WriteRecord("damaged before the open completes");
    ClearLog();
    Step(5);
    EXPECT_EQ(CountLog("GameServices: open playerFileName: Success"), 1);
    EXPECT_EQ(CountLogContaining("GameServices: commit", engine::LogLevel::Info), 0);
    // Both the success and the failure message contain this word, so zero rules out either one.
    EXPECT_EQ(CountLogContaining("cloud", engine::LogLevel::Info), 0);
    EXPECT_FALSE(std::filesystem::exists(CloudData()));
}

}  // namespace
}  // namespace courier::test
