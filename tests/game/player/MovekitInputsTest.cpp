#include "engine/core/Application.h"
#include "game/support/YardFixture.h"

namespace courier::test {
namespace {

class MovekitInputsTest : public YardFixture {
protected:
    void SetUp() override {}
    void TearDown() override {
        engine::Cursor::lockState = engine::CursorLockMode::None;
        engine::Application::SetFocus(true);
        YardFixture::TearDown();
    }
};

// The application is focused before the level exists; the level still locks the cursor.
TEST_F(MovekitInputsTest, TheCursorLockTakesEffectAtTheLevelsStartAndAtEveryFocusChange) {
    engine::Cursor::lockState = engine::CursorLockMode::None;
    LoadYard();
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked) << "at load, before any focus event";

    engine::Application::SetFocus(false);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked) << "losing focus applies the same rule";
    inputs->cursorLocked = false;
    engine::Application::SetFocus(true);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);

    // A scene loaded while unfocused hears that too.
    engine::Application::SetFocus(false);
    engine::Cursor::lockState = engine::CursorLockMode::Confined;
    LoadYard();
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
}

}  // namespace
}  // namespace courier::test
