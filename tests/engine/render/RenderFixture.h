#pragma once
// Render tests: an engine with an offscreen window (SDL_VIDEODRIVER=offscreen on Mesa),
// a small frame, and the pixels of what was drawn. Without a GL context the tests skip.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "support/SceneFixture.h"

namespace courier::test {

class RenderFixture : public SceneFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    // Starts a drawing engine; false (the test should skip) when no GL context opens.
    bool StartDrawing() {
        StartEngine({}, false);
        system_ = engine::RenderSystem::Current();
        if (!system_ || !system_->drawing()) return false;
        system_->SetFrameSize(kWidth, kHeight);
        return true;
    }
    std::string skipReason() const {
        return "no offscreen OpenGL context: " + (system_ ? system_->startError() : std::string("no render system"));
    }
    engine::RenderSystem& system() { return *system_; }
    engine::Renderer& renderer() { return *system_->renderer(); }

    engine::Picture LastFrame() {
        engine::Picture image;
        EXPECT_TRUE(system_->ReadLastFrame(image));
        return image;
    }

private:
    engine::RenderSystem* system_ = nullptr;
};

// Colour channels of a pixel.
struct Rgb {
    int r, g, b;
};
inline Rgb At(const engine::Picture& image, int x, int y) {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

#define COURIER_START_DRAWING()                              \
    do {                                                     \
        if (!StartDrawing()) GTEST_SKIP() << skipReason();   \
    } while (0)

}  // namespace courier::test
