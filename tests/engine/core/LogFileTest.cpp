#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// One debug line a frame once grew the log without end over a long run.
TEST(LogFile, TheLogStaysUnderItsCapAndKeepsOnePreviousFile) {
    const auto dir = MakeTempDir("log");
    const auto log = dir / "courier.log";
    const auto previous = dir / "courier.log.1";
    ASSERT_TRUE(engine::Log::OpenFile(log, 1000));
    for (int i = 0; i < 500; ++i) engine::Log::Info("frame " + std::to_string(i) + " of a long run");
    engine::Log::CloseFile();
    EXPECT_LT(std::filesystem::file_size(log), 1000u);
    EXPECT_GE(std::filesystem::file_size(previous), 1000u);
    EXPECT_LT(std::filesystem::file_size(previous), 1100u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 2);
    const std::string last = ReadText(log);
    EXPECT_NE(last.find("frame 499 of a long run\n"), std::string::npos);
    // The previous file ends where the current one begins.
    const int first = std::stoi(last.substr(6));
    EXPECT_NE(ReadText(previous).find("frame " + std::to_string(first - 1) + " of a long run\n"), std::string::npos);

    // A log already past its cap when the game starts is moved aside first.
    std::ofstream(log, std::ios::trunc) << std::string(5000, 'x') << "\n";
    ASSERT_TRUE(engine::Log::OpenFile(log, 1000));
    engine::Log::Info("a new run");
    engine::Log::CloseFile();
    EXPECT_EQ(ReadText(log), "a new run\n");
    EXPECT_EQ(std::filesystem::file_size(previous), 5001u);
    std::filesystem::remove_all(dir);
}

TEST(LogFile, AFifoOrAFolderAtTheLogsNameIsLeftAloneWithoutWaiting) {
    const auto dir = MakeTempDir("log");
    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0644), 0);
    std::filesystem::create_directory(dir / "folder.log");
    ::alarm(30);
    EXPECT_FALSE(engine::Log::OpenFile(dir / "fifo.log"));
    EXPECT_FALSE(engine::Log::OpenFile(dir / "folder.log"));
    ::alarm(0);
    engine::Log::Info("goes nowhere");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace courier::test
