/*
 * Checks that engine::Prefs survives an engine restart through prefs.txt in dataDir(). Changed
 * values reach the file at the next Step(), and StartEngine() then makes the store read them back
 * from disk, so the order set, Step, StartEngine matters. A file that can't be parsed is moved
 * aside instead of being partly used.
 */
#include <fstream>

#include "engine/storage/Prefs.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

class PrefsTest : public SceneFixture {};

TEST_F(PrefsTest, FloatsReadBackAsTheSame32BitValueAfterARestart) {
    // 0.70000005f and 2.0000002f lie one float step above 0.7f and 2.0f, so six significant digits
    // would save them as 0.7 and 2.
    const float values[] = {0.70000005f, 1.4901161e-08f, 2.0000002f, -7.4505806e-08f, 1.0f};
    engine().LoadSceneFromText(R"({"objects": []})");
    for (size_t i = 0; i < std::size(values); ++i) engine::Prefs::SetFloat("f" + std::to_string(i), values[i]);
    engine::Prefs::SetInt("SensitivitySaveCheck", 1);
    Step();  // written at the end of the frame
    StartEngine();
    for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(engine::Prefs::GetFloat("f" + std::to_string(i)), values[i]);
    EXPECT_EQ(engine::Prefs::GetInt("SensitivitySaveCheck"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("absent"), 0);
    EXPECT_EQ(engine::Prefs::GetFloat("absent", 3.5f), 3.5f);
}

TEST_F(PrefsTest, ADamagedFileIsKeptAsideWithOneWarningAndTheStoreStartsEmpty) {
    {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before StartEngine() runs.
        std::ofstream(dataDir() / "prefs.txt") << "courier-prefs 1\ni Tips 3\nf broken nonsense\n";
    }
    StartEngine();
    // The Tips line is well formed and comes before the bad one, yet it is dropped too.
    EXPECT_FALSE(engine::Prefs::HasKey("Tips"));
    EXPECT_EQ(CountLogContaining("damaged", engine::LogLevel::Warning), 1);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "prefs.txt.damaged"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.txt"));
}

TEST_F(PrefsTest, NothingIsWrittenUntilAValueChangesAndDeleteAllEmptiesTheStore) {
    engine().LoadSceneFromText(R"({"objects": []})");
    Step();
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.txt"));
    engine::Prefs::SetInt("LaunchCount", 2);
    engine::Prefs::SetFloat("SaveSound", 0.5f);
    Step();
    EXPECT_NE(ReadText(dataDir() / "prefs.txt").find("LaunchCount 2"), std::string::npos);
    engine::Prefs::DeleteAll();
    Step();
    StartEngine();
    EXPECT_FALSE(engine::Prefs::HasKey("LaunchCount"));
    EXPECT_FALSE(engine::Prefs::HasKey("SaveSound"));
}

}  // namespace
}  // namespace courier::test
