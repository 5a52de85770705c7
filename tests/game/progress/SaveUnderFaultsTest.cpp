// The record under the faults a phone meets: the game killed at any moment around a save,
// a disk that fills up, a file size limit. The record on disk is always the old one or the
// new one, whole; the next start clears what an interrupted save left.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/PlayerRecordLayout.h"
#include "engine/storage/Prefs.h"
#include "game/progress/SaveSystem.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSkip = 77;  // the child could not set up its small filesystem

PlayerData RecordOf(float xp, int money) {
    PlayerFile f;
    f.playerXp = xp;
    f.playerMoney = money;
    f.stars[0] = 4;
    return *SaveSystem::Deserialize(f.Build());
}

// Runs `work` in a child process; returns its exit code. What it writes to `report` comes
// back in `message`.
int InChild(const std::function<int(int report)>& work, std::string& message) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        engine::Log::SetStderrLevel(engine::LogLevel::Off);
        ::_exit(work(pipeFds[1]));
    }
    ::close(pipeFds[1]);
    char buf[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buf, sizeof buf)) > 0) message.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Say(int fd, const std::string& text) { [[maybe_unused]] auto n = ::write(fd, text.data(), text.size()); }

class SaveUnderFaultsTest : public SceneFixture {
protected:
    std::filesystem::path Record() { return dataDir() / "Player.text"; }
    int Temporaries() {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dataDir()))
            if (e.path().filename().string().find(".tmp-") != std::string::npos) ++n;
        return n;
    }
};

// A child process that says "go", saves `data` to `path`, says "ok" and waits to be killed.
struct Saver {
    pid_t pid = -1;
    int said = -1;  // read end: "go", then "ok" once the save returned

    Saver(const std::string& path, const PlayerData& data) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            engine::Log::SetStderrLevel(engine::LogLevel::Off);
            Say(fds[1], "go");
            SaveSystem::WriteRecord(path, data);
            Say(fds[1], "ok");
            ::pause();
            ::_exit(0);
        }
        ::close(fds[1]);
        said = fds[0];
    }
    bool Hear(const char* word) {
        char got[2];
        return ::read(said, got, 2) == 2 && std::memcmp(got, word, 2) == 0;
    }
    ~Saver() {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(said);
    }
};

// A child saves the other record and is killed a little later each time, from before the
// save begins until after it has ended.
TEST_F(SaveUnderFaultsTest, KilledAtAnyMomentAroundASaveTheRecordIsTheOldOrTheNewOneWhole) {
    const PlayerData records[2] = {RecordOf(100, 200), RecordOf(300, 400)};
    const std::string bytes[2] = {SaveSystem::Serialize(records[0]), SaveSystem::Serialize(records[1])};
    const std::string path = Record().string();

    // How long a child usually takes to save here (the median of a few), to spread the
    // kills over twice that.
    std::vector<Clock::duration> took;
    for (int i = 0; i < 5; ++i) {
        Saver saver(path, records[i % 2]);
        ASSERT_TRUE(saver.Hear("go"));
        const auto start = Clock::now();
        ASSERT_TRUE(saver.Hear("ok"));
        took.push_back(Clock::now() - start);
    }
    std::sort(took.begin(), took.end());
    const Clock::duration window = took[took.size() / 2] * 2;
    ASSERT_TRUE(SaveSystem::WriteRecord(path, records[0]));

    constexpr int kKills = 300;
    int current = 0;
    int outcomes[2] = {0, 0};
    for (int k = 0; k < kKills; ++k) {
        const int next = 1 - current;
        {
            Saver saver(path, records[next]);
            ASSERT_TRUE(saver.Hear("go"));
            const auto at = Clock::now() + window * k / kKills;
            while (Clock::now() < at) {
            }
        }  // killed here
        const std::string found = ReadText(Record());
        const bool isNew = found == bytes[next];
        ASSERT_TRUE(isNew || found == bytes[current]) << "kill " << k << ": " << found.size() << " bytes, neither record";
        if (isNew) current = next;
        ++outcomes[isNew ? 1 : 0];
    }
    EXPECT_GT(outcomes[0], 0) << "no kill landed before a save was done";
    EXPECT_GT(outcomes[1], 0) << "no save finished before its kill";
    std::printf("%d kills over %lld us: %d kept the old record, %d found the new one, %d temporaries left\n", kKills,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(window).count()),
                outcomes[0], outcomes[1], Temporaries());

    // The next start clears what the interrupted saves left.
    StartEngine();
    EXPECT_EQ(Temporaries(), 0);
    EXPECT_TRUE(SaveSystem::LoadPlayer());
}

