// Frame cost of drawing a level-sized scene offscreen (SDL_VIDEODRIVER=offscreen on Mesa's
// llvmpipe unless another driver is named): boxes on a floor under a shadow-casting sun,
// a minimap camera into a render texture, a volume and a HUD of images and text, at a
// 1280 x 720 frame. Each measured frame waits for the GL work to finish. Also the heap
// allocations of a steady frame (which must be 0) and the draw calls.
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/RawImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Engine.h"
#include "support/AllocCounter.h"

namespace {

// Map has a RawImage without a texture and MapCamera has no target here; the benchmark joins the
// two through one render texture after loading. Main, MapCamera and HUD/Map are found by path, so
// their names and nesting must stay in step with those lookups.
constexpr const char* kScene = R"({"objects": [
    {"name": "Env", "components": [{"type": "RenderEnvironment", "fog": true}]},
    {"name": "Main", "tag": "MainCamera", "position": [0, 6, -20], "rotation": [15, 0, 0],
     "components": [{"type": "Camera"}]},
    {"name": "MapCamera", "position": [0, 60, 0], "rotation": [90, 0, 0],
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 30}]},
    {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
    {"name": "Floor", "scale": [12, 1, 12], "components": [{"type": "MeshRenderer", "mesh": "Plane", "color": "#8A8F99"}]},
    {"name": "Damage", "components": [{"type": "Volume", "weight": 0.3, "vignette": 0.5}]},
    {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"name": "Map", "components": [{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
            "pivot": [1, 1], "sizeDelta": [300, 300]}, {"type": "RawImage"}]},
        {"name": "Health", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
            "pivot": [0, 1], "sizeDelta": [400, 30]}, {"type": "Image", "color": "#40E060", "imageType": "Filled", "fillAmount": 0.6}]},
        {"name": "Timer", "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
            "pivot": [0.5, 1], "sizeDelta": [400, 60]}, {"type": "TextLabel", "text": "01:23", "fontSize": 48, "alignment": "Center"}]},
        {"name": "Task", "components": [{"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
            "pivot": [0.5, 0], "sizeDelta": [1200, 80]}, {"type": "TextLabel", "alignment": "Center",
            "text": "<color=#FF1E00>Find</color> and collect the <color=#FF1E00>package</color>"}]}]}]})";

// Takes two arguments, the box count and the quality level. Everything is created anew for each
// run, and the timed loop only turns the main camera, draws a frame and waits for it.
void BM_RenderFrame(benchmark::State& state) {
    // The last argument, 0, keeps a value already present in the environment, which is how another
    // driver can be named. Both variables have to be set before the engine is constructed, because
    // SDL reads them when it starts its video and audio.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::EngineOptions o;
    o.headless = false;
    o.dataDir = std::filesystem::temp_directory_path() / "courier-bench-data";
    o.stderrLevel = engine::LogLevel::Error;
    o.logToFile = false;
    engine::Engine engine(o);
    engine::RenderSystem* render = engine::RenderSystem::Current();
    // A machine without a usable GL context skips the benchmark with a message instead of timing
    // frames that draw nothing. The null test comes first, and the message repeats it, since there
    // may be no render system to ask for its start error.
    if (!render || !render->drawing()) {
        state.SkipWithError(("no offscreen OpenGL context: " + (render ? render->startError() : "")).c_str());
        return;
    }
    render->SetFrameSize(1280, 720);
    render->SetKeepFrames(false);  // as the game plays in a window
    if (!engine.LoadSceneFromText(kScene, "bench")) {
        state.SkipWithError("scene did not load");
        return;
    }
    // Set before the boxes and the warm-up, so the work of changing level stays out of the
    // measured frames.
    engine::QualitySettings::SetQualityLevel(static_cast<int>(state.range(1)));
    engine::Scene& scene = engine.activeScene();
    // A local that the camera and the RawImage both refer to, so it must outlive every Frame call.
    // Declared after the engine, it is destroyed before it, while the engine still exists.
    engine::RenderTexture minimap(256, 256);
    // The camera draws into the texture and the HUD picture on the next line shows it, so each
    // frame includes the extra pass and its use.
    scene.FindPath("/MapCamera")->FindComponent<engine::Camera>()->targetTexture = engine::Ref<engine::RenderTexture>(&minimap);
    scene.FindPath("/HUD/Map")->FindComponent<engine::RawImage>()->texture = engine::Ref<engine::RenderTexture>(&minimap);
    // A level's worth of boxes: walls, crates and steps in a 60 x 60 square.
    const int boxes = static_cast<int>(state.range(0));
    const int side = 32;
    for (int i = 0; i < boxes; ++i) {
        engine::GameObject& box = scene.CreateObject("Box " + std::to_string(i));
        // Columns run along x and rows along z, 1.9 apart, from -30 to 28.9. Box 35 is column 3,
        // row 1, and lands at x = -24.3, z = -28.1.
        const float x = static_cast<float>(i % side) * 1.9f - 30.0f, z = static_cast<float>(i / side % side) * 1.9f - 30.0f;
        // A layer holds 32 x 32 = 1024 boxes. The counts used here, 100 and 1000, stay in the
        // first layer at y = 0.5; box 1024 would start a second one at y = 1.5 above box 0.
        box.transform().SetPosition({x, 0.5f + static_cast<float>(i / (side * side)), z});
        // Heights repeat as 1, 2, 3, so neighbouring boxes differ in scale.
        box.transform().SetLocalScale({1.0f, 1.0f + static_cast<float>(i % 3), 1.0f});
        auto& r = box.AddComponent<engine::MeshRenderer>();
        // Seven shades, with red from 0.3 to 0.9.
        r.color = {0.3f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.6f, 1.0f};
        // Every tenth object is a cylinder: 10 of 100, or 100 of 1000, so a frame mixes two
        // meshes.
        r.mesh = i % 10 == 0 ? engine::PrimitiveType::Cylinder : engine::PrimitiveType::Box;
    }
    engine::GameObject& mover = *scene.FindPath("/Main");
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 36.0f);
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        courier::bench::AllocationScope scope;
        // Turning the camera changes what is in view from frame to frame, so the time is an
        // average over many headings rather than one view.
        mover.transform().Rotate({0.0f, 0.5f, 0.0f});
        engine.Frame(1.0f / 36.0f);
        // GL calls may return before the drawing is done; without this wait the timer would mostly
        // see the cost of issuing commands.
        engine::gl::Finish();
        allocations += scope.count();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    // Taken from the final frame alone, not averaged, so it depends on where the camera points
    // when the loop ends.
    state.counters["draw_calls"] = render->renderer()->drawCallsLastFrame();
}
// boxes, quality level (0 Very Low ... 3 High)
BENCHMARK(BM_RenderFrame)
    ->Args({100, 3})
    ->Args({100, 2})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({1000, 3})
    ->Args({1000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
