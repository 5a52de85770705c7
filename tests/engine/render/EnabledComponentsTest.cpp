// Every kind of listed component leaves its list on every path: its object switched off,
// the object destroyed (a feedback sequence while it plays), and the engine going away.
#include <functional>

#include "engine/fx/Feedbacks.h"
#include "engine/fx/Volume.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/TextLabel.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

// One object of every counted kind hangs under the root "All", so a single SetActive or Destroy on
// that root reaches them together and the expected count is 1 or 0 for the whole table. The punch
// lasts 5 so that its sequence is still playing when the object goes.
constexpr const char* kScene = R"({"objects": [{"name": "All", "children": [
    {"name": "Main", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
    {"name": "Shot", "components": [{"type": "VirtualCamera"}]},
    {"name": "Flash", "components": [{"type": "Volume"}]},
    {"name": "Sun", "components": [{"type": "Light"}]},
    {"name": "Box", "components": [{"type": "MeshRenderer"}]},
    {"name": "Label", "components": [{"type": "TextLabel", "text": "hi"}]},
    {"name": "Hit", "components": [{"type": "Feedbacks"}, {"type": "ScalePunchFeedback", "duration": 5}]}]}]})";

struct Kind {
    const char* name;
    std::function<size_t()> listed;
};

// Feedbacks has no entry here; its part is tested by stepping on after its object or its engine is
// gone. The lambdas ask for the size on every call, so the table holds good across scenes and
// engines.
const Kind kKinds[] = {
    {"cameras", [] { return engine::Camera::allCameras().size(); }},
    {"brains", [] { return engine::CameraBrain::brains().size(); }},
    {"virtual cameras", [] { return engine::VirtualCamera::liveCameras().size(); }},
    {"volumes", [] { return engine::Volume::active().size(); }},
    {"lights", [] { return engine::Light::enabledLights().size(); }},
    {"renderers", [] { return engine::MeshRenderer::enabledRenderers().size(); }},
    {"labels", [] { return engine::TextLabel::enabledLabels().size(); }},
};

class EnabledComponentsTest : public SceneFixture {
protected:
    // Uses EXPECT, so one kind with a wrong count does not hide the others; the message names the
    // kind and the stage.
    void ExpectListed(size_t n, const char* when) {
        for (const Kind& k : kKinds) EXPECT_EQ(k.listed(), n) << k.name << " " << when;
    }
};

TEST_F(EnabledComponentsTest, EachKindLeavesItsListWhateverRemovesIt) {
    LoadScene(kScene);
    ExpectListed(1, "after loading");
    Find("/All").SetActive(false);
    ExpectListed(0, "while switched off");
    Find("/All").SetActive(true);
    ExpectListed(1, "when switched on again");

    Get<engine::Feedbacks>("/All/Hit").PlayFeedbacks();
    Step();
    engine::Object::Destroy(Find("/All"));
    Step(2);  // a destroyed sequence is not stepped again
    ExpectListed(0, "after their object was destroyed");

    LoadScene(kScene);
    Get<engine::Feedbacks>("/All/Hit").PlayFeedbacks();
    ExpectListed(1, "in a second scene");
    // The scene is still loaded and its sequence has been started but not stepped, so the
    // components leave their lists through the engine's teardown and not through Destroy.
    StartEngine();  // the old engine goes, with everything in it
    ExpectListed(0, "after the engine went away");
    // A frame of the new engine, with no scene loaded, would run into anything the old one had
    // left registered.
    Step();
}

}  // namespace
}  // namespace courier::test