// A file size limit (RLIMIT_FSIZE) stops the write part of the way, as a full disk does.
TEST_F(SaveUnderFaultsTest, AWriteStoppedPartWayKeepsTheOldRecordByteForByte) {
    const std::string path = Record().string();
    ASSERT_TRUE(SaveSystem::WriteRecord(path, RecordOf(100, 200)));
    const std::string old = ReadText(Record());
    std::string message;
    const int code = InChild(
        [&](int report) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return kSkip;
            if (SaveSystem::WriteRecord(path, RecordOf(300, 400))) {
                Say(report, "the save claimed success past the file size limit");
                return 1;
            }
            return 0;
        },
        message);
    EXPECT_EQ(code, 0) << message;
    EXPECT_EQ(ReadText(Record()), old);
    EXPECT_EQ(Temporaries(), 0) << "a failed write removes its temporary file";
}

// A real full disk: a 64 KiB tmpfs in a mount namespace of the child's own, so that nothing
// outlives the test. Needs root (or CAP_SYS_ADMIN); skipped with the reason otherwise.
TEST_F(SaveUnderFaultsTest, AFullDiskKeepsTheOldRecordAndPreferencesAndTheNextSaveWorksOnceThereIsRoom) {
    const std::filesystem::path disk = dataDir() / "small";
    std::filesystem::create_directory(disk);
    std::string message;
    const int code = InChild(
        [&](int report) {
            auto fail = [&](const std::string& what) {
                Say(report, what);
                return 1;
            };
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
                Say(report, std::strerror(errno));
                return kSkip;
            }
            const std::string record = (disk / "Player.text").string();
            const PlayerData old = RecordOf(100, 200);
            const PlayerData next = RecordOf(300, 400);
            if (!SaveSystem::WriteRecord(record, old)) return fail("the first save failed");
            engine::PrefsStore prefs(disk / "prefs.txt");
            prefs.SetInt("Tips", 1);
            prefs.FlushIfChanged();
            const std::string oldPrefs = ReadText(disk / "prefs.txt");

            const int filler = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
            const std::string block(4096, 'f');
            while (::write(filler, block.data(), block.size()) > 0) {
            }
            if (errno != ENOSPC) return fail(std::string("filling the disk stopped with ") + std::strerror(errno));
            ::close(filler);

            if (SaveSystem::WriteRecord(record, next)) return fail("a save on a full disk claimed success");
            if (ReadText(record) != SaveSystem::Serialize(old)) return fail("the full disk changed the old record");
            prefs.SetInt("Tips", 2);
            prefs.FlushIfChanged();
            if (ReadText(disk / "prefs.txt") != oldPrefs) return fail("the full disk changed the preferences");
            for (const auto& e : std::filesystem::directory_iterator(disk))
                if (e.path().filename().string().find(".tmp-") != std::string::npos)
                    return fail("a temporary file was left: " + e.path().filename().string());

            std::filesystem::remove(disk / "filler");
            if (!SaveSystem::WriteRecord(record, next)) return fail("the save failed with room again");
            if (ReadText(record) != SaveSystem::Serialize(next)) return fail("the new record is not whole");
            return 0;
        },
        message);
    if (code == kSkip) GTEST_SKIP() << "no small filesystem here (a private tmpfs mount needs root): " << message;
    EXPECT_EQ(code, 0) << message;
}

}  // namespace
}  // namespace courier::test
