// Screenshots: from code and from the command line, read back as PNG files.
#include "RenderFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "support/RunCourier.h"

namespace courier::test {
namespace {

// A PNG file read back; width 0 when it cannot be read.
struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Asks stb for 4 channels, so rgba holds 4 bytes a pixel whatever the file stores; channels
    // receives the file's own count and is not used. The pixels are copied, and stb's buffer is
    // freed at once.
    explicit Png(const std::filesystem::path& file) {
        int channels = 0;
        if (uint8_t* p = stbi_load(file.string().c_str(), &width, &height, &channels, 4)) {
            rgba.assign(p, p + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            stbi_image_free(p);
        } else {
            // A failed load may have touched the sizes already, so they are set back to 0, which
            // callers test for.
            width = height = 0;
        }
    }
    // Needs a file that was read and a position inside it, as there is no bounds check: test the
    // size first. In a picture 160 wide, (2, 1) starts at byte (160 + 2) * 4 = 648. The alpha byte
    // is left out.
    Rgb At(int x, int y) const {
        const uint8_t* p = &rgba[static_cast<size_t>((y * width + x) * 4)];
        return {p[0], p[1], p[2]};
    }
};

class ScreenshotTest : public RenderFixture {};

TEST_F(ScreenshotTest, ACapturedFrameIsWrittenAsAPngOfTheFrame) {
    COURIER_START_DRAWING();
    LoadScene(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
        {"name": "Box", "position": [0, 0, 3], "components": [{"type": "MeshRenderer", "color": "#FF0000"}]}]})");
    // Kept frames or composed straight into the window: the same picture.
    for (bool keep : {true, false}) {
        system().SetKeepFrames(keep);
        const auto file = dataDir() / (keep ? "kept.png" : "window.png");
        // Capture comes before the step: the request waits in pending() and the file is written
        // while the frame runs, so it can be read only afterwards.
        engine::Screenshot::Capture(file);
        Step();
        EXPECT_TRUE(engine::Screenshot::pending().empty());
        const Png png(file);
        ASSERT_EQ(png.width, kWidth);
        ASSERT_EQ(png.height, kHeight);
        EXPECT_GT(png.At(kWidth / 2, kHeight / 2).r, 200) << keep;
        EXPECT_LT(png.At(kWidth / 2, kHeight / 2).g, 30) << keep;
        // Reading the last frame back must work in both modes, also when frames are not kept.
        EXPECT_GT(LastFrame().pixel(kWidth / 2, kHeight / 2)[0], 200) << keep;
    }
}

TEST_F(ScreenshotTest, AHeadlessRunDrawsNothingAndSaysSoForAScreenshot) {
    // Started without arguments the engine is headless, unlike in StartDrawing. The render system
    // still exists then, but has no window.
    StartEngine();
    ASSERT_NE(engine::RenderSystem::Current(), nullptr);
    EXPECT_FALSE(engine::RenderSystem::Current()->drawing());
    EXPECT_EQ(engine::RenderSystem::Current()->window(), nullptr);
    const auto file = dataDir() / "shot.png";
    engine::Screenshot::Capture(file);
    Step();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(CountLogContaining("nothing is drawn in a headless run", engine::LogLevel::Warning), 1);
    // The request is dropped even though no file was made; otherwise it would wait for a picture
    // that never comes.
    EXPECT_TRUE(engine::Screenshot::pending().empty());
}

TEST(ScreenshotCommandLine, TheLastFrameIsWrittenAfterTheFramesAndNeverHeadless) {
    const auto data = MakeTempDir("shot");
    const auto file = data / "last.png";
    const auto r = RunCourier({"--screenshot", file.string(), "--frames", "2", "--data-dir", data.string()});
    // Skips only for exit code 1 together with the "no window" line; another failure goes on to
    // the checks and is reported there.
    if (r.exitCode == 1 && !r.LinesWith("no window").empty()) GTEST_SKIP() << "no offscreen OpenGL context: " << r.out;
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.LinesWith("screenshot written to").size(), 1u) << r.out;
    const Png png(file);
    EXPECT_EQ(png.width, 1280);
    EXPECT_EQ(png.height, 720);
    const auto square = RunCourier({"--screenshot", file.string(), "--window", "800x720", "--frames", "2", "--data-dir", data.string()});
    EXPECT_EQ(square.exitCode, 0) << square.out;
    // The second run writes to the same file, so a width of 800 also shows that the old picture
    // was replaced.
    EXPECT_EQ(Png(file).width, 800);
    EXPECT_EQ(Png(file).height, 720);

    const auto refused = RunCourier({"--headless", "--screenshot", file.string()});
    // Contradictory options end with code 2, which sets them apart from the code 1 of a missing
    // window.
    EXPECT_EQ(refused.exitCode, 2) << refused.out;
    EXPECT_FALSE(refused.LinesWith("cannot go with --headless").empty()) << refused.out;
    std::filesystem::remove_all(data);
}

// The phone's OpenGL ES path draws level 1 as the desktop path does, up to rounding in the
// shaders.
TEST(RenderPaths, LevelOneLooksTheSameOnOpenGlAndOnOpenGlEs) {
    const auto data = MakeTempDir("paths");
    // Each run gets a data folder of its own, so nothing saved by the first can change the picture
    // of the second.
    auto shoot = [&](const std::string& name, bool es) {
        // A fixed frame time, so that both runs show the same moment (the countdown too).
        std::vector<std::string> args{"--screenshot", (data / (name + ".png")).string(), "--scene", "1", "--frames", "12",
                                      "--fixed-dt", "0.0277778", "--data-dir", (data / name).string(), "--log-level", "info"};
        if (es) args.push_back("--gles");
        return RunCourier(args);
    };
    const auto gl = shoot("gl", false);
    if (gl.exitCode == 1 && !gl.LinesWith("no window").empty()) GTEST_SKIP() << "no offscreen OpenGL context: " << gl.out;
    // No skip from here on: once the desktop path has opened a window, a failing ES run counts as
    // an error.
    const auto es = shoot("es", true);
    ASSERT_EQ(gl.exitCode, 0) << gl.out;
    ASSERT_EQ(es.exitCode, 0) << es.out;
    // Shows that the flag really changed the context. Without this, two runs on the same path
    // would match and prove nothing.
    EXPECT_EQ(gl.LinesWith("OpenGL ES 3.").size(), 0u) << gl.out;
    EXPECT_EQ(es.LinesWith("OpenGL ES 3.").size(), 1u) << es.out;

    const Png a(data / "gl.png"), b(data / "es.png");
    ASSERT_EQ(a.width, 1280);
    // Equal sizes are required before the loop, which uses one index for both pictures.
    ASSERT_EQ(b.width, a.width);
    ASSERT_EQ(b.height, a.height);
    long total = 0;
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) {
        const int d = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
        total += d;
        most = std::max(most, d);
    }
    // The two limits catch different faults: the first a few pixels that are far off, the second a
    // slight shift of the whole picture. A difference of 1 everywhere would pass the first but
    // give a mean of 1, ten times the second. The alpha bytes are counted too.
    EXPECT_LE(most, 4) << "the largest difference of a colour channel";
    EXPECT_LT(double(total) / double(a.rgba.size()), 0.1) << "the mean difference of a colour channel";
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace courier::test
