// The second record copy: from the delivery on, every frame stores twice the time left as
// the copy's XP in <data>/saves/<saveFileName>.bin, reads it back and logs the XP.
#include <fstream>

#include "engine/core/Time.h"
#include "engine/math/NumberText.h"
#include "game/progress/LoadEverything.h"
#include "game/progress/SaveEverything.h"
#include "game/progress/SaveSystem.h"
#include "game/support/FieldAccess.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

// Looks at the copy from outside: the file on disk, and the XP line logged after it is read back.
class RecordCopyTest : public YardFixture {
protected:
    std::filesystem::path Saves() { return dataDir() / "saves"; }
    std::filesystem::path Copy() { return Saves() / "playerCopy.bin"; }
    // Reads the file anew at each call and is empty when there is no readable copy, so cases test
    // it before using the values.
    std::optional<PlayerData> ReadCopy() { return SaveSystem::ReadRecord(Copy().string()); }
    // Stops the clock with `left` seconds on the countdown.
    void FreezeCountdown(float left) {
        // With the time scale at zero the countdown no longer runs down, so the value set next
        // stays exact over the following frames.
        engine::Time::timeScale = 0.0f;
        FieldOf<float>(*controller, "ThirdPersonController", "gameTimer") = left;
    }
};

TEST_F(RecordCopyTest, NothingIsWrittenBeforeTheDelivery) {
    inputs->move = {0, 1};
    Step(300);
    EXPECT_FALSE(std::filesystem::exists(Saves()));
}

TEST_F(RecordCopyTest, EveryFrameFromTheDeliveryOnWritesTwiceTheTimeLeftAndLogsIt) {
    ASSERT_FALSE(std::filesystem::exists(Saves()));
    // The hand-over frame already writes the copy, so the folder exists and one XP line is logged
    // without a further step.
    Deliver(0);
    ASSERT_TRUE(std::filesystem::is_directory(Saves())) << "made at the first write";
    const float left = controller->GameTimer();
    ASSERT_TRUE(ReadCopy());
    EXPECT_EQ(ReadCopy()->playerXp, left * 2.0f);
    EXPECT_EQ(CountLog(engine::FloatText(left * 2.0f).str()), 1);

    // Twice 59.5 is exactly 119 in a float, so the value can be compared for equality and is
    // logged without decimals.
    FreezeCountdown(59.5f);
    Step(3);
    EXPECT_EQ(ReadCopy()->playerXp, 119.0f);
    EXPECT_EQ(CountLog("119"), 3) << "time stands still: the same value every frame";
}

TEST_F(RecordCopyTest, OnlyTheXpChangesTheRestIsTheRecordContentSet) {
    SaveEverything& writer = Get<SaveEverything>("/Player");
    // The writer's other fields are set before the delivery, with arrays of different lengths, to
    // show that they reach the file as they stand. XP alone is replaced: 10 seconds left become
    // 20.
    FieldOf<int>(writer, "SaveEverything", "playerData.playerMoney") = 77;
    FieldOf<std::vector<int>>(writer, "SaveEverything", "playerData.levelStar") = {1, 2, 3};
    FieldOf<std::vector<float>>(writer, "SaveEverything", "playerData.levelXp") = {4, 5};
    FieldOf<int>(writer, "SaveEverything", "playerData.levelNumber") = 6;
    Deliver(0);
    FreezeCountdown(10.0f);
    Step();
    const auto copy = ReadCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->playerXp, 20.0f);
    EXPECT_EQ(copy->playerMoney, 77);
    EXPECT_EQ(copy->levelStar, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(copy->levelXp, (std::vector<float>{4, 5}));
    EXPECT_EQ(copy->levelNumber, 6);
    EXPECT_EQ(SaveSystem::LoadPlayer()->levelStar.size(), 999u) << "the main record is another file";
}

TEST_F(RecordCopyTest, AReaderWithAnotherFileNameFindsNoCopyAndLogsNothing) {
    // Only the reader's name changes. The writer goes on filling playerCopy.bin, so the missing
    // log line comes from the reader finding no file.
    FieldOf<std::string>(Get<LoadEverything>("/Player"), "LoadEverything", "saveFileName") = "someOtherCopy";
    Deliver(0);
    FreezeCountdown(59.5f);
    Step(2);
    EXPECT_EQ(ReadCopy()->playerXp, 119.0f);
    EXPECT_EQ(CountLog("119"), 0);
}

TEST_F(RecordCopyTest, AFrameWhoseWriteFailsIsSkippedAndTheNextFrameWritesAgain) {
    Deliver(0);
    FreezeCountdown(59.5f);
    std::filesystem::remove_all(Saves());
    // An ordinary file under the folder's name keeps the folder from being made, so each write
    // fails until it is removed.
    std::ofstream(Saves()) << "a file where the folder should be";
    Step(2);
    EXPECT_EQ(CountLog("119"), 0) << "no read-back after a failed write";
    EXPECT_EQ(CountLogContaining("The record copy was not saved", engine::LogLevel::Warning), 1)
        << "one warning for a run of failed frames";

    std::filesystem::remove(Saves());
    // With the name free again, a single frame makes the folder, writes the copy and logs it; the
    // failures before leave nothing to reset.
    Step();
    EXPECT_EQ(CountLog("119"), 1);
    ASSERT_TRUE(ReadCopy());
    EXPECT_EQ(ReadCopy()->playerXp, 119.0f);
}

}  // namespace
}  // namespace courier::test
