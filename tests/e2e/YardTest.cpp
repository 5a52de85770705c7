// The yard and the vista played by the game program, checked through where things end up.
#include <cmath>
#include <regex>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "support/RunCourier.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

const std::string kContent = COURIER_CONTENT_DIR;

class YardTest : public ::testing::Test {
protected:
    void SetUp() override { data_ = MakeTempDir("e2e-yard"); }
    void TearDown() override { std::filesystem::remove_all(data_); }

    RunResult Run(const std::string& scene, int frames, const std::string& watch, const std::string& script = {}) {
        std::vector<std::string> args{"--headless", "--scene", scene, "--frames", std::to_string(frames),
                                      "--data-dir", data_.string(), "--watch", watch};
        if (!script.empty()) args.insert(args.end(), {"--input", script});
        return RunCourier(args);
    }
    // Where a watched object ended up.
    static glm::vec3 At(const RunResult& r, const std::string& path) {
        std::smatch m;
        const std::regex at(path + R"( at \(([-\d.]+), ([-\d.]+), ([-\d.]+)\))");
        if (!std::regex_search(r.out, m, at)) ADD_FAILURE() << path << " not reported:\n" << r.out;
        return m.empty() ? glm::vec3(0) : glm::vec3(std::stof(m[1]), std::stof(m[2]), std::stof(m[3]));
    }

    std::filesystem::path data_;
};

TEST_F(YardTest, TheScriptWalksForwardOrbitsAQuarterTurnAndWalksAlongTheNewView) {
    const auto r = Run("Yard", 280, "/Walker,/MainCamera", kContent + "/input/yard.json");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const glm::vec3 walker = At(r, "/Walker");
    const glm::vec3 camera = At(r, "/MainCamera");
    EXPECT_GT(walker.z, 4.0f) << "the first walk went forward, away from the camera";
    EXPECT_GT(walker.x, 3.5f) << "the second walk followed the camera's quarter turn";
    EXPECT_NEAR(walker.y, 0.0f, 0.05f);
    // A quarter turn, give or take a frame, with the view tilted up to its stop of 6
    // degrees: 3 units behind the pivot 1.6 above the walker.
    const glm::vec3 back = walker - camera;
    EXPECT_NEAR(glm::degrees(std::atan2(back.x, back.z)), 90.0f, 3.0f);
    EXPECT_NEAR(std::hypot(back.x, back.z), 3.0f * std::cos(glm::radians(6.0f)), 0.02f);
    EXPECT_NEAR(camera.y - walker.y, 1.6f - 3.0f * std::sin(glm::radians(6.0f)), 0.02f);
}

TEST_F(YardTest, TheVistaCameraCreepsUpToTheDepotSignAndStops) {
    const auto r = Run("Vista", 400, "/MainCamera");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const float d = glm::distance(At(r, "/MainCamera"), glm::vec3(0, 3, 0.9f));
    EXPECT_LE(d, 5.0f);
    EXPECT_GT(d, 5.0f - 4.0f / 36.0f);
}

}  // namespace
}  // namespace courier::test
