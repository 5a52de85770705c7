#include "RenderFixture.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/RenderSettings.h"

namespace courier::test {
namespace {

using engine::RenderView;

class RendererTest : public RenderFixture {
protected:
    // Draws one frame from a camera at the origin looking along +z.
    engine::Image DrawFrom(RenderView view) {
        engine::Renderer& r = renderer();
        r.BeginFrame({kWidth, kHeight}, engine::FrameQuality{});
        r.RenderShadows(view);
        r.DrawScene(view);
        r.ComposeScene(engine::PostEffect{});
        r.EndFrame();
        engine::Image image;
        EXPECT_TRUE(r.ReadFrame(image));
        return image;
    }
    RenderView Forward() {
        RenderView v = RenderView::Perspective({0, 0, 0}, glm::quat(1, 0, 0, 0), 60.0f,
                                               static_cast<float>(kWidth) / kHeight, 0.3f, 100.0f);
        v.clearColor = {0.0f, 0.0f, 1.0f, 1.0f};
        return v;
    }
};

TEST_F(RendererTest, ARedBoxInFrontShowsRedAtTheCentreAndTheClearColourAtACorner) {
    COURIER_START_DRAWING();
    LoadScene(R"({"objects": [
        {"name": "Sun", "rotation": [50, 30, 0], "components": [{"type": "Light"}]},
        {"name": "Box", "position": [0, 0, 3], "components": [{"type": "MeshRenderer", "mesh": "Box", "color": "#FF0000"}]}]})");
    Step();
    const engine::Image image = DrawFrom(Forward());
    const Rgb centre = At(image, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.r, 150) << centre;
    EXPECT_LT(centre.g, 40) << centre;
    EXPECT_LT(centre.b, 40) << centre;
    const Rgb corner = At(image, 2, 2);
    EXPECT_EQ(corner.r, 0) << corner;
    EXPECT_EQ(corner.b, 255) << corner;
}

}  // namespace
}  // namespace courier::test
